// The fleet row of the in-battle display: its model operations and the view's buff
// list routine.
#include "battle/screens/fight/BattlePanel.h"
#include "battle/screens/fight/BattlePanel_Model.h"
#include "battle/screens/fight/FleetButton.h"

void BattlePanel_Model::attachFleetRow() {}
void BattlePanel_Model::initFleets(const std::shared_ptr<BattleFleetView>&) {}
void BattlePanel_Model::refreshFleetCount(std::int32_t, std::int32_t) {}
bool BattlePanel_Model::checkSendOver() const { return false; }
void BattlePanel_Model::selectFleet() {}
void BattlePanel_Model::dropFleetSelection() {}
void BattlePanel_Model::HandleSendFleetEvent(std::int32_t) {}
void BattlePanel_Model::ShipDie(const Fightable&) {}
void BattlePanel_Model::ChangeBlueMapState(std::int8_t, bool) {}
void BattlePanel_Model::Automatic_Battleship(std::int32_t) {}
void BattlePanel_Model::Automatic_ThrowInBlueMap(std::int8_t) {}

void BattlePanel::StartRefreshBuffList() {}
void BattlePanel::StopRefreshBuffList() {}
