// Opening a journal file for a replay: only a regular file, checked whole before it is used.
#pragma once

#include <ext/stdio_filebuf.h>
#include <istream>
#include <memory>
#include <string>

namespace events {

// A journal read through the one descriptor that was checked: a file put in its place after
// the check is never the one read.
class JournalFile : public std::istream {
 public:
  JournalFile() : std::istream(nullptr) {}
  bool is_open() const { return buffer_ != nullptr; }

 private:
  friend std::string OpenCheckedJournal(const std::string& path, JournalFile& in);
  std::unique_ptr<__gnu_cxx::stdio_filebuf<char>> buffer_;
};

// Opens path into in and reads it through once; gives the fault ("line N: ...", or why it
// cannot be read), or empty with in rewound to the start.
std::string OpenCheckedJournal(const std::string& path, JournalFile& in);

}  // namespace events
