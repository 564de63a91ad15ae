#pragma once
// Small pieces the activity and reward panels share: a named child as a weak
// reference, the home scene shown or hidden behind a panel, and the chest
// stage's drop and opening with a step that runs only while its model lives.
// Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "commerce/chest/ChestStageBehavior.h"
#include "platform/bind/Context.h"

#include "core/scene/SceneReference.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace panel_parts {

// The child at the path below the object; none when it has no such child.
inline plat::Ref<plat::GameObject> childRef(const plat::GameObject& object, std::string_view path) {
  plat::GameObject* found = object.FindChild(path);
  return found ? plat::Ref<plat::GameObject>(*found) : plat::Ref<plat::GameObject>();
}

inline void setHomeSceneVisible(bool visible) {
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(visible);
}

// The named chest drops; its landing step runs while the owner lives. False
// when no chest fell (no stage, or a chest template that cannot be loaded): the
// caller then goes on without the chest rather than wait for a landing.
inline bool dropChest(const plat::bind::Context& owner, const std::string& chest, std::function<void()> landed) {
  ChestStageBehavior* stage = ChestStageBehavior::Instance();
  if (!stage) return false;
  stage->SpawnChest(chest, [alive = owner.handle(), landed = std::move(landed)] {
    if (alive.get() && landed) landed();
  });
  return stage->curModel.get() != nullptr;
}

// The chest on the stage opens; the step after its animation runs while the
// owner lives. With no chest on the stage the step runs at once.
inline void openChest(const plat::bind::Context& owner, std::function<void()> opened) {
  ChestStageBehavior* stage = ChestStageBehavior::Instance();
  if (!stage || !stage->curModel.get()) {
    if (opened) opened();
    return;
  }
  stage->OpendChest([alive = owner.handle(), opened = std::move(opened)] {
    if (alive.get() && opened) opened();
  });
}

}  // namespace panel_parts
