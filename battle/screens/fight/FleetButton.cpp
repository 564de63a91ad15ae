#include "battle/screens/fight/FleetButton.h"

BuffItem::BuffItem(const std::string& icon) {
  registerProperty("Icon", IconProperty);
  Refresh(icon);
}

void BuffItem::Refresh(const std::string& icon) { IconProperty.set(icon); }

FleetButton::FleetButton(std::shared_ptr<BattleFormationView> formation) : m_fleet(std::move(formation)) {}

void FleetButton::IsMasterMode(bool value) { IsMasterModeProperty.set(value); }
void FleetButton::FleetCount(std::int32_t value) { FleetCountProperty.set(value); }
void FleetButton::SetReadyBattle(bool) {}
void FleetButton::setState(bool) {}
void FleetButton::ReleaseBlueMap() {}
void FleetButton::PlayTween() {}
void FleetButton::RefreshBuff() {}
