// The rank ladder: strict bounds, the stretches without a row that keep the last rank, and a
// rank that follows the score down as well as up.
#include "game/score/rank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/testing/fake_platform.h"
#include "game/score/game_over.h"

namespace game {
namespace {

events::Handlers ScoreHandlers() {
  return {.Label1_Change = Label1_Change, .Timer11_Timer = Timer11_Timer};
}

struct RankCase {
  std::vector<const char*> scores;  // written to the score caption in this order
  const char* rank;
};

const RankCase kRankCases[] = {
    // One score from the start, where the rank is "n00b": a bound itself sets nothing.
    {{"50"}, "n00b"},
    {{"51"}, "Newbie"},
    {{"99"}, "Newbie"},
    {{"100"}, "n00b"},
    {{"101"}, "Rookie"},
    {{"199"}, "Rookie"},
    {{"200"}, "n00b"},
    {{"250"}, "Not so Newbie anymore..."},
    {{"300"}, "n00b"},
    {{"350"}, "Sub Pro"},
    {{"400"}, "n00b"},
    {{"450"}, "Pro! your the man!"},
    {{"500"}, "n00b"},
    {{"550"}, "1337!!11~ Your Unbeatable!"},
    {{"650"}, "n00b"},
    {{"750"}, "OMFG j00r teh 1337 K0rV1Nx!"},
    {{"850"}, "n00b"},
    {{"950"}, "dood u play this WAY too much!"},
    {{"1000"}, "n00b"},
    {{"1050"}, "DOOD THIS IS MAD! TAKE A SCREENSHOT!"},
    {{"1100"}, "n00b"},
    {{"-25"}, "n00b"},
    // The stretches without a row keep the rank last set.
    {{"550", "600", "650", "700"}, "1337!!11~ Your Unbeatable!"},
    {{"750", "800", "850", "900"}, "OMFG j00r teh 1337 K0rV1Nx!"},
    {{"1050", "1100", "2500"}, "DOOD THIS IS MAD! TAKE A SCREENSHOT!"},
    // Down as well as up.
    {{"60", "40"}, "Newbie"},
    {{"105", "104", "100"}, "Rookie"},
    {{"105", "104", "100", "99"}, "Newbie"},
    {{"950", "450"}, "Pro! your the man!"},
};

TEST(RankLadder, EachScoreChangeSetsTheRankOfItsOpenRange) {
  for (const RankCase& c : kRankCases) {
    std::string trace;
    for (const char* score : c.scores) trace += std::string(score) + " ";
    SCOPED_TRACE(trace);
    events::testing::Harness h(ScoreHandlers());
    h.Start();

    for (const char* score : c.scores) h.form.Label1.SetCaption(score);

    EXPECT_EQ(h.form.Label5.Caption(), c.rank);
    EXPECT_TRUE(h.platform.boxes.empty());
    EXPECT_FALSE(h.program.Ended());
  }
}

}  // namespace
}  // namespace game
