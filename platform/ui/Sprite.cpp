/*
 * Keeps a sprite's atlas in step with its name through one lookup shared by all sprites, and
 * bounds the fill amount.
 */
#include "platform/ui/Sprite.h"

#include <cmath>

namespace plat::ui {

void Sprite::setSpriteName(std::string name) {
  spriteName_ = std::move(name);
  if (!atlasLookup_ || spriteName_.empty()) return;
  if (atlas && atlas->Has(spriteName_)) return;
  // The lookup is copied: it may be replaced while it runs.
  AtlasLookup lookup = atlasLookup_;
  if (std::shared_ptr<const Atlas> found = lookup(spriteName_)) atlas = std::move(found);
}

void Sprite::setFillAmount(float amount) {
  // NaN fails both comparisons below and would be stored unchanged, so it becomes 0 first.
  if (std::isnan(amount)) amount = 0.0f;
  fillAmount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount);
}

Sprite::AtlasLookup Sprite::SetAtlasLookup(AtlasLookup lookup) {
  AtlasLookup previous = std::move(atlasLookup_);
  atlasLookup_ = std::move(lookup);
  return previous;
}

}  // namespace plat::ui
