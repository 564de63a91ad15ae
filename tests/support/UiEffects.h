#pragma once
// The package's UI effect layer ("UIEffect": the manager with its anchor, effect camera
// and pool) made in a rig's engine, as the client's universe makes it; the effects it
// plays are the package's.
#include <stdexcept>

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

}  // namespace testing_support
