// Bounded decoding through libsndfile, loaded on first use like the mixer and for the same
// reason: its codec libraries cost every start time and memory, and only a sound device needs
// them.
#include "platform/audio/sound_decoder.h"

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/audio/header_check/sound_header.h"
#include "platform/audio/shared_library.h"

namespace platform::audio {
namespace {

struct SndfileLibrary {
  decltype(&::sf_open_virtual) open_virtual;
  decltype(&::sf_readf_short) readf_short;
  decltype(&::sf_close) close;
  decltype(&::sf_strerror) strerror;
};

const SndfileLibrary* LoadSndfile() {
  static SndfileLibrary library{};
  static const SndfileLibrary* loaded = nullptr;
  static std::once_flag once;
  std::call_once(once, [] {
    void* handle = SDL_LoadObject("libsndfile.so.1");
    if (handle && LoadFunction(handle, "sf_open_virtual", library.open_virtual) &&
        LoadFunction(handle, "sf_readf_short", library.readf_short) &&
        LoadFunction(handle, "sf_close", library.close) &&
        LoadFunction(handle, "sf_strerror", library.strerror)) {
      loaded = &library;
    }
  });
  return loaded;
}

// The file's bytes as libsndfile's virtual file.
struct MemoryFile {
  std::span<const unsigned char> bytes;
  sf_count_t at = 0;
};

SF_VIRTUAL_IO MemoryIo() {
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void* file) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(file)->bytes.size());
  };
  io.seek = [](sf_count_t offset, int whence, void* data) {
    auto* file = static_cast<MemoryFile*>(data);
    const auto size = static_cast<sf_count_t>(file->bytes.size());
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file->at : size;
    file->at = std::clamp<sf_count_t>(base + offset, 0, size);
    return file->at;
  };
  io.read = [](void* into, sf_count_t count, void* data) {
    auto* file = static_cast<MemoryFile*>(data);
    const sf_count_t left = static_cast<sf_count_t>(file->bytes.size()) - file->at;
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, left);
    std::memcpy(into, file->bytes.data() + file->at, static_cast<std::size_t>(n));
    file->at += n;
    return n;
  };
  io.write = [](const void*, sf_count_t, void*) { return sf_count_t{0}; };
  io.tell = [](void* file) { return static_cast<MemoryFile*>(file)->at; };
  return io;
}

bool IsAcceptedFormat(int format) {
  const int major = format & SF_FORMAT_TYPEMASK;
  const int sub = format & SF_FORMAT_SUBMASK;
  return (major == SF_FORMAT_WAV && sub != SF_FORMAT_IMA_ADPCM && sub != SF_FORMAT_MS_ADPCM) ||
         major == SF_FORMAT_FLAC || (major == SF_FORMAT_OGG && sub == SF_FORMAT_VORBIS);
}

void PutLe(std::vector<unsigned char>& out, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// Fills in the 44-byte header of a plain 16-bit WAV before the samples already in `wav`.
void WriteWavHeader(std::vector<unsigned char>& wav) {
  const auto data_bytes = static_cast<std::uint32_t>(wav.size() - 44);
  std::memcpy(wav.data(), "RIFF\0\0\0\0WAVEfmt ", 16);
  PutLe(wav, 4, 36 + data_bytes, 4);
  PutLe(wav, 16, 16, 4);
  PutLe(wav, 20, 1, 2);  // PCM
  PutLe(wav, 22, kDecodedChannels, 2);
  PutLe(wav, 24, kDecodedRate, 4);
  PutLe(wav, 28, kDecodedBytesPerSecond, 4);
  PutLe(wav, 32, kDecodedChannels * 2, 2);
  PutLe(wav, 34, 16, 2);
  std::memcpy(wav.data() + 36, "data", 4);
  PutLe(wav, 40, data_bytes, 4);
}

DecodedSound Unplayable(const std::string& why) {
  return {{}, "not a sound the game can play: " + why};
}

struct CloseSndfile {
  const SndfileLibrary* library;
  void operator()(SNDFILE* file) const { library->close(file); }
};
struct FreeStream {
  void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

constexpr sf_count_t kFramesAtOnce = 4096;

// The frames of a sound read through, none of them held; stops once they reach `limit`.
sf_count_t CountFrames(const SndfileLibrary& library, SNDFILE* file, int channels,
                       sf_count_t limit) {
  std::vector<short> samples(static_cast<std::size_t>(kFramesAtOnce * channels));
  sf_count_t count = 0;
  while (count < limit) {
    const sf_count_t frames = library.readf_short(file, samples.data(), kFramesAtOnce);
    if (frames <= 0) break;
    count += frames;
  }
  return count;
}

}  // namespace

DecodedSound DecodeSound(std::span<const unsigned char> bytes, int max_seconds,
                         const std::string& what) {
  if (std::string problem = SoundHeaderProblem(bytes); !problem.empty()) return Unplayable(problem);
  const SndfileLibrary* library = LoadSndfile();
  if (!library) return Unplayable("no decoder: libsndfile cannot be loaded");

  MemoryFile memory{bytes};
  SF_VIRTUAL_IO io = MemoryIo();
  SF_INFO info{};
  std::unique_ptr<SNDFILE, CloseSndfile> file(library->open_virtual(&io, SFM_READ, &info, &memory),
                                              CloseSndfile{library});
  if (!file) return Unplayable(library->strerror(nullptr));
  // The decoder's own reading of the header must agree with ours.
  if (!IsAcceptedFormat(info.format) || info.channels < 1 || info.channels > kMaxSoundChannels ||
      info.samplerate < kMinSoundRate || info.samplerate > kMaxSoundRate) {
    return Unplayable("a header the decoder reads otherwise");
  }
  const std::string too_long =
      "longer than the " + std::to_string(max_seconds) + " seconds " + what + " may last";
  // A length the header leaves open (none, or the largest count) is counted first, holding nothing,
  // and the file read again from its start: a small compressed file can promise hours, and holding
  // its samples until they passed the limit cost the whole budget and more as the buffer grew.
  sf_count_t frames = info.frames;
  if (frames <= 0 || frames == SF_COUNT_MAX) {
    frames =
        CountFrames(*library, file.get(), info.channels, sf_count_t{max_seconds} * info.samplerate);
    memory.at = 0;
    file.reset(library->open_virtual(&io, SFM_READ, &info, &memory));
    if (!file) return Unplayable(library->strerror(nullptr));
  }
  if (frames / info.samplerate >= max_seconds) return {{}, too_long};

  const std::unique_ptr<SDL_AudioStream, FreeStream> stream(
      SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info.channels), info.samplerate,
                         AUDIO_S16SYS, kDecodedChannels, kDecodedRate));
  if (!stream) return Unplayable(SDL_GetError());
  const std::size_t budget = std::size_t{44} + std::size_t(max_seconds) * kDecodedBytesPerSecond;
  DecodedSound sound;
  sound.wav.resize(44);
  const double seconds = static_cast<double>(frames) / info.samplerate;
  sound.wav.reserve(44 + static_cast<std::size_t>(seconds * kDecodedBytesPerSecond) + 4096);
  // Takes what the converter has ready; false once the sound has passed its budget.
  const auto drain = [&] {
    const int ready = SDL_AudioStreamAvailable(stream.get());
    if (sound.wav.size() + static_cast<std::size_t>(ready) > budget) return false;
    const std::size_t at = sound.wav.size();
    sound.wav.resize(at + static_cast<std::size_t>(ready));
    const int got = SDL_AudioStreamGet(stream.get(), sound.wav.data() + at, ready);
    sound.wav.resize(at + static_cast<std::size_t>(std::max(got, 0)));
    return true;
  };
  std::vector<short> samples(static_cast<std::size_t>(kFramesAtOnce * info.channels));
  for (;;) {
    const sf_count_t got = library->readf_short(file.get(), samples.data(), kFramesAtOnce);
    if (got <= 0) break;
    const auto size = static_cast<int>(got * info.channels * sizeof(short));
    if (SDL_AudioStreamPut(stream.get(), samples.data(), size) != 0)
      return Unplayable(SDL_GetError());
    if (!drain()) return {{}, too_long};
  }
  SDL_AudioStreamFlush(stream.get());
  if (!drain()) return {{}, too_long};
  if (sound.wav.size() == 44) return Unplayable("no sound in it");
  WriteWavHeader(sound.wav);
  return sound;
}

}  // namespace platform::audio
