#include "platform/gtk_dialog.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <map>

#include "platform/interrupt_signals.h"
#include "platform/window_class.h"

namespace {

class GtkDialogHost final : public DialogHost {
public:
    GtkDialogHost(const DialogTemplate& dialog, DialogProc proc, void* context)
        : template_(dialog), proc_(proc), context_(context) {}

    void build();
    void run();
    int result() const { return result_; }

    void set_check(int control_id, bool checked) override;
    int button_state(int control_id) override;
    void end_dialog(int result) override {
        result_ = result;
        ended_ = true;
    }
    void send_close() override { proc_(*this, DialogMessage::Close, 0, context_); }
    bool desktop_rect(ScreenRect* rect) override;
    ScreenRect dialog_rect() override { return {0, 0, size_.width, size_.height}; }
    void move_dialog(int x, int y) override { gtk_window_move(GTK_WINDOW(window_), x, y); }
    void show_and_focus() override;

private:
    DialogBaseUnits measure_font(PangoFontDescription* font);
    GtkWidget* make_control(const DialogControl& control, GSList** radio_group);
    void offer_fixed_frame();
    void command(int id) {
        if (!suppress_commands_) proc_(*this, DialogMessage::Command, id, context_);
    }
    static void on_clicked(GtkWidget* widget, gpointer self);
    static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean on_key(GtkWidget*, GdkEventKey* event, gpointer self);
    // Only wakes the loop, which then sees the request.
    static gboolean on_interrupt(gint, GIOCondition, gpointer) { return G_SOURCE_CONTINUE; }

    const DialogTemplate& template_;
    DialogProc proc_;
    void* context_;
    GtkWidget* window_ = nullptr;
    std::map<int, GtkWidget*> controls_;
    PixelBox size_{0, 0, 0, 0};
    bool ended_ = false;
    bool suppress_commands_ = false;
    int result_ = 0;
};

DialogBaseUnits GtkDialogHost::measure_font(PangoFontDescription* font) {
    PangoLayout* layout =
        gtk_widget_create_pango_layout(window_, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    pango_layout_set_font_description(layout, font);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    g_object_unref(layout);
    return dialog_base_units(width, height);
}

GtkWidget* GtkDialogHost::make_control(const DialogControl& control, GSList** radio_group) {
    const char* text = control.text.c_str();
    switch (control.kind) {
    case ControlKind::PushButton: return gtk_button_new_with_label(text);
    case ControlKind::CheckBox: return gtk_check_button_new_with_label(text);
    case ControlKind::RadioButton: {
        GtkWidget* radio = gtk_radio_button_new_with_label(*radio_group, text);
        *radio_group = gtk_radio_button_get_group(GTK_RADIO_BUTTON(radio));
        return radio;
    }
    case ControlKind::GroupBox: return gtk_frame_new(text);
    }
    return nullptr;
}

void GtkDialogHost::build() {
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window_), template_.caption.c_str());
    gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);
    gtk_window_set_type_hint(GTK_WINDOW(window_), GDK_WINDOW_TYPE_HINT_DIALOG);
    gtk_window_set_modal(GTK_WINDOW(window_), TRUE);

    // The template's font and compact controls, so each fits its box.
    const std::string css = "* { font: " + std::to_string(template_.font_points) + "pt \"" + template_.font_name +
                            "\"; }\n"
                            "button { min-height: 0; min-width: 0; padding: 0 2px; }\n"
                            "check, radio { min-height: 10px; min-width: 10px; margin: 0 4px 0 0; }\n"
                            "checkbutton, radiobutton { padding: 0; }\n";
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
    gtk_style_context_add_provider_for_screen(gtk_widget_get_screen(window_), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);

    PangoFontDescription* font =
        pango_font_description_from_string((template_.font_name + " " + std::to_string(template_.font_points)).c_str());
    const DialogBaseUnits base = measure_font(font);
    pango_font_description_free(font);

    size_ = dialog_units_to_pixels(template_.rect, base);
    GtkWidget* fixed = gtk_fixed_new();
    gtk_widget_set_size_request(fixed, size_.width, size_.height);
    gtk_container_add(GTK_CONTAINER(window_), fixed);

    // Group boxes go in first so they lie beneath the buttons they frame.
    GSList* radio_group = nullptr;
    for (int pass = 0; pass < 2; ++pass) {
        for (const DialogControl& control : template_.controls) {
            if ((control.kind == ControlKind::GroupBox) != (pass == 0)) continue;
            GtkWidget* widget = make_control(control, &radio_group);
            const PixelBox box = dialog_units_to_pixels(control.rect, base);
            gtk_widget_set_size_request(widget, box.width, box.height);
            gtk_widget_set_can_focus(widget, control.kind != ControlKind::GroupBox);
            gtk_fixed_put(GTK_FIXED(fixed), widget, box.x, box.y);
            if (control.kind == ControlKind::GroupBox) continue;
            g_object_set_data(G_OBJECT(widget), "control-id", GINT_TO_POINTER(control.id));
            g_signal_connect(widget, "clicked", G_CALLBACK(on_clicked), this);
            controls_[control.id] = widget;
        }
    }
    g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
    g_signal_connect(window_, "key-press-event", G_CALLBACK(on_key), this);
    gtk_widget_show_all(fixed);
    gtk_window_set_default_size(GTK_WINDOW(window_), size_.width, size_.height);
    offer_fixed_frame();
}

// A fixed-size dialog: the window manager is told to offer moving,
// minimising and closing only, so it draws no maximise button (the size
// hints alone leave that to its own judgement). GTK writes these hints when
// the window is realised, so they are set after that.
void GtkDialogHost::offer_fixed_frame() {
    gtk_widget_realize(window_);
    GdkWindow* frame = gtk_widget_get_window(window_);
    gdk_window_set_functions(frame, GdkWMFunction(GDK_FUNC_MOVE | GDK_FUNC_MINIMIZE | GDK_FUNC_CLOSE));
    gdk_window_set_decorations(
        frame, GdkWMDecoration(GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MENU | GDK_DECOR_MINIMIZE));
}

void GtkDialogHost::run() {
    proc_(*this, DialogMessage::Init, 0, context_);
    // SIGINT, SIGTERM or SIGHUP wakes the loop and ends the dialog as Quit
    // would (the procedure is not asked, so nothing is chosen).
    guint wake = 0;
    if (interrupt_wake_fd() >= 0) wake = g_unix_fd_add(interrupt_wake_fd(), G_IO_IN, &on_interrupt, nullptr);
    while (!ended_ && !interrupt_requested()) gtk_main_iteration();
    if (wake) g_source_remove(wake);
    gtk_widget_destroy(window_);
    while (gtk_events_pending()) gtk_main_iteration();
    gdk_display_sync(gdk_display_get_default());
}

void GtkDialogHost::set_check(int control_id, bool checked) {
    auto found = controls_.find(control_id);
    if (found == controls_.end() || !GTK_IS_TOGGLE_BUTTON(found->second)) return;
    // Setting a check is not a click: the procedure hears nothing of it.
    suppress_commands_ = true;
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(found->second), checked);
    suppress_commands_ = false;
}

int GtkDialogHost::button_state(int control_id) {
    auto found = controls_.find(control_id);
    if (found == controls_.end()) return 0;
    int state = 0;
    if (GTK_IS_TOGGLE_BUTTON(found->second) && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(found->second)))
        state |= BUTTON_STATE_CHECKED;
    if (gtk_widget_has_focus(found->second)) state |= BUTTON_STATE_FOCUS;
    return state;
}

bool GtkDialogHost::desktop_rect(ScreenRect* rect) {
    GdkDisplay* display = gtk_widget_get_display(window_);
    GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
    if (monitor == nullptr && display) monitor = gdk_display_get_monitor(display, 0);
    if (monitor == nullptr) return false;
    GdkRectangle area;
    gdk_monitor_get_geometry(monitor, &area);
    *rect = {area.x, area.y, area.x + area.width, area.y + area.height};
    return true;
}

void GtkDialogHost::show_and_focus() {
    gtk_widget_show(window_);
    gtk_window_present(GTK_WINDOW(window_));
    gtk_window_set_focus(GTK_WINDOW(window_), nullptr);  // the dialog itself, no control
}

void GtkDialogHost::on_clicked(GtkWidget* widget, gpointer self) {
    static_cast<GtkDialogHost*>(self)->command(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(widget), "control-id")));
}

gboolean GtkDialogHost::on_delete(GtkWidget*, GdkEvent*, gpointer self) {
    auto* host = static_cast<GtkDialogHost*>(self);
    host->proc_(*host, DialogMessage::Close, 0, host->context_);
    return TRUE;  // the procedure decides; the window stays until the end
}

// Escape is always Cancel; Enter is OK unless a push button has the focus,
// which then takes it as a click.
gboolean GtkDialogHost::on_key(GtkWidget*, GdkEventKey* event, gpointer self) {
    auto* host = static_cast<GtkDialogHost*>(self);
    if (event->keyval == GDK_KEY_Escape) {
        host->command(DIALOG_COMMAND_CANCEL);
        return TRUE;
    }
    if (event->keyval == GDK_KEY_Return || event->keyval == GDK_KEY_KP_Enter) {
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(host->window_));
        if (focus && GTK_IS_BUTTON(focus) && !GTK_IS_TOGGLE_BUTTON(focus)) return FALSE;
        host->command(DIALOG_COMMAND_OK);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

bool run_gtk_dialog(const DialogTemplate& dialog, DialogProc proc, void* context, int* result, std::string* error) {
    // The rest of the program runs in the "C" locale (number formats, and
    // the window title SDL sets later); GTK would switch to the user's.
    gtk_disable_setlocale();
    g_set_prgname(WINDOW_CLASS);
    if (!gtk_init_check(nullptr, nullptr)) {
        *error =
            "no display found (DISPLAY is not set or the X server cannot be reached); "
            "start the show from a desktop session";
        return false;
    }
    gdk_set_program_class(WINDOW_CLASS);  // GTK would capitalise it
    GtkDialogHost host(dialog, proc, context);
    host.build();
    host.run();
    *result = host.result();
    return true;
}
