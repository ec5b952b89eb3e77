/* Small X11 helper for the window tests, compiled by the test script:
 *   x_helper numlock            prints "on" or "off" (the locked Num Lock)
 *   x_helper numlock on|off     switches Num Lock
 *   x_helper close WINDOW-ID    asks the window to close, as a window
 *                               manager's close button does (WM_DELETE_WINDOW)
 *   x_helper wm_answers         exits 0 when a window manager answers a
 *                               request within a second, 1 otherwise
 *   x_helper maximise WINDOW-ID asks the window manager to maximise the
 *                               window, as its maximise button does
 */
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static long milliseconds_now(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

/* A client message of the given type about a window, 32-bit data to fill. */
static XEvent client_message(Display* display, Window window, const char* type) {
  XEvent event;
  memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, type, False);
  event.xclient.format = 32;
  return event;
}

/* A window manager can claim the screen and announce itself on the root
 * window well before its event loop runs; until then requests, a new window's
 * request to be mapped among them, wait unanswered. This asks for the frame
 * extents of a window that is never mapped (_NET_REQUEST_FRAME_EXTENTS) and
 * waits for the answer, the window's _NET_FRAME_EXTENTS property, which only
 * the event loop gives. */
static int window_manager_answers(Display* display) {
  Window root = DefaultRootWindow(display);
  Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display, probe, PropertyChangeMask);
  Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  XEvent request = client_message(display, probe, "_NET_REQUEST_FRAME_EXTENTS");
  XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
  XFlush(display);
  const long deadline = milliseconds_now() + 1000;
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == PropertyNotify && event.xproperty.window == probe &&
          event.xproperty.atom == extents) {
        return 1;
      }
    }
    const long left = deadline - milliseconds_now();
    if (left <= 0) return 0;
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, (int)left);
  }
}

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "x_helper: cannot open the display\n");
    return 1;
  }
  if (argc >= 2 && strcmp(argv[1], "numlock") == 0) {
    int opcode, event, error, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) {
      fprintf(stderr, "x_helper: no keyboard extension\n");
      return 1;
    }
    unsigned int mask = XkbKeysymToModifiers(display, XK_Num_Lock);
    if (argc == 3) {
      XkbLockModifiers(display, XkbUseCoreKbd, mask, strcmp(argv[2], "on") == 0 ? mask : 0);
      XSync(display, False);
    } else {
      XkbStateRec state;
      XkbGetState(display, XkbUseCoreKbd, &state);
      puts((state.locked_mods & mask) != 0 ? "on" : "off");
    }
  } else if (argc == 3 && strcmp(argv[1], "close") == 0) {
    XEvent event = client_message(display, (Window)strtoul(argv[2], NULL, 0), "WM_PROTOCOLS");
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XSync(display, False);
  } else if (argc == 3 && strcmp(argv[1], "maximise") == 0) {
    XEvent event = client_message(display, (Window)strtoul(argv[2], NULL, 0), "_NET_WM_STATE");
    event.xclient.data.l[0] = 1; /* add */
    event.xclient.data.l[1] = (long)XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    event.xclient.data.l[2] = (long)XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    event.xclient.data.l[3] = 1; /* a normal application asks */
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
  } else if (argc == 2 && strcmp(argv[1], "wm_answers") == 0) {
    const int answered = window_manager_answers(display);
    XCloseDisplay(display);
    return answered ? 0 : 1;
  } else {
    fprintf(stderr,
            "usage: x_helper numlock [on|off] | x_helper close WINDOW-ID | x_helper wm_answers |\n"
            "       x_helper maximise WINDOW-ID\n");
    return 2;
  }
  XCloseDisplay(display);
  return 0;
}
