// Where a game's journal goes as it is played: a stream buffer whose flushes hand whole lines
// to a writer thread through a bounded buffer. The writer wakes about once a second (sooner if
// much is waiting), appends what came and syncs, so a kill or a power cut leaves the journal up
// to the last second (its first lines at once). The game's thread
// never writes, syncs or waits on the disk, and does not even wake the writer for each line: a
// flush is a copy under a lock.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <streambuf>
#include <string>
#include <thread>

#include "store/notices.h"

namespace store {

inline constexpr std::size_t kJournalCapBytes = 50u * 1024 * 1024;
// What may wait for the disk before the journal gives up rather than hold the game.
inline constexpr std::size_t kJournalQueueBytes = 4u * 1024 * 1024;
// What wakes the writer before its second is up.
inline constexpr std::size_t kJournalWakeBytes = 64u * 1024;
// The journal's first bytes (the header, the start and about the first second of play) go to
// the disk line by line, so that a game killed at once still leaves a run to replay.
inline constexpr std::size_t kJournalEagerBytes = 4096;

class JournalSink : public std::streambuf {
 public:
  // Starts the writer, which makes the file (and its folder); one that cannot be made is said
  // once, and the journal then takes every line and keeps none.
  JournalSink(const std::filesystem::path& path, Notices& notices,
              std::size_t cap_bytes = kJournalCapBytes,
              std::chrono::milliseconds sync_every = std::chrono::seconds(1));
  ~JournalSink() override;
  // Writes what is queued, syncs and closes; after this the journal takes nothing more.
  void Close();
  // The same on the writer's thread, waited for until the deadline at most: a disk that
  // hangs keeps the writer, never the caller. True if the journal is closed.
  bool Close(std::chrono::steady_clock::time_point deadline);

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  void Work();
  // Makes the folder and the file, on the writer's thread; false (said) if it cannot.
  bool Open();
  void WriteOut(const std::string& batch);

  const std::filesystem::path path_;
  Notices& notices_;
  const std::size_t cap_bytes_;
  const std::chrono::milliseconds sync_every_;
  int fd_ = -1;             // on the writer thread
  std::string line_;        // on the game's thread: what came since the last flush
  std::size_t handed_ = 0;  // on the game's thread: bytes handed to the writer so far

  std::mutex mutex_;
  std::condition_variable wake_;
  std::string pending_;  // whole lines the writer has not taken yet
  bool closing_ = false;
  bool closed_ = false;      // the writer has synced and closed the file
  bool stopped_ = false;     // past the cap, behind the disk, or failed: takes nothing more
  std::size_t written_ = 0;  // on the writer thread
  std::thread writer_;
};

}  // namespace store
