// Start-up: the music file for the music player and the names of the two effect files.
#include "events/handlers.h"
#include "events/program.h"
#include "scene/errors.h"

namespace events {

void Form_Load(Program& program) {
  scene::ResumeEach([&] { program.form.MediaPlayer2.SetFileName("gm.zunt"); },
                    [&] { program.vars.HitSoundFile = "bm.zunt"; },
                    [&] { program.vars.ShotSoundFile = "zp.zunt"; });
}

}  // namespace events
