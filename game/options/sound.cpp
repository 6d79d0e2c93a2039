// The sound files named at start-up; music on and off ("Turn Music Off" / "Turn Music On"),
// effects on and off ("Turn Effects Off" / "Turn Effects On").
#include "game/options/sound.h"

#include "game/menu_switch.h"
#include "game/options/sound_file_names.h"
#include "scene/errors.h"

namespace game {

void Form_Load(events::Program& program) {
  scene::ResumeEach([&] { program.form.MediaPlayer2.SetFileName(kMusicFile); },
                    [&] { program.vars.HitSoundFile = kHitSoundFile; },
                    [&] { program.vars.ShotSoundFile = kShotSoundFile; });
}

void Label3_Click(events::Program& program) {
  scene::MediaPlayer& music = program.form.MediaPlayer2;
  // Every error is ignored here, statement by statement: the caption changes even when the
  // player call fails.
  scene::ResumeNext([&] {
    Toggle(
        program.form.Label3, "Turn Music Off", "Turn Music On",
        [&] { scene::ResumeNext([&] { music.Stop(); }); },
        [&] { scene::ResumeNext([&] { music.Play(); }); });
  });
}

void Label9_Click(events::Program& program) {
  events::GameVariables& vars = program.vars;
  Toggle(
      program.form.Label9, "Turn Effects Off", "Turn Effects On",
      [&] {
        vars.HitSoundFile = "";
        vars.ShotSoundFile = "";
      },
      [&] {
        vars.HitSoundFile = kHitSoundFile;
        vars.ShotSoundFile = kShotSoundFile;
      });
}

}  // namespace game
