#pragma once
// The battle's views of the attack-fleet records: the fleet groups read the session's
// sides through them.
#include <memory>

class AtkFleet;
class BattleFleetView;

// A view of the fleet, or none for none.
std::shared_ptr<BattleFleetView> MakeBattleFleetView(std::shared_ptr<AtkFleet> fleet);
// Points the battle's side views at the session's attacker and defender.
void InstallBattleFleetViews();
