#pragma once
// AudioClip: a sound as the headless client knows it: a name and a length in seconds.
#include <memory>
#include <string>

namespace plat::audio {

struct AudioClip {
  std::string name;
  float length = 0.0f;
};

}  // namespace plat::audio
