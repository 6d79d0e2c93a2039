// Notices: each line said once on standard error and handed to the window once, from any thread.
#include "store/notices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace store {
namespace {

using Texts = std::vector<std::string>;

TEST(Notices, EachTextIsHandedOverOnceInTheOrderSaid) {
  std::ostringstream err;
  Notices notices(err);
  EXPECT_EQ(notices.TakeUnshown(), Texts{}) << "nothing said yet";

  notices.Say("first");
  notices.Once("key", "second");
  notices.Once("key", "not again");
  EXPECT_EQ(notices.TakeUnshown(), (Texts{"first", "second"}));
  EXPECT_EQ(notices.TakeUnshown(), Texts{});
  EXPECT_EQ(err.str(), "starzap: first\nstarzap: second\n");

  // Said after a take that found nothing: the next take has it.
  notices.Say("third");
  EXPECT_EQ(notices.TakeUnshown(), Texts{"third"});
}

TEST(Notices, TextsSaidOnAnotherThreadReachTheTake) {
  std::ostringstream err;
  Notices notices(err);
  std::thread other([&] {
    for (int i = 0; i < 100; ++i) notices.Say(std::to_string(i));
  });
  Texts taken;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (taken.size() < 100 && std::chrono::steady_clock::now() < give_up) {
    for (std::string& text : notices.TakeUnshown()) taken.push_back(std::move(text));
  }
  other.join();
  ASSERT_EQ(taken.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(taken[static_cast<std::size_t>(i)], std::to_string(i));
  EXPECT_EQ(notices.TakeUnshown(), Texts{});
}

}  // namespace
}  // namespace store
