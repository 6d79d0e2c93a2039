// The player's own gamepad mappings file, read as every player file is: on a thread of its own,
// opened without waiting, only a regular file, and no larger than any real mapping file.
#pragma once

#include <cstddef>
#include <future>
#include <string>

#include "store/file_io.h"

namespace platform {

// The community's whole database is well under this; a larger file is no mapping file.
inline constexpr std::size_t kPadMappingsMaxBytes = 1024 * 1024;

struct PadMappingsFile {
  std::string path;
  // Its text, once read; not valid when there is no file to read.
  std::future<store::FileText> text;
};

// Starts reading the file at path; an empty path reads nothing. The read never holds the
// process at its end: nothing waits for it but its taker.
PadMappingsFile ReadPadMappings(const std::string& path);

}  // namespace platform
