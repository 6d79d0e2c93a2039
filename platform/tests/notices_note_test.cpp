// The note of the player's files' notices: the first in full, paths under the home as ~, the
// rest counted.
#include "platform/notices_note.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(NoticesNote, TheFirstInFullWithHomeAsTildeAndTheRestCounted) {
  struct Case {
    std::vector<std::string> said;
    const char* home;
    std::string note;
  };
  const Case cases[] = {
      {{}, "/home/ann", ""},
      {{"/home/ann/.config/starzap/settings.conf: binary data, not text; kept as "
        "/home/ann/.config/starzap/settings.conf.damaged-1"},
       "/home/ann/",
       "~/.config/starzap/settings.conf: binary data, not text; kept as "
       "~/.config/starzap/settings.conf.damaged-1"},
      {{"/home/annie/a: one", "b", "c"},
       "/home/ann",
       "/home/annie/a: one (and 2 more on standard error)"},
      {{"/home/ann/a"}, nullptr, "/home/ann/a"},
      {{"/home/ann/a"}, "", "/home/ann/a"},
      {{"/home/ann/a"}, "/", "/home/ann/a"},
  };
  for (const Case& c : cases) EXPECT_EQ(NoticesNote(c.said, c.home), c.note);
}

}  // namespace
}  // namespace platform
