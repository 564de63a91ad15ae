/*
 * Fills the bound properties behind the weapon rows and the queue slots from ammo rows and
 * pipeline entries. A row's data and its widget object arrive separately, so SetSid runs from both
 * RefreshAmmo and ItemObjectInit and marks the object once both are there. PlayCount and
 * OnFinished share isPlay, which lets one pop run forward and then back a single time.
 */
#include "base/weaponfactory/AmmoCells.h"

#include <fmt/format.h>

#include "battle/ammo/AmmoManager.h"

#include "platform/core/GameObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/tween/Tweener.h"
#include "ui/services/widgets/SortSid.h"

std::string AmmoIcon(const std::string& buildIconPath) { return buildIconPath.empty() ? "Icon_ammo_02" : buildIconPath; }

std::string WeaponFactoryLimitTip(std::int32_t needLevel) {
  const std::string pattern = plat::ui::Localization::Get("WeaponFactory_limit_tip");
  // A translation whose placeholders do not fit is shown unformatted, so the exception does not
  // leave the cell's refresh.
  try {
    return plat::text::Format(pattern, needLevel);
  } catch (const plat::text::FormatError&) {
    return pattern;
  }
}

std::string AmmoLevelText(std::int32_t level) { return fmt::format("{0}{1}", plat::ui::Localization::Get("LV"), level); }

AmmoButton::AmmoButton(std::shared_ptr<Ammo> ammo) {
  registerProperty("IsCrystal", IsCrystalProperty);
  registerProperty("IsLock", IsLockProperty);
  registerProperty("Count", CountProperty);
  registerProperty("Metal", MetalProperty);
  registerProperty("Crystal", CrystalProperty);
  registerProperty("Tip", TipProperty);
  RefreshAmmo(std::move(ammo));
}

void AmmoButton::RefreshAmmo(std::shared_ptr<Ammo> ammo) {
  m_Ammo = std::move(ammo);
  // With a null row the properties keep their last values.
  if (!m_Ammo) return;
  const Ammo& row = *m_Ammo;
  const bool locked = AmmoManager::isLocked(row);
  IsLockProperty.set(locked);
  AmmoType = row.type;
  Icon(AmmoIcon(row.buildIconPath));
  if (locked) TipProperty.set(WeaponFactoryLimitTip(row.needLevel));
  MetalProperty.set(std::to_string(row.useMetal));
  CrystalProperty.set(std::to_string(row.useCrystal));
  IsCrystalProperty.set(row.useCrystal > 0);
  CountProperty.set(locked ? 0 : row.Count);
  SetSid();
}

void AmmoButton::SetSid() {
  plat::GameObject* object = itemObject.get();
  if (!object || !m_Ammo) return;
  SortSid* marker = object->GetComponent<SortSid>();
  if (!marker) marker = &object->AddComponent<SortSid>();
  marker->m_sid = m_Ammo->sid;
}

void AmmoButton::ItemObjectInit(plat::GameObject& object) {
  StorageButton::ItemObjectInit(object);
  plat::GameObject* count = object.FindChild("Root/Count");
  pos = plat::Ref<plat::GameObject>(count);
  Tweenscale = plat::Ref<plat::ui::Tweener>(count ? count->GetComponent<plat::ui::Tweener>() : nullptr);
  // Emptied before connecting, so that no subscription to a former widget's tween remains when the
  // new object has none.
  tweenEnd_ = {};
  if (plat::ui::Tweener* tween = Tweenscale.get()) tweenEnd_ = tween->onFinished.connect([this] { OnFinished(); });
  SetSid();
}

void AmmoButton::OnFinished() {
  if (!isPlay) return;
  // Cleared before the reverse run, so a finish signal from that run stops at the check above.
  isPlay = false;
  if (plat::ui::Tweener* tween = Tweenscale.get()) tween->PlayReverse();
}

void AmmoButton::PlayCount() {
  isPlay = true;
  if (plat::ui::Tweener* tween = Tweenscale.get()) tween->PlayForward();
}

AmmoBuildButton::AmmoBuildButton() {
  registerProperty("BuildCount", BuildCountProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("IsEmpty", IsEmptyProperty);
  Reset();
}

void AmmoBuildButton::Refresh(const PipelineData& entry) {
  // Reset sets the type to 0, so a weapon coming back to an emptied slot has its icon looked up
  // again; a type missing from AmmoManager::ammos keeps the former icon.
  if (entry.m_type != m_AmmoType) {
    m_AmmoType = entry.m_type;
    if (const auto* owned = AmmoManager::ammos.find(m_AmmoType); owned && *owned) IconProperty.set(AmmoIcon((*owned)->buildIconPath));
  }
  IsEmptyProperty.set(false);
  BuildCountProperty.set(entry.m_buildCount);
  // Last, because it overrides the lines above: a count of 0 ends as empty with type 0.
  if (entry.m_buildCount < 1) Reset();
}

void AmmoBuildButton::Reset() {
  IsEmptyProperty.set(true);
  BuildCountProperty.set(0);
  m_AmmoType = 0;
}
