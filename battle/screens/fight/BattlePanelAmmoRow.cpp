// The weapon row of the in-battle display: its model operations, the view's per-step
// charge and the cool-down routine.
#include "battle/screens/fight/AmmoUseButton.h"
#include "battle/screens/fight/BattlePanel.h"
#include "battle/screens/fight/BattlePanel_Model.h"

void BattlePanel_Model::attachAmmoRow() {}
void BattlePanel_Model::LastAmmoSelected(const std::shared_ptr<AmmoUseButton>& value) { m_lastAmmoSelected = value; }
void BattlePanel_Model::RefreshAmmos() {}
void BattlePanel_Model::OnSelectAmmos() {}
void BattlePanel_Model::SetAmmosByIndex(int) {}
bool BattlePanel_Model::CountCD(float) { return false; }
void BattlePanel_Model::OnDragAndReleaseAmmo(int) {}
void BattlePanel_Model::AMMO_USE_RSP(float, float, std::int8_t) {}
void BattlePanel_Model::AMMO_USE_Err_RSP(std::int8_t, std::int32_t) {}
void BattlePanel_Model::Automatic_TacticalWeapon(int, const plat::Vector3&) {}

void BattlePanel::chargeArmedAmmo() {}
void BattlePanel::ShotAmmo() {}
void BattlePanel::Start_AmmoCDCountDown() {}
void BattlePanel::Stop_AmmoCDCountDown() {}
