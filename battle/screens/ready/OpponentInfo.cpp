#include "battle/screens/ready/OpponentInfo.h"

#include "battle/screens/BattleScreenHooks.h"
#include "battle/session/BattleSides.h"
#include "core/ResourceDefine.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"

OpponentInfo OpponentInfo::Of(const std::shared_ptr<AtkFleet>& side) {
  OpponentInfo info;
  const BattleSideServices& sides = battleSideServices();
  if (side && sides.head) {
    const BattleSideServices::Head head = sides.head(*side);
    info.uid = head.uid.value_or(0);
    info.roleName = head.roleName.value_or("");
    info.corps = head.corps.value_or("");
    info.winHonor = head.winHonor.value_or(0);
    info.loseHonor = head.loseHonor.value_or(0);
    info.formationType = head.formationType.value_or(0);
    info.rankIcon = ResourceDefine::GetRankIconWithSid(head.rankSid.value_or(0));
  }
  if (side && battleScreenHooks().stakes) {
    const BattleScreenHooks::Stakes stakes = battleScreenHooks().stakes(*side);
    info.resMetal = stakes.metal;
    info.resCrystal = stakes.crystal;
    info.winUpgradePoint = stakes.upgradePoint;
  }
  if (info.corps.empty()) info.corps = plat::ui::Localization::Get("No_Corps");
  return info;
}

std::shared_ptr<ColonizeStation> OpponentInfo::GuardOf(const std::shared_ptr<AtkFleet>& side) {
  const BattleSideServices& sides = battleSideServices();
  return side && sides.guard ? sides.guard(*side) : nullptr;
}

std::string LevelCaption(std::int32_t level) {
  return plat::text::Format("{0}{1}", plat::ui::Localization::Get("LV"), level);
}
