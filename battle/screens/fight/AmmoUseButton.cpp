#include "battle/screens/fight/AmmoUseButton.h"

#include "core/tables/rows/Combat.h"

AmmoBattleButton::AmmoBattleButton(std::shared_ptr<Ammo> ammo, const plat::Vector3& pos)
    : m_ammo(std::move(ammo)), m_pos(pos) {}

void AmmoBattleButton::ItemObjectInit(plat::GameObject& object) { ItemContext::ItemObjectInit(object); }
void AmmoBattleButton::Refresh(const std::shared_ptr<Ammo>& ammo) { m_ammo = ammo; }
void AmmoBattleButton::Lock() { IsLockProperty.set(true); }
void AmmoBattleButton::Unlock() { IsLockProperty.set(false); }

AmmoUseButton::AmmoUseButton(std::shared_ptr<Ammo> ammo, const plat::Vector3& pos) : AmmoBattleButton(std::move(ammo), pos) {}

void AmmoUseButton::BeSelected(bool value) {
  BeSelectedProperty.set(value);
  fire = value;
}
void AmmoUseButton::RightText(float value) { m_rightText = value > 100.0f ? 100.0f : value; }
void AmmoUseButton::LeftText(float value) { m_leftText = value < 0.0f ? 0.0f : value; }
void AmmoUseButton::ItemObjectInit(plat::GameObject& object) { AmmoBattleButton::ItemObjectInit(object); }
void AmmoUseButton::Refresh(const std::shared_ptr<Ammo>& ammo) { AmmoBattleButton::Refresh(ammo); }
void AmmoUseButton::SetEmpty() {}
void AmmoUseButton::SetCDTime(float) {}
bool AmmoUseButton::DecreaseCount(float) { return false; }
