// The game's pictures, loaded from the assets folder on first use, with each image's
// stretched copy kept until its size changes.
#pragma once

#include <future>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "scene/form.h"
#include "scene/objects.h"

namespace platform {

// The picture files the form's images show.
std::set<std::string> PictureFiles(const scene::Form& form);
// Those of them that are not a readable file in the folder.
std::vector<std::string> MissingPictures(const scene::Form& form, const std::string& folder);

class Pictures {
 public:
  explicit Pictures(std::string folder) : folder_(std::move(folder)) {}
  // Starts decoding the pictures of the form's images on a thread of their own, so that the
  // first frame finds them ready; Original() takes them over from there.
  void Preload(const scene::Form& form);

  // The picture at its own size, as loaded; nullptr (and one warning) when the file is
  // missing or unreadable.
  SDL_Surface* Original(const std::string& file);
  // Lets go of a picture's decoded pixels; the next Original() of it loads it again. For a
  // picture painted only now and then, whose pixels would otherwise sit idle.
  void Release(const std::string& file);
  // The image's picture stretched to w x h pixels; made once per size.
  SDL_Surface* Stretched(const scene::Image& image, int w, int h);

 private:
  struct Stretch {
    const scene::Image* image;
    int w, h;
    SurfacePtr surface;
  };

  using Decoded = std::map<std::string, SurfacePtr>;

  std::string folder_;
  std::future<Decoded> preloaded_;
  std::map<std::string, SurfacePtr> originals_;  // a failed load is kept as nullptr
  std::vector<Stretch> stretched_;
};

}  // namespace platform
