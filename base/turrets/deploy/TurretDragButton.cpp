#include "base/turrets/deploy/TurretDragButton.h"

#include <algorithm>

#include "base/turrets/DefenceNotices.h"
#include "base/turrets/TurretManager.h"
#include "base/turrets/upgrade/TurretOrGuardCell.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "hub/camera/TBOrbit.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UiCamera.h"
#include "player/Player.h"
#include "strategy/colonize/ColonizeShipBehaviour.h"
#include "strategy/map/Slg.h"
#include "ui/services/widgets/Animations.h"
#include "ui/services/widgets/SortSid.h"
#include "ui/shell/UITopManager.h"

using plat::ui::Localization;

namespace {

bool idle(const std::shared_ptr<Fort>& turret) {
  TurretManager* m = TurretManager::Find();
  if (!m || !turret) return false;
  const auto& list = m->FortList();
  return std::find(list.begin(), list.end(), turret) != list.end();
}

void warn(const std::string& key) { WarnKey(key); }

}  // namespace

TurretDragButton::TurretDragButton(const std::shared_ptr<Fort>& turret, bool drag) {
  registerProperty("Toggle", ToggleProperty);
  registerProperty("InUpdate", InUpdateProperty);
  registerProperty("TurretState", TurretStateProperty);
  registerProperty("Name", NameProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("Energy", EnergyProperty);
  registerProperty("TurretIcon", TurretIconProperty);
  registerProperty("ShowMax", ShowMaxProperty);
  registerProperty("CanDestroy", CanDestroyProperty);
  registerProperty("RemainTime_Turret", RemainTime_TurretProperty);
  registerCommand("StateClick", [this] { StateClick(); });
  registerCommand("EnterDetail", [this] { EnterDetail(); });
  Refresh(turret, drag);
}

void TurretDragButton::UpEvent(std::shared_ptr<TurretUpgradeEvent> event) {
  upEvent_ = std::move(event);
  InUpdateProperty.set(upEvent_ != nullptr);
  TurretStateProperty.set(1);
  applyObject();
}

void TurretDragButton::UpgradeCancel() {
  const std::int32_t jobUid = upEvent_ ? upEvent_->Uid() : uid;
  UpEvent(nullptr);
  if (TurretManager* m = TurretManager::Find()) m->RemoveTurretUpgradeEvent(jobUid);
}

void TurretDragButton::Refresh(const std::shared_ptr<Fort>& turret, bool drag) {
  canDrag = drag;
  m_turret = turret;
  uid = turret ? turret->uid : 0;
  m_sid = turret ? turret->sid : 0;
  if (turret) {
    NameProperty.set(Localization::Get(turret->name));
    CanDestroyProperty.set(Localization::Get(idle(turret) ? "Destroy" : "TurretFactory_uninstall"));
    LevelProperty.set(Localization::Get("LV") + std::to_string(turret->level));
    EnergyProperty.set(turret->needPop);
    TurretIconProperty.set(turret->buildIconPath());
  }
  InUpdateProperty.set(false);
  TurretManager* m = TurretManager::Find();
  UpEvent(m && turret ? m->GetTurretUpgradeEvent(uid) : nullptr);
  ShowMaxProperty.set(turret && turret->IsMax());
}

void TurretDragButton::ItemObjectInit(plat::GameObject& object) {
  ItemContext::ItemObjectInit(object);
  applyObject();
}

// The object's upgrade animation, sort keys and drag permission; nothing until the
// cell has its object.
void TurretDragButton::applyObject() {
  plat::GameObject* object = itemObject.get();
  if (!object) return;
  if (plat::GameObject* anim = object->FindChild("Root/InWorking/Upgrading")) {
    if (auto* sprite = anim->GetComponent<PLEXOSpriteAnimate>()) {
      sprite->setEnabled(InUpdate());
      sprite->SetPlay(InUpdate(), InUpdate());
    }
  }
  auto* keys = object->GetComponent<SortSid>();
  if (!keys) keys = &object->AddComponent<SortSid>();
  keys->m_sid = m_sid;
  keys->m_sortId = m_turret ? m_turret->sortId : 0;
  if (auto* drag = object->GetComponent<TurretDragItem>()) drag->setEnabled(canDrag);
}

void TurretDragButton::UpdateTime() {
  if (!upEvent_) return;
  RemainTime_TurretProperty.set(Player::getRemainTime(static_cast<std::int32_t>(upEvent_->RemainTime())));
}

void TurretDragButton::StateClick() {
  if (upEvent_) return;
  if (idle(m_turret)) {
    Remove();
    return;
  }
  if (Slg::instance().In3V3()) {
    warn("can_not_update_colonize_in_melee_slg");
    return;
  }
  if (TurretManager* m = TurretManager::Find(); m && m_turret) m->UnInstallTurret(m_turret->index);
}

std::shared_ptr<StorageButton> TurretDragButton::PopupCell() const {
  auto cell = std::make_shared<TurretOrGuardCell>();
  cell->SetTurret(m_turret);
  return cell;
}

void TurretDragButton::EnterDetail() {
  if (Slg::instance().InSlg()) {
    warn("Jump_tips");
    return;
  }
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
  std::weak_ptr<TurretDragButton> weak = weak_from_this();
  Corvane::UI::UITopManager::popDialog("remove_turret", {}, [weak] {
    if (auto cell = weak.lock()) cell->Sell();
  }, false, false, "", "");
}

void TurretDragButton::Sell() {
  if (TurretManager* m = TurretManager::Find()) m->SendSell(uid);
}

// ---- drag ----

namespace {

TBOrbit* dragOrbit() { return TBOrbit::mainOrbit.get(); }

}  // namespace

void TurretDragItem::Start() {
  if (plat::GameObject* icon = dragIcon.get()) originPos = icon->transform().localPosition();
}

void TurretDragItem::RemapReferences(const plat::CloneMap& map) {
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
    const auto cell = plat::text::TryParse<std::int32_t>(gameObject().name());
    const auto slot = plat::text::TryParse<std::int32_t>(surface->name());
    if (cell && slot) Messenger::Broadcast(EGameEvent::E_OnDragAndReleaseTurret, *cell, *slot);
  }
  DragDropItem::OnDragDropRelease(nullptr);
}

void TurretDragItem::OnDragDropEnd() {
  if (plat::GameObject* root = uiroot.get()) root->SetActive(true);
  if (plat::GameObject* icon = dragIcon.get()) icon->transform().setLocalPosition(originPos);
  DragDropItem::OnDragDropEnd();
}
