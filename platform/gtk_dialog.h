#pragma once
// Runs a dialog template as a modal GTK 3 window, feeding its events to a
// dialog procedure through the DialogHost interface.
#include <string>

#include "platform/dialog_host.h"
#include "platform/dialog_template.h"

// Returns when the procedure ends the dialog (true, its result in *result),
// or false at once when there is no display, with the reason in *error.
bool run_gtk_dialog(const DialogTemplate& dialog, DialogProc proc, void* context, int* result, std::string* error);
