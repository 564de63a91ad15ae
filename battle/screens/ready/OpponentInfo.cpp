/*
 * Flattens a side into plain display values, so screens need no null checks of their own. A null
 * side gives zeros and empty texts, except for the corps caption.
 */
#include "battle/screens/ready/OpponentInfo.h"

#include "battle/screens/BattleScreenHooks.h"
#include "core/ResourceDefine.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/fleets/AtkFleet.h"

OpponentInfo OpponentInfo::Of(const std::shared_ptr<AtkFleet>& side) {
  OpponentInfo info;
  if (side) {
    info.uid = side->uid;
    info.roleName = side->roleName;
    info.corps = side->corps;
    info.winHonor = side->winHonor;
    info.loseHonor = side->loseHonor;
    info.formationType = side->formationType;
    info.rankIcon = ResourceDefine::GetRankIconWithSid(side->rankSid);
  }
  // The stakes come from a hook; while it is unset, metal, crystal and upgrade point stay 0.
  if (side && battleScreenHooks().stakes) {
    const BattleScreenHooks::Stakes stakes = battleScreenHooks().stakes(*side);
    info.resMetal = stakes.metal;
    info.resCrystal = stakes.crystal;
    info.winUpgradePoint = stakes.upgradePoint;
  }
  // Runs after the copy, so it covers both a side without a corps and no side at all.
  if (info.corps.empty()) info.corps = plat::ui::Localization::Get("No_Corps");
  return info;
}

std::shared_ptr<ColonizeStation> OpponentInfo::GuardOf(const std::shared_ptr<AtkFleet>& side) {
  return side ? side->guard : nullptr;
}

std::string LevelCaption(std::int32_t level) {
  return plat::text::Format("{0}{1}", plat::ui::Localization::Get("LV"), level);
}
