#pragma once
// The side a shared colonize layout is shown as, and a side's colonize station in
// battle. The shared side is built from the checked layout (BattleSceneBehaviour::
// CheckSharedLayout): a copy of the station row in the layout's skin with its ships as
// placed cells (the side keeps the first ship of each type, at its shared levels), its
// turrets on their slots, its refineries by building type and its guard satellites
// where they stand. A unit whose row the tables lack is left out.
#include <memory>
#include <optional>

#include "battle/session/spawn/SpawnServices.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"

class AtkFleet;

// None without tables or without the station row.
std::shared_ptr<AtkFleet> SharedSide(const SharedLayout& layout);

// The side's station made for the battle below the parent at the point
// (ColonizeFightFactory::CreateForFight); none without a side, a station or an object.
std::optional<StationFight> SideStationFight(const std::shared_ptr<AtkFleet>& side, bool attacker,
                                             plat::GameObject& parent, const plat::Vector3& point);
