/* Small X11 helper for the window tests, compiled by the test script:
 *   x_helper numlock            prints "on" or "off" (the locked Num Lock)
 *   x_helper numlock on|off     switches Num Lock
 *   x_helper close WINDOW-ID    asks the window to close, as a window
 *                               manager's close button does (WM_DELETE_WINDOW)
 */
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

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
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = (Window)strtoul(argv[2], NULL, 0);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XSync(display, False);
  } else {
    fprintf(stderr, "usage: x_helper numlock [on|off] | x_helper close WINDOW-ID\n");
    return 2;
  }
  XCloseDisplay(display);
  return 0;
}
