#include "battle/screens/fight/BattlePanel_Model.h"

#include "battle/screens/fight/AmmoUseButton.h"
#include "battle/screens/fight/BattlePanel.h"
#include "battle/screens/fight/FleetButton.h"

BattlePanel_Model::BattlePanel_Model(plat::Ref<BattlePanel> view) : m_view(std::move(view)) {
  attachFleetRow();
  attachAmmoRow();
}

BattlePanel_Model::~BattlePanel_Model() = default;

void BattlePanel_Model::ShowMySelf() {}
void BattlePanel_Model::RefreshBattleInfo() {}
void BattlePanel_Model::UnLockCamera() {}
void BattlePanel_Model::RefreshDriveShipUseable() {}
void BattlePanel_Model::InitAutomatic() {}
void BattlePanel_Model::AddListener() {}
void BattlePanel_Model::RemoveListener() {}
void BattlePanel_Model::RefreshPing() {}
void BattlePanel_Model::SwitchShowDefendInfo() {}
void BattlePanel_Model::Focus() {}
void BattlePanel_Model::OpenDriveShip() {}
void BattlePanel_Model::AutomaticCombat() {}
void BattlePanel_Model::AutomaticMaskTipsShip() {}
void BattlePanel_Model::AutomaticMaskTipsAmmo() {}
void BattlePanel_Model::Share() {}
void BattlePanel_Model::CloseShare() {}
void BattlePanel_Model::endBattle() {}
