#pragma once
// The UI effect manager under a rig's UI root, as the shell has it, with effect
// templates of the names a test plays (a particle system each).
#include <initializer_list>

#include "platform/core/GameObject.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/UiRig.h"
#include "ui/services/effects/UIEffectManager.h"

namespace testing_support {

inline void addEffectTemplates(UiRig& rig, std::initializer_list<const char*> names) {
  for (const char* name : names) rig.addTemplate(name, plat::ui::TemplateBuilder(name).component("ParticleSystem"));
}

inline UIEffectManager& installEffects(UiRig& rig) {
  plat::GameObject& root = rig.h.engine().CreateObject("UIEffect", &rig.ui.root());
  root.SetActive(false);
  rig.h.engine().CreateObject("EffectAnchor", &root);
  rig.h.engine().CreateObject("Pool", &root);
  rig.h.engine().CreateObject("Camera", &root).AddComponent<plat::ui::UiCamera>();
  UIEffectManager& effects = root.AddComponent<UIEffectManager>();
  root.SetActive(true);
  return effects;
}

}  // namespace testing_support
