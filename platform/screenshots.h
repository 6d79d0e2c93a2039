// Screenshots of the window as PNG files in the desktop's pictures folder, under Starzap/. The
// frame is copied on the game's thread; the encoding and the write happen on a thread of their
// own, so that no frame waits for them.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/fading_note.h"
#include "platform/surface.h"
#include "store/errands.h"

namespace platform {

class Screenshots {
 public:
  // Where the Starzap folder goes: the desktop's pictures folder, or a test's own.
  using PicturesLookup = std::function<std::optional<std::filesystem::path>()>;
  explicit Screenshots(PicturesLookup pictures = DesktopPictures);
  // A screenshot under way is finished first, the player asked for it, but for a short while
  // only: a disk that does not answer never keeps the game from ending.
  ~Screenshots();
  Screenshots(const Screenshots&) = delete;
  Screenshots& operator=(const Screenshots&) = delete;

  // Has the frame saved, named by the date and time now; nullptr is said as not saved.
  void Save(SurfacePtr frame);
  // Whether a screenshot is being saved: the event loop looks in again soon.
  bool Busy() const;
  // Says where each screenshot finished since the last call went, or why it did not: over the
  // field in the note, and one line on standard error.
  void Report(FadingNote& note, std::int64_t now_ms);

  static std::optional<std::filesystem::path> DesktopPictures();

 private:
  struct Outcome {
    std::filesystem::path file;  // empty: not saved
    std::string why;
  };
  // What the game's thread and the worker share; a worker left to a hung disk keeps it alive.
  struct Shared {
    std::mutex mutex;
    std::vector<Outcome> finished;
  };
  static Outcome Write(const PicturesLookup& pictures, SDL_Surface* frame, std::time_t taken);
  // The line on standard error; gives the note's text.
  static std::string Say(const Outcome& outcome);

  PicturesLookup pictures_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  // Asked for and not yet reported, on the game's thread: the event loop's look on every pass
  // takes no lock.
  int unreported_ = 0;
  // Started at the first screenshot; ends (its jobs done) before the rest goes.
  std::unique_ptr<store::Errands> worker_;
};

// The file name of a screenshot taken at that local time: starzap-2026-12-14-10-33-05.png, or
// with -2, -3 ... before the extension for a second one in the same second.
std::string ScreenshotName(const std::tm& local_time, int nth_in_that_second = 1);

}  // namespace platform
