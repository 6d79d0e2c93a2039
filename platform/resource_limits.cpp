// Checking the process's resource limits against what the game needs.
#include "platform/resource_limits.h"

#include <sys/resource.h>

#include <array>

namespace platform {
namespace {

struct Limit {
  int resource;
  rlim_t least;       // what the game needs at least
  const char* what;   // what runs out, for the player
  const char* shell;  // how a shell sets it
  rlim_t unit;        // the message counts in these
  const char* unit_name;
};

constexpr rlim_t kMb = rlim_t{1} << 20;

// Measured: the window, its fonts and the sound map some 250 MB of address space (and up to
// 100 MB more while a long sound decodes) and keep a dozen files open; SDL's and the sound's
// threads take their stacks from the stack limit, and fontconfig crashes below about 64 MB of
// address space or 128 KB of stack.
constexpr std::array<Limit, 3> kLimits{{
    {RLIMIT_AS, 512 * kMb, "too little memory to map", "ulimit -v", kMb, "MB"},
    {RLIMIT_STACK, 256 * 1024, "too little stack", "ulimit -s", 1024, "KB"},
    {RLIMIT_NOFILE, 32, "too few files allowed open", "ulimit -n", 1, "files"},
}};

}  // namespace

std::string ResourceLimitProblem() {
  for (const Limit& limit : kLimits) {
    struct rlimit current {};
    if (getrlimit(limit.resource, &current) != 0) continue;
    if (current.rlim_cur == RLIM_INFINITY || current.rlim_cur >= limit.least) continue;
    return std::string(limit.what) + ": " + std::to_string(current.rlim_cur / limit.unit) + " " +
           limit.unit_name + " (" + limit.shell + "), where the game needs at least " +
           std::to_string(limit.least / limit.unit) + " " + limit.unit_name;
  }
  return {};
}

}  // namespace platform
