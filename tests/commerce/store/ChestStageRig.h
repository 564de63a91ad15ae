#pragma once
// The store screen rig with the package's chest stage "SceneObj/ChestStage" (floor,
// end point, anchor, pool and a viewport; parked at (0, 1000, 0)) and the package's
// chests ("Box_MC", "Box_1", "Box_3", "Box_5") on the 0.02 s physics step; the plays
// of "SE_BoxItem" counted.
#include <stdexcept>
#include <string>

#include "commerce/chest/ChestStageBehavior.h"
#include "core/boot/GameComponent.h"
#include "platform/phys/Rigidbody.h"
#include "tests/commerce/store/StoreScreenRig.h"
#include "tests/support/PackageTemplates.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/AudioAdapter.h"

namespace store_tests {

// Counts the activations of its object: one per play of a sound copy.
class SoundProbe : public plat::Behaviour {
 public:
  static inline int plays = 0;
  void OnEnable() override { ++plays; }
};

class ChestRig : public StoreScreenRig {
 public:
  ChestRig() {
    if (!plat::ui::TemplateRegistry::Has("Rigidbody")) plat::ui::TemplateRegistry::Register<plat::phys::Rigidbody>("Rigidbody");
    if (!plat::ui::TemplateRegistry::Has("SoundProbe")) plat::ui::TemplateRegistry::Register<SoundProbe>("SoundProbe");
    if (!plat::ui::TemplateRegistry::Has("AudioAdapter")) plat::ui::TemplateRegistry::Register<AudioAdapter>("AudioAdapter");
    // The package's sound, with the probe on its object.
    addPackageVariant("SE_BoxItem", [](nlohmann::json& tree) { tree["components"].push_back({{"type", "SoundProbe"}}); });
    SoundProbe::plays = 0;
    GameComponent::m_isFXSoundOpen = true;
    plat::GameObject* root = ResourcesLoader::loadInstance("SceneObj/ChestStage").get();
    if (!root) throw std::runtime_error("no chest stage in the package");
    root->transform().setLocalPosition({0.0f, 1000.0f, 0.0f});
    stage = root->GetComponent<ChestStageBehavior>();
    h.setFrameSeconds(0.02f);  // one physics step a frame
  }
  ~ChestRig() {
    if (ChestStageBehavior* s = ChestStageBehavior::Instance()) s->Release();
    GameComponent::m_isFXSoundOpen = false;
    stop();
  }

  ChestBehavior* chest() { return stage->curModel.get(); }
  // Fixed steps until the stage reports the landing; -1 when it never does within the cap.
  int stepsToLanding(int cap = 400) {
    for (int n = 1; n <= cap; ++n) {
      h.fixedSteps(1);
      if (stage->isDroping && !stage->isShowing) return n;
    }
    return -1;
  }

  ChestStageBehavior* stage = nullptr;
};

}  // namespace store_tests
