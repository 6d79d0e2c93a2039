// A FIFO or a device would block or never end, a folder reads as nothing: all are refused
// before they are opened.
#include "events/journal_file.h"

#include <filesystem>

#include "events/journal.h"

namespace events {

std::string OpenCheckedJournal(const std::string& path, std::ifstream& in) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) return "cannot be read: " + error.message();
  if (!std::filesystem::is_regular_file(status)) return "not a regular file";
  in.open(path, std::ios::binary);
  if (!in) return "cannot be read";
  std::string fault = CheckJournal(in);
  in.clear();
  in.seekg(0);
  return fault;
}

}  // namespace events
