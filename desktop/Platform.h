#pragma once
// Which window system the game runs on, asked only inside this folder, and
// what is set for it before the application object exists.

// A Wayland compositor, natively (not X11 through Xwayland). The one test
// of the platform: every difference on Wayland asks this.
bool OnWayland();

// An X server (Qt's xcb platform): the offscreen platform of the tests is neither.
bool OnX11();

// Before the QApplication: settings that Qt reads only as it starts.
void PrepareWindowSystem();
