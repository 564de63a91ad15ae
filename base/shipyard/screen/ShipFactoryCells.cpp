/*
 * Fills the bound properties of two kinds of list cell from game rows: a queue slot from a
 * pipeline entry, a ship cell from its ship row. The constructors register the properties by name,
 * and later refreshes only set their values. The ship cell also drives the tween on its count
 * label: ItemObjectInit has to find that tween before PlayCount can move anything.
 */
#include "base/shipyard/screen/ShipFactoryCells.h"

#include "base/shipyard/ShipFactoryManager.h"
#include "base/shipyard/screen/ShipyardTexts.h"
#include "core/Messenger.h"
#include "core/tables/rows/Units.h"
#include "platform/ui/tween/Tweener.h"

ShipBuildButton::ShipBuildButton() {
  registerProperty("BuildCount", BuildCountProperty);
  registerProperty("Shipicon", ShipiconProperty);
  registerProperty("IsEmpty", IsEmptyProperty);
}

void ShipBuildButton::Reset() {
  IsEmptyProperty.set(true);
  BuildCountProperty.set(0);
  m_shipType = 0;
}

void ShipBuildButton::Refresh(const PipelineData& entry) {
  if (entry.m_buildCount < 1) {
    Reset();
    return;
  }
  // The icon is looked up only when the type changes, so a slot whose count merely falls skips the
  // search. Reset zeroes the type, so a slot refilled with the same type looks it up again.
  if (entry.m_type != m_shipType) {
    m_shipType = entry.m_type;
    const ShipFactoryManager* manager = ShipFactoryManager::Find();
    if (manager) {
      auto it = manager->Ships()->find(m_shipType);
      if (it != manager->Ships()->end() && it->second) ShipiconProperty.set(it->second->buildIconPath());
    }
  }
  IsEmptyProperty.set(false);
  BuildCountProperty.set(entry.m_buildCount);
}

ShipButton::ShipButton(std::shared_ptr<Ship> ship) {
  registerProperty("IsLock", IsLockProperty);
  registerProperty("Toggle", ToggleProperty);
  registerProperty("ShipCount", ShipCountProperty);
  registerProperty("Pop", PopProperty);
  registerProperty("SelectShipCost", SelectShipCostProperty);
  registerProperty("ShipIcon", ShipIconProperty);
  registerProperty("UpCondition", UpConditionProperty);
  registerCommand("buildShip", [this] { buildShip(); });
  RefreshShip(std::move(ship));
}

void ShipButton::RefreshShip(std::shared_ptr<Ship> ship) {
  m_ship = std::move(ship);
  // A null ship is stored, but the shown values and ShipType stay as they were.
  if (!m_ship) return;
  const Ship& s = *m_ship;
  IsLockProperty.set(s.isLocked);
  ShipType = s.type;
  ShipNeedMetal = s.NeedMetal();
  const std::string icon = s.buildIconPath();
  ShipIconProperty.set(icon.empty() ? "m_ship_05" : icon);
  UpConditionProperty.set(
      ShipyardArgText(s.produceType == 1 ? "Small_Not_Produce_Ship" : "Heavy_Not_Produce_Ship", s.needLevel));
  SelectShipCostProperty.set(ShipNeedMetal);
  ShipCountProperty.set(s.isLocked ? 0 : s.Count());
  PopProperty.set(s.needPop);
}

void ShipButton::buildShip() { Messenger::Broadcast(EGameEvent::E_Select_Factory_Ship); }

void ShipButton::ItemObjectInit(plat::GameObject& object) {
  ItemContext::ItemObjectInit(object);
  plat::GameObject* label = object.FindChild("shipCount");
  countLabel = plat::Ref<plat::GameObject>(label);
  plat::ui::Tweener* tween = label ? label->GetComponent<plat::ui::Tweener>() : nullptr;
  countTween_ = plat::Ref<plat::ui::Tweener>(tween);
  if (!tween) return;
  countFinished_ = tween->onFinished.connect([this] {
    if (!isPlay) return;
    // Cleared before the reverse run starts, so that if the run back also ends in this signal, it
    // does not start another one.
    isPlay = false;
    if (plat::ui::Tweener* t = countTween_.get()) t->PlayReverse();
  });
}

void ShipButton::PlayCount() {
  isPlay = true;
  if (plat::ui::Tweener* t = countTween_.get()) t->PlayForward();
}
