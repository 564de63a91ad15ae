/*
 * Fills a deployment cell from one turret, sends its button to a sale or an uninstall, and turns a
 * drag into a message of two numbers. Refresh stores the turret first and derives the texts, the
 * running upgrade and the sort keys from it; the commands then act on that stored state. The drag
 * component hides the cell and stops the orbit camera at the start, frees the camera on release
 * and shows the cell again at the end.
 */
#include "base/turrets/deploy/TurretDragButton.h"

#include <algorithm>

#include "base/turrets/DefenceNotices.h"
#include "base/turrets/TurretManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "scene/camera/TBOrbit.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UiCamera.h"
#include "player/Player.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "player/map/Slg.h"
#include "ui/services/widgets/SortSid.h"
#include "ui/shell/UITopManager.h"

using plat::ui::Localization;

namespace {

// Idle means that this very object is in the manager's FortList: pointers are compared, so a copy
// with the same uid is not idle. No manager or no turret counts as not idle.
bool idle(const std::shared_ptr<Fort>& turret) {
  TurretManager* m = TurretManager::Find();
  if (!m || !turret) return false;
  const auto& list = m->FortList();
  return std::find(list.begin(), list.end(), turret) != list.end();
}

void warn(const std::string& key) { WarnKey(key); }

}  // namespace

TurretDragButton::TurretDragButton(const std::shared_ptr<Fort>& turret, bool drag) {
  registerProperty("Name", NameProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("Energy", EnergyProperty);
  registerProperty("TurretIcon", TurretIconProperty);
  registerProperty("ShowMax", ShowMaxProperty);
  registerProperty("CanDestroy", CanDestroyProperty);
  registerProperty("RemainTime_Turret", RemainTime_TurretProperty);
  registerCommand("StateClick", [this] { StateClick(); });
  registerCommand("EnterDetail", [this] { EnterDetail(); });
  // This runs before any shared_ptr owns the cell, so nothing Refresh calls may use
  // shared_from_this.
  Refresh(turret, drag);
}

// uid is set before the upgrade lookup, and unit, m_sid and canDrag before applyObject reads them.
// Without a turret the upgrade is none and ShowMax false, while name, level, energy and icon keep
// their last values.
void TurretDragButton::Refresh(const std::shared_ptr<Fort>& turret, bool drag) {
  canDrag = drag;
  unit = turret;
  uid = turret ? turret->uid : 0;
  m_sid = turret ? turret->sid : 0;
  if (turret) {
    NameProperty.set(Localization::Get(turret->name));
    CanDestroyProperty.set(Localization::Get(idle(turret) ? "Destroy" : "TurretFactory_uninstall"));
    LevelProperty.set(Localization::Get("LV") + std::to_string(turret->level));
    EnergyProperty.set(turret->needPop);
    TurretIconProperty.set(turret->buildIconPath());
  }
  InUpdate(false);
  UpEvent(turret ? TurretUnitKind::Upgrade(uid) : nullptr);
  applyObject();
  ShowMaxProperty.set(turret && turret->IsMax());
}

void TurretDragButton::ItemObjectInit(plat::GameObject& object) {
  TurretStorageButton::ItemObjectInit(object);
  applyObject();
}

// The object's sort keys and drag permission; nothing until the cell has its object.
void TurretDragButton::applyObject() {
  plat::GameObject* object = itemObject.get();
  if (!object) return;
  auto* keys = object->GetComponent<SortSid>();
  if (!keys) keys = &object->AddComponent<SortSid>();
  keys->m_sid = m_sid;
  keys->m_sortId = unit ? unit->sortId : 0;
  if (auto* drag = object->GetComponent<TurretDragItem>()) drag->setEnabled(canDrag);
}

void TurretDragButton::UpdateTime() {
  if (!UpEvent()) return;
  RemainTime_TurretProperty.set(Player::getRemainTime(static_cast<std::int32_t>(UpEvent()->RemainTime())));
}

// A running upgrade blocks the button. Idle is tested before the 3V3 mode, so that mode bars only
// taking out an installed turret, which goes by its index and not its uid.
void TurretDragButton::StateClick() {
  if (UpEvent()) return;
  if (idle(unit)) {
    Remove();
    return;
  }
  if (Slg::instance().In3V3()) {
    warn("can_not_update_colonize_in_melee_slg");
    return;
  }
  if (TurretManager* m = TurretManager::Find(); m && unit) m->UnInstallTurret(unit->index);
}

void TurretDragButton::EnterDetail() {
  if (Slg::instance().InSlg()) {
    warn("Jump_tips");
    return;
  }
  // shared_from_this needs the cell to be held by a shared_ptr already. The message goes out
  // before the pop-up opens, and an empty openUpgrade would throw if called.
  auto self = shared_from_this();
  Messenger::Broadcast(EGameEvent::E_OpenUpgradeDetail_Turret, self);
  if (openUpgrade) {
    openUpgrade(self, kTurretKind);
  } else {
    plat::log::warning("turret deployment: no upgrade pop-up installed");
  }
}

void TurretDragButton::Remove() {
  if (InUpdate()) return;
  // The dialog holds the cell weakly: an answer after the cell is gone sells nothing, and an open
  // dialog doesn't keep the cell alive.
  std::weak_ptr<TurretDragButton> weak = weak_from_this();
  Corvane::UI::UITopManager::popDialog("remove_turret", {}, [weak] {
    if (auto cell = weak.lock()) cell->Sell();
  }, false, false, "", "");
}

void TurretDragButton::Sell() { TurretUnitKind::Sell(uid); }

// ---- drag ----

namespace {

TBOrbit* dragOrbit() { return TBOrbit::mainOrbit.get(); }

}  // namespace

void TurretDragItem::Start() {
  if (plat::GameObject* icon = dragIcon.get()) originPos = icon->transform().localPosition();
}

void TurretDragItem::RemapReferences(const plat::CloneMap& map) {
  // A clone's copied references still name the original's objects; without this, dragging the
  // clone would hide the original's root.
  map.Remap(uiroot);
  map.Remap(dragIcon);
}

bool TurretDragItem::StartDragging() {
  interactable = true;
  return DragDropItem::StartDragging();
}

void TurretDragItem::OnDragDropStart() {
  if (TBOrbit* o = dragOrbit()) o->allowMotion = false;
  if (plat::GameObject* root = uiroot.get()) root->SetActive(false);
  if (plat::GameObject* icon = dragIcon.get()) {
    plat::ui::UiCamera* camera = plat::ui::UiCamera::FindCameraFor(gameObject());
    const plat::Vector2 touch = plat::ui::UiCamera::lastTouchPosition();
    if (camera) icon->transform().setPosition(camera->ScreenToWorldPoint({touch.x, touch.y, 0.0f}));
  }
  DragDropItem::OnDragDropStart();
}

void TurretDragItem::OnDragDropRelease(plat::GameObject* surface) {
  if (TBOrbit* o = dragOrbit()) o->allowMotion = true;
  if (surface && surface->GetComponent<plat::ui::DragDropContainer>()) {
    // The object names carry the numbers: cell "3" dropped on marker "5" broadcasts (3, 5), while
    // a marker named "slot5" sends nothing.
    const auto cell = plat::text::TryParse<std::int32_t>(gameObject().name());
    const auto slot = plat::text::TryParse<std::int32_t>(surface->name());
    if (cell && slot) Messenger::Broadcast(EGameEvent::E_OnDragAndReleaseTurret, *cell, *slot);
  }
  // The base is given no surface even over a container, so a drop is only reported and the cell
  // isn't handed over to it.
  DragDropItem::OnDragDropRelease(nullptr);
}

void TurretDragItem::OnDragDropEnd() {
  if (plat::GameObject* root = uiroot.get()) root->SetActive(true);
  if (plat::GameObject* icon = dragIcon.get()) icon->transform().setLocalPosition(originPos);
  DragDropItem::OnDragDropEnd();
}

CORVANE_HOOK_SLOT("TurretDragButton", openUpgrade, TurretDragButton::openUpgrade);
