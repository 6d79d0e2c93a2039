// The menu's table: its commands top to bottom, each running what a click on its label runs,
// and the pause command a pad asks for wherever the pointer is.
#include "game/options/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/options/tests/menu_fixture.h"

namespace game {
namespace {

using testing::Game;

TEST(Menu, ListsTheEightCommandsTopToBottom) {
  scene::Form form;
  std::vector<std::string> names;
  float above = -1;
  for (const events::MenuCommand& command : Menu()) {
    const scene::Label& label = form.*command.label;
    names.emplace_back(label.Name());
    EXPECT_GT(label.Top(), above) << label.Name();
    above = label.Top();
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Label10", "Label3", "Label9", "Label8", "Label21",
                                             "Label22", "Label12", "Label4"}));
}

// What a command changed: every caption, timer and visibility, the window calls, the music.
std::string Outcome(Game& game) {
  std::string text = game.h.program.Ended() ? "ended\n" : "running\n";
  for (const scene::SceneObject* object : game.h.form.LayoutOrder()) {
    text += object->Name();
    if (const auto* label = dynamic_cast<const scene::Label*>(object))
      text += " " + label->Caption();
    if (const auto* timer = dynamic_cast<const scene::Timer*>(object)) {
      text += timer->Enabled() ? " on" : " off";
    }
    if (const auto* drawable = dynamic_cast<const scene::Drawable*>(object)) {
      text += drawable->Visible() ? " shown" : " hidden";
    }
    text += "\n";
  }
  for (const scene::WindowState state : game.window.states) {
    text += "state " + std::to_string(static_cast<int>(state)) + "\n";
  }
  for (const auto& call : game.h.platform.window_calls) text += call.name + "\n";
  for (const std::string& call : game.music.calls) text += call + "\n";
  return text;
}

TEST(Menu, EachCommandRunsWhatAClickOnItsLabelRuns) {
  for (std::size_t i = 0; i < Menu().size(); ++i) {
    Game clicked, asked;
    const scene::Label& label = clicked.h.form.*Menu()[i].label;
    const std::string before = Outcome(clicked);
    clicked.Click(label);
    asked.h.program.Command(static_cast<std::int32_t>(i));
    EXPECT_NE(Outcome(clicked), before) << label.Name() << " did nothing";
    EXPECT_EQ(Outcome(asked), Outcome(clicked)) << label.Name();
  }
}

TEST(Menu, TheCommandAPadAsksForPausesAndResumesOnly) {
  Game game;
  // The ticker laid over the pause switch would take a click there; the command is no click.
  game.h.form.Label20.SetLeft(0);
  game.h.form.Label20.SetTop(game.h.form.Label10.Top());
  game.h.program.PauseCommand();
  EXPECT_EQ(game.h.form.Label10.Caption(), "Resume Game");
  EXPECT_FALSE(game.h.form.Timer2.Enabled());
  game.h.program.PauseCommand();
  EXPECT_EQ(game.h.form.Label10.Caption(), "Pause Game");
  EXPECT_TRUE(game.h.form.Timer2.Enabled());
  EXPECT_TRUE(game.window.states.empty());  // never minimized
}

TEST(Menu, APlaceOutsideTheMenuRunsNothing) {
  Game game;
  const std::string before = Outcome(game);
  for (const std::int32_t place : {-1, 8, 255}) game.h.program.Command(place);
  EXPECT_EQ(Outcome(game), before);
}

}  // namespace
}  // namespace game
