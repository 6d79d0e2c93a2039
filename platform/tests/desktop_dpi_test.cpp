// Xft.dpi read from the X resource string as xrdb leaves it on the root window.
#include "platform/desktop_dpi.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(XftDpi, ReadsTheValueAndRefusesWhatIsNoResolution) {
  const struct {
    const char* resources;
    std::optional<float> dpi;
  } cases[] = {
      {"Xft.dpi:\t192\n", 192.0f},
      {"Xcursor.size:\t24\nXft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144.0f},
      {"Xft.dpi:\t120", 120.0f},       // no line end after the last line
      {"  Xft.dpi :  96  \n", 96.0f},  // blanks around the name and value
      {"Xft.dpi:\t110.5\n", 110.5f},   // a fractional resolution is a resolution too
      {"Xft.dpi:\t48\n", 48.0f},       // half the standard: the smallest taken
      {"Xft.dpi:\t384\n", 384.0f},     // four times: the largest
      {"", std::nullopt},
      {"Xft.antialias:\t1\n", std::nullopt},
      {"Xft.dpi:\t47\n", std::nullopt},
      {"Xft.dpi:\t385\n", std::nullopt},
      {"Xft.dpi:\t0\n", std::nullopt},
      {"Xft.dpi:\t-96\n", std::nullopt},
      {"Xft.dpi:\tlarge\n", std::nullopt},
      {"Xft.dpi:\t96dpi\n", std::nullopt},
      {"Xft.dpi:\n", std::nullopt},
      {"Xft.dpix:\t192\n", std::nullopt},         // another resource
      {"MyXft.dpi:\t192\n", std::nullopt},        // another resource
      {"Xft.dpi\t192\n", std::nullopt},           // no colon: no resource line
      {"Xft.dpi:\t96\nXft.dpi:\t192\n", 192.0f},  // the later line wins
      {"*dpi:\t120\n", 120.0f},                   // a wildcard line, as Xft itself reads it
      {"Xft.dpi:\t144\n*dpi:\t120\n", 144.0f},    // the exact name over the wildcard
  };
  for (const auto& c : cases) {
    EXPECT_EQ(XftDpi(c.resources), c.dpi) << '"' << c.resources << '"';
  }
}

}  // namespace
}  // namespace platform
