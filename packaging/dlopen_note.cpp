// The libraries the game opens only at run time, named in the binary's .note.dlopen section
// (the ELF dlopen metadata note) so that packaging tools can find them as they find linked ones.
#include <cstdint>

namespace {

// Loaded by platform/audio/mixer_library.cpp and platform/audio/sound_decoder.cpp; without them
// the game runs silently.
#define STARZAP_DLOPEN_JSON                                                          \
  R"([{"feature":"sound","description":"Music and sound effects",)"                  \
  R"("priority":"recommended","soname":["libSDL2_mixer-2.0.so.0"]},)"                \
  R"({"feature":"sound-files","description":"Decoding the music and effect files",)" \
  R"("priority":"recommended","soname":["libsndfile.so.1"]}])"

// One ELF note: its header, its owner and its JSON text, each padded to four bytes.
struct DlopenNote {
  std::uint32_t owner_size;
  std::uint32_t text_size;
  std::uint32_t type;
  char owner[4];
  char text[(sizeof(STARZAP_DLOPEN_JSON) + 3) / 4 * 4];
};

[[gnu::used, gnu::section(".note.dlopen")]] alignas(4) const DlopenNote kDlopenNote{
    sizeof("FDO"), sizeof(STARZAP_DLOPEN_JSON), 0x407c0c0a, "FDO", STARZAP_DLOPEN_JSON};

}  // namespace
