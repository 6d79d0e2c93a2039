// Copying, encoding and writing screenshots, and telling the player where they went.
#include "platform/screenshots.h"

#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "store/file_io.h"
#include "store/pictures_folder.h"

namespace platform {
namespace {

// SDL_image writes a PNG through an SDL_RWops; this one appends to a string.
bool EncodePng(SDL_Surface* frame, std::string& png) {
  SDL_RWops* out = SDL_AllocRW();
  if (!out) return false;
  out->type = SDL_RWOPS_UNKNOWN;
  out->hidden.unknown.data1 = &png;
  out->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  out->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    // Only where it stands can be asked: the text is written in one pass.
    if (offset != 0 || whence == RW_SEEK_SET) return SDL_SetError("cannot seek"), -1;
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  out->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  out->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return IMG_SavePNG_RW(frame, out, 1) == 0;
}

// The path with the home folder written as ~, as the player knows it.
std::string Short(const std::filesystem::path& file) {
  const char* home = std::getenv("HOME");
  const std::string text = file.string();
  if (!home || !*home) return text;
  const std::string prefix = std::filesystem::path(home).lexically_normal().string() + "/";
  return text.rfind(prefix, 0) == 0 ? "~/" + text.substr(prefix.size()) : text;
}

}  // namespace

std::string ScreenshotName(const std::tm& local_time, int nth_in_that_second) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H-%M-%S", &local_time);
  std::string name = std::string("starzap-") + stamp;
  if (nth_in_that_second > 1) name += "-" + std::to_string(nth_in_that_second);
  return name + ".png";
}

std::optional<std::filesystem::path> Screenshots::DesktopPictures() {
  return store::PicturesFolder([](const char* name) { return std::getenv(name); });
}

Screenshots::Screenshots(PicturesLookup pictures) : pictures_(std::move(pictures)) {}

Screenshots::~Screenshots() {
  // Long enough to encode and write a full-screen picture; the player's other files get their
  // own time after this, and the process ends within a second of the window going.
  constexpr std::chrono::milliseconds kFinishWithin{300};
  if (worker_ && !worker_->Drain(kFinishWithin)) {
    std::fprintf(stderr,
                 "starzap: the disk did not answer in time: a screenshot left unfinished\n");
    // Its thread is stuck in the disk: left to the process's end, never joined.
    static_cast<void>(worker_.release());
  }
  worker_.reset();
  // A screenshot finished as the game ended is still named on standard error.
  const std::lock_guard lock(shared_->mutex);
  for (const Outcome& outcome : shared_->finished) Say(outcome);
}

void Screenshots::Save(SurfacePtr frame) {
  const std::time_t taken = std::time(nullptr);
  ++unreported_;
  const std::lock_guard lock(shared_->mutex);
  if (!frame) {
    shared_->finished.push_back({{}, std::string("the window gave no picture: ") + SDL_GetError()});
    return;
  }
  if (!worker_) worker_ = std::make_unique<store::Errands>();
  // The job owns the copy; std::function wants a copyable job, hence the shared handle.
  std::shared_ptr<SDL_Surface> copy(frame.release(), SurfaceDeleter());
  worker_->Post([shared = shared_, pictures = pictures_, copy, taken] {
    Outcome outcome = Write(pictures, copy.get(), taken);
    const std::lock_guard done(shared->mutex);
    shared->finished.push_back(std::move(outcome));
  });
}

bool Screenshots::Busy() const {
  return unreported_ > 0;
}

Screenshots::Outcome Screenshots::Write(const PicturesLookup& lookup, SDL_Surface* frame,
                                        std::time_t taken) {
  const std::optional<std::filesystem::path> pictures = lookup();
  if (!pictures) return {{}, "there is no home folder to put it in"};
  const std::filesystem::path folder = *pictures / "Starzap";
  if (const std::string why = store::MakeFolder(folder); !why.empty()) {
    return {{}, folder.string() + ": " + why};
  }
  std::string png;
  if (!EncodePng(frame, png)) return {{}, std::string("cannot encode it: ") + IMG_GetError()};
  std::tm local{};
  localtime_r(&taken, &local);
  // The screenshots are written one at a time, so a name found free stays free: one taken
  // earlier in the same second is kept.
  std::filesystem::path file = folder / ScreenshotName(local);
  std::error_code ignored;
  for (int nth = 2; std::filesystem::exists(file, ignored); ++nth) {
    file = folder / ScreenshotName(local, nth);
  }
  if (const std::string why = store::WriteAtomically(file, png); !why.empty()) {
    return {{}, file.string() + ": " + why};
  }
  return {file, {}};
}

void Screenshots::Report(FadingNote& note, std::int64_t now_ms) {
  if (unreported_ == 0) return;
  std::vector<Outcome> finished;
  {
    const std::lock_guard lock(shared_->mutex);
    finished.swap(shared_->finished);
  }
  unreported_ -= static_cast<int>(finished.size());
  for (const Outcome& outcome : finished) note.Show(Say(outcome), now_ms);
}

std::string Screenshots::Say(const Outcome& outcome) {
  if (outcome.file.empty()) {
    std::fprintf(stderr, "starzap: screenshot not saved: %s\n", outcome.why.c_str());
    return "Screenshot not saved: " + outcome.why;
  }
  std::fprintf(stderr, "starzap: screenshot saved as %s\n", outcome.file.c_str());
  return "Screenshot saved as " + Short(outcome.file);
}

}  // namespace platform
