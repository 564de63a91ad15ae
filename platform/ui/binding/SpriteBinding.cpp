/*
 * Names the object's sprite from the property's value put through the format.
 */
#include "platform/ui/binding/SpriteBinding.h"

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/TextErrors.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/binding/ValueFormat.h"

namespace plat::ui {

void SpriteBinding::OnValue(const bind::Value& value) {
  Sprite* sprite = gameObject().GetComponentIfAny<Sprite>();
  if (!sprite) return;
  try {
    sprite->setSpriteName(FormatValue(format, value));
  } catch (const text::FormatError& failure) {
    if (!reported_) {
      reported_ = true;
      log::warning(fmt::format("SpriteBinding '{}' on '{}': format '{}' does not apply: {}", path,
                               gameObject().name(), format, failure.what()));
    }
    // When the format does not apply, the plain value serves as the name. The failure is logged
    // once per component, since values may keep coming with the same bad format.
    sprite->setSpriteName(bind::toText(value));
  }
}

}  // namespace plat::ui
