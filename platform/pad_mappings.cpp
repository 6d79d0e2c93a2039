// The mappings file's read on a detached thread: a promise's future, unlike std::async's, does
// not wait for the thread when it goes.
#include "platform/pad_mappings.h"

#include <thread>
#include <utility>

namespace platform {

PadMappingsFile ReadPadMappings(const std::string& path) {
  PadMappingsFile file{path, {}};
  if (path.empty()) return file;
  std::promise<store::FileText> read;
  file.text = read.get_future();
  std::thread([path, read = std::move(read)]() mutable {
    read.set_value(store::ReadSmallFile(path, kPadMappingsMaxBytes));
  }).detach();
  return file;
}

}  // namespace platform
