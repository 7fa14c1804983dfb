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
// The game keeps no files and leaves nothing to save: once the windows have
// gone, the process ends without Qt's teardown. X11's teardown is kept.

// Called with the status of the application's event loop once it has
// returned. On Wayland it flushes the standard streams and ends the
// process with that status at once (in a sanitizer build after the leak
// check, which the skipped teardown would have run at exit); elsewhere it
// returns the status for main to return.
int QuitWithoutTeardown(int status);
