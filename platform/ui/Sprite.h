#pragma once
// Sprite: a widget that shows one sprite of an atlas, possibly only a filled part of it
// (progress fills, cooldowns).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Atlas.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

enum class SpriteType { Simple, Sliced, Tiled, Filled };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Sprite : public Widget {
 public:
  // Finds the atlas that holds a sprite name; the game's panel manager installs it.
  using AtlasLookup = std::function<std::shared_ptr<const Atlas>(std::string_view spriteName)>;

  std::shared_ptr<const Atlas> atlas;
  SpriteType type = SpriteType::Simple;
  FillDirection fillDirection = FillDirection::Radial360;
  // 0..1 of the sprite shown when the type is Filled.
  float fillAmount = 1.0f;
  bool invert = false;

  const std::string& spriteName() const { return spriteName_; }
  // Sets the name; when an atlas lookup is installed, the name is not empty and the
  // current atlas lacks it, the sprite moves to the atlas the lookup finds (if any).
  void setSpriteName(std::string name);
  // fillAmount clamped to 0..1.
  void setFillAmount(float amount);

  // Returns the previous lookup; pass an empty function to remove it.
  static AtlasLookup SetAtlasLookup(AtlasLookup lookup);

 private:
  std::string spriteName_;
  static inline AtlasLookup atlasLookup_;
};

}  // namespace plat::ui
