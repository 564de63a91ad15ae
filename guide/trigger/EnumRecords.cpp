/*
 * Describes the game enumerations used in trigger fields, with an empty list of value names for
 * each.
 */
#include "guide/trigger/EnumRecords.h"

namespace {

// Holds one static record per enum type, so the name from the first call stays; use one name per
// type.
template <class E>
const plat::refl::EnumInfo& numbersOnly(const char* name) {
  static const plat::refl::EnumInfo info = plat::refl::describeEnum<E>(name, {});
  return info;
}

}  // namespace

const plat::refl::EnumInfo& reflEnum(BattleState) { return numbersOnly<BattleState>("BattleState"); }
const plat::refl::EnumInfo& reflEnum(BattleType) { return numbersOnly<BattleType>("BattleType"); }
const plat::refl::EnumInfo& reflEnum(Mission::MissionState) {
  return numbersOnly<Mission::MissionState>("Mission+MissionState");
}

namespace Corvane::UI {
const plat::refl::EnumInfo& reflEnum(UiTag) { return numbersOnly<UiTag>("Corvane.UI.UiTag"); }
}  // namespace Corvane::UI
