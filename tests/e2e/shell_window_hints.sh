#!/usr/bin/env bash
# What the setup dialog and the show window tell the window manager:
# - the dialog has one fixed size (minimum = maximum) and offers moving,
#   minimising and closing only: no maximise button, no resizing;
# - the dialog and the show window carry one WM_CLASS, that of the desktop
#   entry (StartupWMClass), also when the program runs under another name.
set -uo pipefail
. "$(dirname "$0")/shell_x.bash"
start_x
# A copy under another name: the class must not follow the file name.
cp "$bin" "$work/renamed-show"
bin="$work/renamed-show"
start_app --windowed --no-music

dialog=$(wait_window Quillmot 60) || fail "the setup dialog did not appear"
hints=$(xprop -id "$dialog" WM_NORMAL_HINTS)
min=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
max=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
echo "dialog size hints: minimum $min, maximum $max"
[ -n "$min" ] && [ "$min" = "$max" ] || fail "the dialog's size is not fixed: $hints"

# _MOTIF_WM_HINTS = flags, functions, decorations, ...
motif=$(xprop -id "$dialog" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
echo "dialog motif hints: $motif"
IFS=, read -r flags functions decorations _ <<<"$motif"
[ -n "$decorations" ] || fail "the dialog sets no window manager hints"
(( (flags & 3) == 3 )) || fail "the hints name neither functions nor decorations: flags $flags"
(( (functions & 1) == 0 )) || fail "the dialog offers all functions"
(( (functions & 0x12) == 0 )) || fail "the dialog may be resized or maximised: functions $functions"
(( (functions & 0x24) == 0x24 )) || fail "the dialog cannot be moved or closed: functions $functions"
(( (decorations & 1) == 0 && (decorations & 0x44) == 0 )) ||
  fail "the dialog asks for a maximise button or a resize handle: decorations $decorations"

dialog_class=$(xprop -id "$dialog" WM_CLASS | sed -n 's/.*= //p')
echo "dialog WM_CLASS: $dialog_class"
[ "$dialog_class" = '"nolvemarisca", "nolvemarisca"' ] || fail "the dialog's class is $dialog_class"

click_dialog_units "$dialog" 40 90  # Run
show=$(wait_window "Quillmot::Nolvemarisca" 60) || fail "the show window did not appear"
show_class=$(xprop -id "$show" WM_CLASS | sed -n 's/.*= //p')
echo "show WM_CLASS: $show_class"
[ "$show_class" = "$dialog_class" ] || fail "the show's class $show_class is not the dialog's $dialog_class"
grep -qx "StartupWMClass=nolvemarisca" "$NOLV_SOURCE_DIR/packaging/nolvemarisca.desktop.in" ||
  fail "the desktop entry names another class"

press_key "$show" Escape
wait_exit 30
[ "$app_rc" -eq 0 ] || fail "exit code $app_rc after Escape"
echo "ok"
