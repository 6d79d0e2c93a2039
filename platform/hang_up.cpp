// Passing a hang-up on as a termination request.
#include "platform/hang_up.h"

#include <signal.h>
#include <unistd.h>

namespace platform {
namespace {

// Only async-signal-safe calls here: SDL's own SIGTERM handler does the rest.
void OnHangUp(int) {
  kill(getpid(), SIGTERM);
}

}  // namespace

void EndOnHangUp() {
  struct sigaction action {};
  action.sa_handler = OnHangUp;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGHUP, &action, nullptr);
}

}  // namespace platform
