#pragma once
// SDL wakes its event wait by sending an event to the window over a second
// connection to the X server. When the window closes right after an event
// (the key that dismisses the end screen, the close button), the server may
// carry out the window's destruction from the main connection first; the
// wake-up then names a window that is gone, and Xlib's default handler would
// print the error and end the program with status 1 after a clean finish.

namespace vizer {

// From now on an X error from sending an event to a window that no longer
// exists is ignored; every other error goes to the handler in place before.
// Called before SDL's video starts, so that SDL's own handler passes errors on
// to this one and SDL restores this one, not Xlib's default, when it closes
// the display: the stale error tends to arrive just then. Does nothing in a
// build without X11.
void ignore_stale_wakeup_errors();

}  // namespace vizer
