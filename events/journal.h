// The input journal: everything the platform hands the program, with its time, as plain text
// lines a person can read and edit. With the fixed random generator a journal determines a run.
//
//   starzap-journal 1
//   0 dpi 96000              the scale handlers convert pixels at, in thousandths of a dot an inch
//   0 size 1024 768          the window's size in pixels, as handlers read it from here on
//   0 start                  start-up: Form_Load, the window shown, the timers armed
//   130 held 32              key 32 reads as held from here on (GetAsyncKeyState)
//   130 key 32 0             a KeyDown: virtual key code, shift state
//   ...
// Each line is: time in milliseconds since start-up, a word, the word's numbers. Lines that
// say how things stand (size, held, up, pointer) come before the delivery they hold for.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "events/printable.h"

namespace events {

inline constexpr const char* kJournalHeader = "starzap-journal 1";

enum class JournalKind {
  // How things stand from here on.
  Dpi,      // milli_dpi: the twips per pixel the handlers see
  Size,     // width, height
  Held,     // key
  Up,       // key
  Pointer,  // pointer_x, pointer_y
  // What is delivered.
  Start,
  Key,      // key, shift
  Move,     // buttons, shift, x, y
  Press,    // x, y
  Release,  // x, y
  Command,  // command
  Resize,   // the window was resized, minimized or restored
  Ticks,    // every timer due now ticks
  Answer,   // the message box the game waits on is closed
  Close,    // the desktop closed the window
  // Asked for by the platform, never written: the journal holds the command each one runs.
  Pause,           // the pause command, wherever it stands in the menu (a pad's Start)
  PauseIfRunning,  // the same, unless the game is paused already (the focus lost)
};

// One line of the journal; its delivery kinds are also the input the platform hands the
// program, so a live game and a replay take one road to the handlers. Each field means one thing; a
// kind fills the fields named beside it above and leaves the others at zero.
struct JournalEntry {
  std::int64_t time_ms = 0;
  JournalKind kind = JournalKind::Ticks;
  std::int32_t milli_dpi = 0;                 // dots per inch, in thousandths
  std::int32_t width = 0, height = 0;         // the window in pixels at that scale
  std::int32_t key = 0;                       // a virtual key code
  std::int32_t buttons = 0;                   // the mouse buttons held during a move
  std::int32_t shift = 0;                     // the shift state of a key or a move
  std::int32_t command = 0;                   // the menu command's place in the menu, top first
  std::int32_t pointer_x = 0, pointer_y = 0;  // the pointer on the screen, in pixels
  float x = 0, y = 0;                         // a point in the window, in twips

  bool operator==(const JournalEntry&) const = default;
};

// Bounds a journal's numbers must keep; anything outside is a damaged file.
inline constexpr std::int64_t kJournalMaxTimeMs = 31LL * 24 * 3600 * 1000;
inline constexpr std::size_t kJournalMaxLine = 200;

// The scale of a journal without a dpi line, and of a screen at 15 twips a pixel.
inline constexpr std::int32_t kJournalStandardMilliDpi = 96000;

// The twips per pixel at a scale given in thousandths of a dot per inch. The live game takes its
// scale through here too, so a replay converts exactly as the recorded run did.
inline float TwipsPerPixelAt(std::int32_t milli_dpi) {
  return 1440000.0f / static_cast<float>(milli_dpi);
}
// The scale in thousandths of a dot per inch that gives these twips per pixel.
std::int32_t MilliDpiOf(float twips_per_pixel);

// True for the kinds that say how things stand rather than deliver something.
bool IsState(JournalKind kind);

// One line of text for an entry, without the line break.
std::string FormatEntry(const JournalEntry& entry);

class JournalWriter {
 public:
  explicit JournalWriter(std::ostream& out);
  // Written and flushed at once, so a run that crashes still leaves its journal.
  void Write(const JournalEntry& entry);

  // Called once, at the first line that could not be written (a full disk, a closed pipe).
  void OnFailure(std::function<void()> failed) { failed_ = std::move(failed); }
  // False once a line could not be written: the journal is not whole.
  bool Kept() const { return kept_; }

 private:
  void Check();

  std::ostream& out_;
  std::function<void()> failed_;
  bool kept_ = true;
};

// Reads a journal one line at a time, never holding more than one line: a hostile file costs
// no memory. The first fault ends the reading, with the line it was found on.
class JournalReader {
 public:
  explicit JournalReader(std::istream& in) : in_(in) {}

  // The next entry; nothing at the end or at a fault (then Error says which).
  std::optional<JournalEntry> Next();
  // Empty unless the journal is damaged: "line N: what is wrong".
  const std::string& Error() const { return error_; }

 private:
  bool ReadLine(std::string& line);
  bool Fail(const std::string& what);
  std::optional<JournalEntry> Parse(const std::string& line);

  std::istream& in_;
  std::size_t line_number_ = 0;
  std::int64_t last_time_ = 0;
  bool started_ = false;
  std::string error_;
};

// Reads the whole journal: empty if it is sound, otherwise the reader's error.
std::string CheckJournal(std::istream& in);

}  // namespace events
