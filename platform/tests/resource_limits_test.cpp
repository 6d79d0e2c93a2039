// A limit below what the game needs is named with the shell's option and both figures; one at
// or above it, or none, passes.
#include "platform/resource_limits.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Lowers one soft limit for the life of the object.
class LoweredLimit {
 public:
  LoweredLimit(int resource, rlim_t soft) : resource_(resource) {
    getrlimit(resource_, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = soft;
    ok_ = setrlimit(resource_, &lowered) == 0;
  }
  ~LoweredLimit() { setrlimit(resource_, &saved_); }
  bool Ok() const { return ok_; }

 private:
  int resource_;
  rlimit saved_{};
  bool ok_ = false;
};

TEST(ResourceLimits, EachLimitTooLowIsNamed) {
  struct Case {
    int resource;
    rlim_t soft;
    std::string problem;
  };
  const std::vector<Case> cases{
      {RLIMIT_NOFILE, 5,
       "too few files allowed open: 5 files (ulimit -n), where the game needs at least 32 files"},
      {RLIMIT_STACK, 64 * 1024,
       "too little stack: 64 KB (ulimit -s), where the game needs at least 256 KB"},
      {RLIMIT_AS, rlim_t{64} << 20,
       "too little memory to map: 64 MB (ulimit -v), where the game needs at least 512 MB"},
      {RLIMIT_NOFILE, 32, ""},
      {RLIMIT_AS, rlim_t{512} << 20, ""},
  };
  ASSERT_EQ(ResourceLimitProblem(), "") << "the test itself runs under too low a limit";
  for (const Case& c : cases) {
    std::string problem;
    {
      const LoweredLimit lowered(c.resource, c.soft);
      if (!lowered.Ok()) GTEST_SKIP() << "cannot set the limit " << c.resource;
      problem = ResourceLimitProblem();
    }
    EXPECT_EQ(problem, c.problem) << c.resource << " at " << c.soft;
  }
}

}  // namespace
}  // namespace platform
