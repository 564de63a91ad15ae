/*
 * Drives the selection marker: finds its parts on wake, moves the blink on each frame, and shows
 * or hides the selection. It works in two modes set by hud, which stays null until the adapter
 * binds an object that has a UISelectUnit. With a HUD the marker refreshes and shows it; without
 * one it broadcasts the selected cell itself. Both modes go through ShowRoot, which writes the
 * coordinates.
 */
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
#include "strategy/map/UISelectUnit.h"

void SelectMapUnit::Awake() {
  if (!render) render = gameObject().GetComponent<plat::Renderer>();
  if (!root) root = gameObject().FindChild("root");
  // Parts assigned beforehand are kept. The label is looked for under root, so root has to be
  // settled first.
  if (!position && root) position = root->GetComponentInChildren<plat::ui::Label>(true);
  plat::GameObject* board = plat::GameObject::Find("map_grid");
  slgGrid = board ? board->GetComponent<SlgGrid>() : nullptr;
  if (!slgGrid) KestrionDebug::LogError("slg grid is null");
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_GET_GRID_INFO,
      Listener<std::int32_t, std::int32_t>(this, "ShowInfo", [this](const std::int32_t& collectNum, const std::int32_t& memberCount) {
        ShowInfo(collectNum, memberCount);
      })));
}

// The listener's lambda holds this, so the subscription must not outlive the marker.
void SelectMapUnit::OnDestroy() { listeners_.clear(); }

void SelectMapUnit::ShowInfo(std::int32_t, std::int32_t) {}

bool SelectMapUnit::OnDUIBind(std::string_view method, DUIAdapter& dui) {
  if (method == "BindUnitUI") {
    BindUnitUI(dui);
  } else if (method == "ChangeScale") {
    ChangeScale(dui);
  } else {
    return false;
  }
  return true;
}

void SelectMapUnit::BindUnitUI(DUIAdapter& dui) {
  adapter = dui;
  dui.IsVisiable(true);
  plat::GameObject* object = dui.uiObj.get();
  if (object) object->SetActive(true);
  dui.offset = plat::Vector3::zero;
  uiobj = object;
  // Stays null when the object has no UISelectUnit, and ShowHud and HideHud then take their branch
  // without a HUD.
  hud = object ? object->GetComponent<UISelectUnit>() : nullptr;
  if (UISelectUnit* shown = hud.get()) {
    shown->selectplane = gameObject();
    shown->SetFollowPos();
  }
}

GridPostion SelectMapUnit::cur() const {
  SlgGrid* board = slgGrid.get();
  // (-1, -1) stands for no board; ShowRoot would then write "[-1,-1]".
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
  // Phase 0.25 (0.5 s in) gives alpha 0.5, phase 0.5 gives 1, and phase 0.75 gives 2 - 1.5 = 0.5
  // on the way down.
  colour.a = phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f;
  material->setColor(colour);
}

void SelectMapUnit::ShowHud() {
  UISelectUnit* shown = hud.get();
  if (!shown) {
    // No HUD on this marker: the selection is still marked and announced.
    if (plat::Renderer* drawn = render.get()) {
      if (std::shared_ptr<plat::Material> material = drawn->material()) material->setColor(red);
    }
    ShowRoot(true);
    const GridPostion cell = cur();
    Messenger::Broadcast(EGameEvent::E_Selected_Plot, cell.m_x, cell.m_y);
    return;
  }
  if (plat::Renderer* drawn = render.get()) {
    if (std::shared_ptr<plat::Material> material = drawn->material()) material->setColor(CheckNegiborGrid());
  }
  shown->SetFollowPos();
  if (plat::GameObject* object = uiobj.get()) object->SetActive(true);
  ShowRoot(true);
}

void SelectMapUnit::HideHud(bool state) {
  if (UISelectUnit* shown = hud.get()) {
    if (shown->Hide(state)) ShowRoot(false);
    return;
  }
  const bool showing = root && root->activeSelf();
  if (state || showing) ShowRoot(false);
}

void SelectMapUnit::ShowRoot(bool ifshow) {
  if (ifshow) {
    // The text is written before the object is switched on, and only when showing, so hiding
    // leaves the old coordinates in the label.
    if (plat::ui::Label* label = position.get()) {
      const GridPostion cell = cur();
      label->text = "[" + std::to_string(cell.m_x) + "," + std::to_string(cell.m_y) + "]";
    }
  }
  if (plat::GameObject* label = root.get()) label->SetActive(ifshow);
}
