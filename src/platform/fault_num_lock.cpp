#include "platform/fault_num_lock.h"

#include <SDL_syswm.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "platform/ending_signals.h"

#ifdef VIZER_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/extensions/XKBproto.h>
#include <X11/keysym.h>
#endif

namespace vizer {

#ifdef VIZER_HAVE_X11
namespace {

// What the handler needs, set up before it is installed. Signal handlers
// can reach only statics.
struct Armed {
  int socket = -1;
  xkbLatchLockStateReq request{};
  std::array<struct sigaction, NSIG> before{};
};
Armed armed;

// An alternate stack, so that a stack overflow still gets its handler run.
alignas(16) std::array<char, 64 * 1024> handler_stack;

void on_fault(int number) {
  // write() is safe in a signal handler; the server acts on the request
  // even if the program is gone before it reads it.
  const ssize_t written = write(armed.socket, &armed.request, sizeof armed.request);
  (void)written;
  sigaction(number, &armed.before[static_cast<std::size_t>(number)], nullptr);
  // SA_NODEFER: delivered here and now to the handler from before; for a
  // fault, returning also runs the faulting instruction again under it.
  raise(number);
}

void stack_for_handlers() {
  stack_t current;
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
  stack_t ours{};
  ours.ss_sp = handler_stack.data();
  ours.ss_size = handler_stack.size();
  sigaltstack(&ours, nullptr);
}

}  // namespace

FaultNumLock::FaultNumLock(SDL_Window* window, bool num_lock_at_start) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = XOpenDisplay(DisplayString(info.info.x11.display));
  if (display == nullptr) return;
  int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  // XkbQueryExtension also opens the extension for this connection, which
  // the server wants before it takes any other keyboard request.
  const unsigned int mask = XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)
                                ? XkbKeysymToModifiers(display, XK_Num_Lock)
                                : 0;
  if (mask == 0 || mask > 0xFF) {
    XCloseDisplay(display);
    return;
  }
  XSync(display, False);
  display_ = display;

  xkbLatchLockStateReq& request = armed.request;
  std::memset(&request, 0, sizeof request);
  request.reqType = static_cast<CARD8>(opcode);
  request.xkbReqType = X_kbLatchLockState;
  request.length = sz_xkbLatchLockStateReq / 4;
  request.deviceSpec = XkbUseCoreKbd;
  request.affectModLocks = static_cast<CARD8>(mask);
  request.modLocks = static_cast<CARD8>(num_lock_at_start ? mask : 0);
  armed.socket = ConnectionNumber(display);

  stack_for_handlers();
  struct sigaction action {};
  action.sa_handler = on_fault;
  action.sa_flags = SA_NODEFER | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (const int number : fault_signals()) {
    if (is_ignored(number)) continue;
    sigaction(number, &action, &armed.before[static_cast<std::size_t>(number)]);
  }
}

FaultNumLock::~FaultNumLock() {
  if (display_ == nullptr) return;
  for (const int number : fault_signals()) {
    struct sigaction current;
    if (sigaction(number, nullptr, &current) == 0 && current.sa_handler == on_fault) {
      sigaction(number, &armed.before[static_cast<std::size_t>(number)], nullptr);
    }
  }
  armed.socket = -1;
  XCloseDisplay(static_cast<Display*>(display_));
}
#else
FaultNumLock::FaultNumLock(SDL_Window*, bool) {}
FaultNumLock::~FaultNumLock() {}
#endif

}  // namespace vizer
