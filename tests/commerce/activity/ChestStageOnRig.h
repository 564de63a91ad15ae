#pragma once
// A chest stage made on a rig's engine for the activity pop-ups (chest templates
// written here: a rigid body and the chest component, no art), parked at
// (0, 1000, 0) with its end point, anchor and pool, on the 0.02 s physics step;
// the landing and the opening played by fixed steps and the fake clock.
#include <string>
#include <vector>

#include "commerce/chest/ChestStageBehavior.h"
#include "platform/phys/Rigidbody.h"
#include "platform/ui/Viewport.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/UiRig.h"

namespace activity_tests {

class ChestStageOnRig {
 public:
  explicit ChestStageOnRig(testing_support::UiRig& rig) : rig_(rig) {}

  // The stage with the named chests.
  ChestStageBehavior& add(const std::vector<std::string>& chests) {
    if (!plat::ui::TemplateRegistry::Has("Rigidbody")) plat::ui::TemplateRegistry::Register<plat::phys::Rigidbody>("Rigidbody");
    using plat::ui::TemplateBuilder;
    // The package's chest where it has one; a chest it lacks is written here.
    for (const std::string& name : chests) {
      if (testing_support::PackageHoldsTemplate(name)) continue;
      rig_.addTemplate(name, TemplateBuilder(name).component("Rigidbody").component("ChestBehavior", {{"index", 1}}));
    }
    plat::GameObject& root = rig_.h.engine().CreateObject("ChestStage");
    root.transform().setLocalPosition({0.0f, 1000.0f, 0.0f});
    for (const char* part : {"EndPoint", "Anchor", "Pool"}) rig_.h.engine().CreateObject(part, &root);
    rig_.h.engine().CreateObject("Camera", &root).AddComponent<plat::ui::Viewport>();
    stage = &root.AddComponent<ChestStageBehavior>();
    rig_.h.setFrameSeconds(0.02f);
    return *stage;
  }
  // Steps until the falling chest has landed (a cap of 400 steps).
  void land() {
    for (int n = 0; n < 400 && stage && !(stage->isDroping && !stage->isShowing); ++n) rig_.h.fixedSteps(1);
  }
  // Lands the chest, waits for its landing step and the opening, ends the opening.
  void landAndOpen() {
    land();
    rig_.advance(0.8f);
    endOpening();
  }
  void endOpening() {
    if (ChestBehavior* chest = stage ? stage->curModel.get() : nullptr) chest->gameObject().SendMessage("OnOpened");
  }
  // Lets the stage go (before the rig's engine stops).
  static void release() {
    if (ChestStageBehavior* s = ChestStageBehavior::Instance()) s->Release();
  }

  ChestStageBehavior* stage = nullptr;

 private:
  testing_support::UiRig& rig_;
};

}  // namespace activity_tests
