// SDL's video and fonts, started before the window and stopped after it.
#pragma once

namespace platform {

// Starts SDL's video and the font engine for the life of the object (no audio yet).
class SdlSession {
 public:
  SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession();
  bool Ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace platform
