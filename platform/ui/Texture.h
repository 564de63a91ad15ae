#pragma once
// Texture: a widget that shows a whole picture (a downloaded notice image, a render of
// a 3D stage). Headless it holds the picture's bytes and size.
#include <memory>
#include <string>

#include "platform/ui/Widget.h"

namespace plat::ui {

struct Image {
  std::string name;
  int width = 0;
  int height = 0;
  std::string bytes;
};

class Texture : public Widget {
 public:
  std::shared_ptr<const Image> mainTexture;
};

}  // namespace plat::ui
