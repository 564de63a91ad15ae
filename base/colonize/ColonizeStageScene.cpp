/*
 * Copies the scene pieces that a template filled in to the static fields of ColonizeStageBehaviour
 * when the stage object wakes, and empties those fields again when the object they point to is
 * destroyed.
 */
#include "base/colonize/ColonizeStageScene.h"

#include "base/colonize/ColonizeStageBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/template/TemplateRegistry.h"

void ColonizeStageScene::Register() {
  using plat::ui::TemplateRegistry;
  // A repeated call ends here, so the component type is registered once.
  if (TemplateRegistry::Has("ColonizeStageScene")) return;
  TemplateRegistry::Register<ColonizeStageScene>("ColonizeStageScene", [](ColonizeStageScene& s, plat::ui::FieldReader& f) {
    f.read("colonizeShipAnchors", s.colonizeShipAnchors);
    f.read("stageRoot", s.stageRoot);
    f.read("selfAnchor", s.selfAnchor);
    f.read("camera1", s.camera1);
  });
}

void ColonizeStageScene::Awake() {
  using Stage = ColonizeStageBehaviour;
  Stage::stageObject = &gameObject();
  Stage::colonizeShipAnchors = colonizeShipAnchors;
  Stage::stageRoot = stageRoot;
  Stage::m_selfAnchor = selfAnchor;
  Stage::camera1 = camera1;
  Stage::m_light = gameObject().FindChild("Camera1/Spotlight");
  if (plat::GameObject* anchor = selfAnchor.get()) anchor->SetActive(false);
}

void ColonizeStageScene::OnDestroy() {
  using Stage = ColonizeStageBehaviour;
  // Another stage object may have woken in the meantime and put its own pieces in the static
  // fields; clearing them then would leave that stage without its parts.
  if (Stage::stageObject.get() != &gameObject()) return;
  Stage::stageObject = {};
  Stage::colonizeShipAnchors.clear();
  Stage::stageRoot = {};
  Stage::m_selfAnchor = {};
  Stage::camera1 = {};
  Stage::m_light = {};
}
