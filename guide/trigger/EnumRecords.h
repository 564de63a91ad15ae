#pragma once
// How the triggers file stores the game's enumerations that trigger fields use:
// a record of the enumeration's class holding its number. Value names are left
// out: the file stores numbers only.
#include "battle/session/BattleManager.h"
#include "battle/session/BattleState.h"
#include "core/tables/rows/Progress.h"
#include "platform/refl/Type.h"
#include "ui/shell/UiTag.h"

const plat::refl::EnumInfo& reflEnum(BattleState);
const plat::refl::EnumInfo& reflEnum(BattleType);
const plat::refl::EnumInfo& reflEnum(Mission::MissionState);

namespace Corvane::UI {
const plat::refl::EnumInfo& reflEnum(UiTag);
}  // namespace Corvane::UI
