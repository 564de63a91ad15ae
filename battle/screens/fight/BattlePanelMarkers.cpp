// The in-battle display's scene markers (the focus-fire marker and the enemy-warning
// markers, placed once per physics step) and the share frame's screenshot.
#include <memory>
#include <string>

#include "battle/screens/fight/BattlePanel.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/anchored/DUIManager.h"

bool BattlePanel::placeOver(plat::GameObject& marker, const plat::GameObject& unit) {
  plat::Camera* world = mainCamera();
  plat::ui::UiCamera* ui = uiCamera();
  if (!world || !ui) return false;
  const plat::Vector3 screen = world->WorldToScreenPoint(unit.transform().position());
  marker.transform().setPosition(ui->ScreenToWorldPoint(screen));
  plat::Vector3 local = marker.transform().localPosition();
  local.z = 0.0f;
  marker.transform().setLocalPosition(local);
  return true;
}

// Pairs whose enemy or marker is gone are dropped; a marker left without its enemy goes
// back to the pool rather than stay on screen where the enemy was last.
void BattlePanel::showEnemyWarning() {
  std::erase_if(enemyTagList, [](const auto& pair) {
    if (pair.first && pair.second) return false;
    if (pair.second) ResourcesLoader::returnObjectByName(kEnemyMarkerTemplate, pair.second);
    return true;
  });
  for (const auto& [enemy, marker] : enemyTagList) placeOver(*marker, *enemy);
}

void BattlePanel::lockPointFireTarget() {
  plat::GameObject* target = pointFireTarget.get();
  plat::GameObject* tag = pointFireTag.get();
  if (target && tag) placeOver(*tag, *target);
}

void BattlePanel::RefreshPointFirePos() {
  showEnemyWarning();
  lockPointFireTarget();
}

void BattlePanel::addEnemyMarker(plat::GameObject& enemy) {
  plat::Ref<plat::GameObject> marker =
      ResourcesLoader::rentObject(kEnemyMarkerTemplate, plat::Vector3::zero, plat::Quaternion::identity);
  if (!marker) return;
  if (DUIManager* dui = DUIManager::Instance()) dui->addNode(DUIManager::UiTag::Battle, *marker);
  placeOver(*marker, enemy);
  enemyTagList.emplace_back(plat::Ref<plat::GameObject>(enemy), marker);
}

void BattlePanel::showScreenshot(std::shared_ptr<const plat::ui::Image> texture) {
  if (plat::GameObject* holder = screenShotTex.get()) {
    if (auto* widget = holder->GetComponent<plat::ui::Texture>()) widget->mainTexture = std::move(texture);
  }
  playShareFrame(false);
}

void BattlePanel::playShareFrame(bool forward) {
  plat::GameObject* frame = screenShootTween.get();
  if (auto* tween = frame ? frame->GetComponent<plat::ui::PlayTween>() : nullptr) tween->Play(forward);
}
