/*
 * Keeps the state of a weapon slot and mirrors it into properties and widgets. The base class
 * handles icon, lock and count; AmmoUseButton adds selection, charge and cool-down. ItemObjectInit
 * collects the widgets, which may be missing, so later updates test each Ref. A cool-down begins
 * with SetCDTime and advances only when DecreaseCount is called with the elapsed seconds.
 */
#include "battle/screens/fight/AmmoUseButton.h"

#include <fmt/format.h>

#include "battle/screens/ready/AmmoSelectPanel.h"
#include "core/boot/CommonSetting.h"
#include "core/tables/rows/Combat.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"

// ---- AmmoBattleButton ------------------------------------------------------------------

AmmoBattleButton::AmmoBattleButton(std::shared_ptr<Ammo> ammo, const plat::Vector3& pos) : m_pos(pos) {
  registerProperty("Icon", IconProperty);
  registerProperty("IsLock", IsLockProperty);
  registerProperty("Count", CountProperty);
  // Named with its class because an override in a derived class cannot run while the base is being
  // built.
  AmmoBattleButton::Refresh(ammo);
}

void AmmoBattleButton::ItemObjectInit(plat::GameObject& object) {
  ItemContext::ItemObjectInit(object);
  object.transform().setLocalPosition(m_pos);
}

void AmmoBattleButton::Refresh(const std::shared_ptr<Ammo>& ammo) {
  m_ammo = ammo;
  IsLockProperty.set(false);
  if (!ammo) return;
  IconProperty.set(AmmoIcon(*ammo));
  CountProperty.set(ammo->CurCarryCount());
}

void AmmoBattleButton::Lock() { IsLockProperty.set(true); }
void AmmoBattleButton::Unlock() { IsLockProperty.set(false); }

// ---- AmmoUseButton ---------------------------------------------------------------------

namespace {

float ammoChargeTime() { return CommonSetting::Tuning().战术武器读条时间; }

template <class T>
plat::Ref<T> ammoWidget(plat::GameObject& root, std::string_view path) {
  plat::GameObject* found = root.FindChild(path);
  T* component = found ? found->GetComponent<T>() : nullptr;
  return component ? plat::Ref<T>(*component) : plat::Ref<T>();
}

}  // namespace

AmmoUseButton::AmmoUseButton(std::shared_ptr<Ammo> ammo, const plat::Vector3& pos)
    : AmmoBattleButton(std::move(ammo), pos) {
  // Two pairs differ only in spelling: totaltime and curTime belong to the charge, totalTime and
  // currentTime to the cool-down.
  totaltime = ammoChargeTime();
  registerProperty("IsEmpty", IsEmptyProperty);
  registerProperty("isCD", isCDProperty);
  registerProperty("Time", TimeProperty);
  registerProperty("BeSelected", BeSelectedProperty);
  IsEmptyProperty.set(true);
  isCDProperty.set(false);
}

void AmmoUseButton::BeSelected(bool value) {
  BeSelectedProperty.set(value);
  fire = value;
}
void AmmoUseButton::RightText(float value) { m_rightText = value > 100.0f ? 100.0f : value; }
void AmmoUseButton::LeftText(float value) { m_leftText = value < 0.0f ? 0.0f : value; }

void AmmoUseButton::ItemObjectInit(plat::GameObject& object) {
  AmmoBattleButton::ItemObjectInit(object);
  // The number must be set before the widget is made, because the name is written only here.
  if (number >= 0) object.setName(std::to_string(number));
  cdMask = ammoWidget<plat::ui::Sprite>(object, "Unlock/CD");
  plat::GameObject* icon = object.FindChild("DragIcon");
  dragIcon = icon ? plat::Ref<plat::GameObject>(*icon) : plat::Ref<plat::GameObject>();
  // Without the icon the animator, labels and charge bar stay unset, while the cool-down mask
  // still works.
  if (!icon) return;
  if (plat::Animator* found = icon->GetComponent<plat::Animator>()) animator = plat::Ref<plat::Animator>(*found);
  left = ammoWidget<plat::ui::Label>(*icon, "10/Left");
  right = ammoWidget<plat::ui::Label>(*icon, "11/Right");
  percent = ammoWidget<plat::ui::Sprite>(*icon, "12");
}

void AmmoUseButton::Refresh(const std::shared_ptr<Ammo>& ammo) {
  isCDProperty.set(false);
  IsEmptyProperty.set(!ammo);
  AmmoBattleButton::Refresh(ammo);
}

void AmmoUseButton::SetEmpty() {
  IsLockProperty.set(false);
  isCDProperty.set(false);
  IsEmptyProperty.set(true);
}

// SetCDTime(8) fills the mask to 1; DecreaseCount(2) then leaves 6 s, a fill of 6 / 8 = 0.75, and
// returns true.
void AmmoUseButton::SetCDTime(float total) {
  if (total <= 0.0f) return;
  currentTime = total;
  totalTime = total;
  isCDProperty.set(true);
  refreshTime();
}

// Returns false both when no cool-down is running and on the call that finishes one; isCD is
// cleared on that finishing call.
bool AmmoUseButton::DecreaseCount(float elapsed) {
  if (currentTime <= 0.0f) return false;
  currentTime -= elapsed;
  refreshTime();
  isCDProperty.set(currentTime > 0.0f);
  return isCDProperty.get();
}

// Leaves a running cool-down untouched.
void AmmoUseButton::ResetCharge() {
  curTime = 0.0f;
  if (plat::ui::Sprite* bar = percent.get()) bar->setFillAmount(0.0f);
}

void AmmoUseButton::refreshTime() {
  // The test on totalTime keeps the division from running with a zero total.
  if (plat::ui::Sprite* mask = cdMask.get()) mask->setFillAmount(totalTime > 0.0f ? currentTime / totalTime : 0.0f);
  TimeProperty.set(fmt::format("{:.2f}{}", currentTime, plat::ui::Localization::Get("second")));
}
