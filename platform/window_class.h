#pragma once
// The X11 WM_CLASS (name and class alike) and Wayland app id of every
// window the show opens, the setup dialog and the show's window, so that
// desktops group them as one program under its desktop entry
// (nolvemarisca.desktop, StartupWMClass=nolvemarisca) whatever the
// executable is called.
constexpr const char* WINDOW_CLASS = "nolvemarisca";
