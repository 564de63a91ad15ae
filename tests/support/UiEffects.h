#pragma once
// The package's UI effect layer ("UIEffect": the manager with its anchor, effect camera
// and pool) made in a rig's engine, as the client's universe makes it; the effects it
// plays are the package's.
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/scene/SceneReference.h"
#include "platform/core/GameObject.h"
#include "tests/support/UiRig.h"
#include "ui/services/TemplateFiles.h"
#include "ui/services/effects/UIEffectManager.h"

namespace testing_support {

inline UIEffectManager& installEffects(UiRig& rig) {
  const auto layer = LoadTemplateFromPackage("UIEffect");
  if (!layer) throw std::runtime_error("the package has no UI effect layer");
  plat::GameObject& root = layer->Instantiate(rig.h.engine());
  return *root.GetComponent<UIEffectManager>();
}

// The rig's UI camera shared as the scene's "2dCamera", as the client's scene shares it,
// so that an effect plays where the widget it is played at shows.
inline void shareUiCamera(UiRig& rig) {
  plat::GameObject& references = rig.h.engine().CreateObject("SceneReference");
  references.AddComponent<SceneReference>().Register("2dCamera", rig.ui.camera().gameObject());
}

// Success when a temporary effect of the name plays where the anchor shows. An anchor at
// the world origin proves nothing (an effect without a place plays there too), so it fails.
inline ::testing::AssertionResult PlaysAt(const UIEffectManager& effects, std::string_view name,
                                          const plat::GameObject* anchor) {
  if (!anchor) return ::testing::AssertionFailure() << "no anchor to play " << name << " at";
  const plat::Vector3 at = anchor->transform().position();
  if (at == plat::Vector3::zero) return ::testing::AssertionFailure() << anchor->name() << " stands at the origin";
  std::string played;
  for (const UIEffectManager::Unit& unit : effects.temporaryEffects) {
    const plat::GameObject* shown = unit ? unit->obj.get() : nullptr;
    if (!shown) continue;
    if (unit->name == name && shown->transform().position() == at) return ::testing::AssertionSuccess();
    played += " " + unit->name;
  }
  return ::testing::AssertionFailure() << name << " does not play at " << anchor->name() << "; playing:" << played;
}

}  // namespace testing_support
