#pragma once
// Whether the program places its own windows (X11) or the compositor places
// every window and tells the program nothing of where (Wayland).

bool PlacesOwnWindows();
