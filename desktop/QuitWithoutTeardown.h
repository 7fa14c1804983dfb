#pragma once
// Workaround: on Wayland a quit may never end. Both windows go, and the
// process stays until killed (13 of 759 quits under weston, 1.7 %): the
// main thread waits in QWaylandDisplay's destructor for an event thread of
// Qt's Wayland client, which waits in wl_display_read_events. The client's
// two event threads share libwayland's one count of prepared reads; one
// told to quit while a read is prepared for it leaves without cancelling
// that read, and the other then waits for it for ever. Every Qt from 6.4
// to 6.8 stops its threads so, and no release is known to fix it, so there
// is no version to gate on yet: check EventThread::waitForReading in Qt's
// Wayland client on moving to a newer Qt, and once it cancels a prepared
// read on its way out, gate this on that release (QtFaults.h).
//
// Closing the main window there is no safer: Qt 6.4.2 destroys a closed
// window's Wayland surface while its frame thread may still be answering
// the window's last frame (a mutex destroyed locked, or libwayland's abort
// on a callback freed twice; see FreesFrameCallbackTwice). The game keeps
// no files and leaves nothing to save, so on Wayland, once the exit is
// confirmed, the process ends with its windows still up, and the
// compositor takes them down with the connection. X11 closes and tears
// down as usual.

// On Wayland: flushes the standard streams and ends the process at once
// with status 0 (in a sanitizer build after the leak check that the exit
// would have run). Elsewhere it returns, and the window closes as usual.
void QuitWithoutTeardown();
