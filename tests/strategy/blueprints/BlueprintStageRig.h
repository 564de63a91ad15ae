#pragma once
// The blueprint stage from its template "SceneObj/blueprint" under a turned parent, a
// panel manager whose current tag the test sets, and a UI effect manager whose shown
// effects the test reads. Effect templates are particle objects written in code.
#include <deque>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "strategy/blueprints/BlueprintBehaviour.h"
#include "strategy/blueprints/BlueprintScreens.h"
#include "tests/support/ProbeView.h"
#include "tests/support/UiEffects.h"
#include "tests/support/UiRig.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/effects/UIEffectManager.h"

namespace blueprint_tests {

class BlueprintStageRig : public testing_support::UiRig {
 public:
  // Panels named in probePanels are stood in for by a Probe_View (ProbeView.h).
  explicit BlueprintStageRig(const std::vector<std::string>& probePanels = {}) {
    RegisterBlueprintScreens();
    if (!probePanels.empty() && !plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const std::string& panel : probePanels) addProbePanel(panel, "Probe_View");
    start();
    makeManager();
    effects = &testing_support::installEffects(*this);
  }

  // The stage made as the scene loader makes it: instantiated, then hidden.
  BlueprintBehaviour& loadStage() {
    parent = &h.engine().CreateObject("Parked");
    parent->transform().setLocalRotation(plat::Quaternion::Euler(25.0f, 40.0f, 0.0f));
    plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance("SceneObj/blueprint", plat::Ref<plat::GameObject>(parent));
    made->SetActive(false);
    stage = made->GetComponent<BlueprintBehaviour>();
    return *stage;
  }

  void showBlueMap(bool current) { manager->currentTag = current ? Corvane::UI::UiTag::BlueMap : Corvane::UI::UiTag::None; }

  // Names of the temporary (or permanent) effects shown so far and not ended.
  std::vector<std::string> shown(bool permanent = false) const {
    std::vector<std::string> names;
    for (const auto& unit : permanent ? effects->permenantEffects : effects->temporaryEffects) names.push_back(unit->obj->name());
    return names;
  }

  // Counts the broadcasts of an event without arguments.
  int& count(EGameEvent event) {
    int& n = counts_.emplace_back(0);
    subscriptions_.emplace_back(Messenger::AddListener(event, Listener<>(&n, "count", [&n] { ++n; })));
    return n;
  }

  plat::GameObject* parent = nullptr;
  BlueprintBehaviour* stage = nullptr;
  UIEffectManager* effects = nullptr;

 private:
  std::deque<int> counts_;
  std::vector<Messenger::Subscription> subscriptions_;
};

}  // namespace blueprint_tests
