#include "strategy/map/SelectMapUnit.h"

#include <cmath>
#include <string>

#include "core/EGameEvent.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "strategy/map/SlgGrid.h"

void SelectMapUnit::Awake() {
  if (!render) render = gameObject().GetComponent<plat::Renderer>();
  if (!root) root = gameObject().FindChild("root");
  if (!position && root) position = root->GetComponentInChildren<plat::ui::Label>(true);
  plat::GameObject* board = plat::GameObject::Find("map_grid");
  slgGrid = board ? board->GetComponent<SlgGrid>() : nullptr;
  if (!slgGrid) KestrionDebug::LogError("slg grid is null");
}

GridPostion SelectMapUnit::cur() const {
  SlgGrid* board = slgGrid.get();
  return board ? board->GetCell(transform().position()) : GridPostion(-1, -1);
}

void SelectMapUnit::Update() {
  plat::Renderer* shown = render.get();
  if (!shown) return;
  std::shared_ptr<plat::Material> material = shown->material();
  if (!material) return;
  // A triangle wave between 0 and 1 over the period, the colour kept.
  const float phase = std::fmod(engine().time().time(), kBlinkPeriod) / kBlinkPeriod;
  plat::Color colour = material->color().value_or(red);
  colour.a = phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f;
  material->setColor(colour);
}

void SelectMapUnit::ShowHud() {
  if (plat::Renderer* shown = render.get()) {
    if (std::shared_ptr<plat::Material> material = shown->material()) material->setColor(red);
  }
  ShowRoot(true);
  const GridPostion cell = cur();
  Messenger::Broadcast(EGameEvent::E_Selected_Plot, cell.m_x, cell.m_y);
}

void SelectMapUnit::HideHud(bool state) {
  const bool showing = root && root->activeSelf();
  if (state || showing) ShowRoot(false);
}

void SelectMapUnit::ShowRoot(bool ifshow) {
  if (ifshow) {
    if (plat::ui::Label* label = position.get()) {
      const GridPostion cell = cur();
      label->text = "[" + std::to_string(cell.m_x) + "," + std::to_string(cell.m_y) + "]";
    }
  }
  if (plat::GameObject* label = root.get()) label->SetActive(ifshow);
}
