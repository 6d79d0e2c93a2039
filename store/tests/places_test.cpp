// The XDG folders and their fallbacks, from a table of environments.
#include "store/places.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace store {
namespace {

// A name absent from env is unset, which differs from one set to "": the lookup gives nullptr for
// the first and an empty string for the second, and both must lead to the fallback.
struct Case {
  const char* name;
  std::map<std::string, std::string> env;
  const char* data;    // nullptr: none
  const char* config;  // nullptr: none
};

TEST(Places, FollowTheXdgRulesAndFallBackToHome) {
  // The two folders are settled apart from each other: with only XDG_CONFIG_HOME=/c, config is
  // /c/starzap while data, which would need HOME, has none.
  const Case cases[] = {
      {"xdg set",
       {{"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}, {"HOME", "/h"}},
       "/d/starzap",
       "/c/starzap"},
      {"home only", {{"HOME", "/h"}}, "/h/.local/share/starzap", "/h/.config/starzap"},
      {"empty xdg falls back",
       {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
       "/h/.local/share/starzap",
       "/h/.config/starzap"},
      {"relative xdg ignored",
       {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
       "/h/.local/share/starzap",
       "/h/.config/starzap"},
      {"xdg without home", {{"XDG_CONFIG_HOME", "/c"}}, nullptr, "/c/starzap"},
      {"nothing", {}, nullptr, nullptr},
      {"relative home", {{"HOME", "h"}}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const Places places = FindPlaces([&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    // Turns a missing folder into "(none)", so that presence and path are checked in one
    // comparison and a nullptr expectation is never compared as a string.
    const auto text = [](const std::optional<std::filesystem::path>& p) {
      return p ? p->string() : std::string("(none)");
    };
    EXPECT_EQ(text(places.data), c.data ? c.data : "(none)") << c.name;
    EXPECT_EQ(text(places.config), c.config ? c.config : "(none)") << c.name;
  }
}

}  // namespace
}  // namespace store
