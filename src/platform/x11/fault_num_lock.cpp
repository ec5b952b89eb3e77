#include "platform/x11/fault_num_lock.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "platform/linux/ending_signals.h"

#ifdef VIZER_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/XKBproto.h>
#include <X11/keysym.h>
#endif

namespace vizer {

#ifdef VIZER_HAVE_X11
namespace {

// The two requests the handler sends in one write: the lock to put back,
// then one that the server answers. Requests are carried out in order, so
// the answer says the lock is back.
struct Requests {
  xkbLatchLockStateReq lock;
  xReq answered;
};
static_assert(sizeof(Requests) == sz_xkbLatchLockStateReq + sz_xReq);

// What the handler needs, set up before it is installed. Signal handlers
// can reach only statics.
struct Armed {
  int socket = -1;
  Requests requests{};
  std::array<struct sigaction, NSIG> before{};
};
Armed armed;

// An alternate stack, so that a stack overflow still gets its handler run.
alignas(16) std::array<char, 64 * 1024> handler_stack;

// Waits, a second at the most, for the answer to the requests just sent.
// An X server drops a client whose connection it finds closed without
// reading what is still waiting there, so a program that ended right after
// the write could lose its last request on a busy machine. Only what is safe
// in a signal handler: poll() and read().
void await_answer() {
  // Nothing else is asked on this connection and no events are selected on
  // it, so what comes is 32-byte packets: an error for the lock request at
  // worst, then the reply, which is the one whose first byte is 1.
  constexpr std::size_t packet = 32;
  std::array<unsigned char, packet> bytes;
  std::size_t position = 0;
  for (int reads = 0; reads < 8; ++reads) {
    pollfd connection{armed.socket, POLLIN, 0};
    if (poll(&connection, 1, 1000) != 1) return;
    const ssize_t got = read(armed.socket, bytes.data(), bytes.size() - position % packet);
    if (got <= 0) return;
    if (position % packet == 0 && bytes[0] == X_Reply) return;
    position += static_cast<std::size_t>(got);
  }
}

void on_fault(int number) {
  const ssize_t written = write(armed.socket, &armed.requests, sizeof armed.requests);
  if (written == static_cast<ssize_t>(sizeof armed.requests)) await_answer();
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

FaultNumLock::FaultNumLock(const NativeWindow& window, bool num_lock_at_start) {
  if (window.display == nullptr) return;
  Display* display = XOpenDisplay(DisplayString(static_cast<Display*>(window.display)));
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

  std::memset(&armed.requests, 0, sizeof armed.requests);
  xkbLatchLockStateReq& request = armed.requests.lock;
  request.reqType = static_cast<CARD8>(opcode);
  request.xkbReqType = X_kbLatchLockState;
  request.length = sz_xkbLatchLockStateReq / 4;
  request.deviceSpec = XkbUseCoreKbd;
  request.affectModLocks = static_cast<CARD8>(mask);
  request.modLocks = static_cast<CARD8>(num_lock_at_start ? mask : 0);
  armed.requests.answered.reqType = X_GetInputFocus;
  armed.requests.answered.length = sz_xReq / 4;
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
#endif

}  // namespace vizer
