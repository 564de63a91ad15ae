/*
 * Checks what the next level of a weapon tech needs and sends the upgrade when the resources
 * suffice. The check functions share one pattern: without a list they stop at the first unmet need
 * and return it, with a list they collect and carry on. GetUpgradeDetail runs them in display
 * order. CanUpgrade looks at the level limits and Upgrade at the resources, so neither answers for
 * the other.
 */
#include "base/techs/AmmoTechRules.h"

#include <climits>

#include "battle/ammo/AmmoManager.h"
#include "platform/text/Split.h"
#include "player/Player.h"
#include "player/PlayerView.h"

namespace AmmoTechRules {

namespace {

// Without a player the holding is 0, so a positive cost counts as unmet.
std::int32_t playerMetal() { return Player::player ? Player::player->Metal() : 0; }
std::int32_t playerCrystal() { return Player::player ? Player::player->Crystal() : 0; }

// A cost precondition: unmet returned (or added), met added only with a list and addMet.
bool costCheck(UpgradeError error, std::int32_t cost, std::int32_t held, RequirementList* list, bool addMet,
               UpgradeRequirement& unmet) {
  // A cost of zero or less is no requirement and is not listed even with addMet.
  if (cost <= 0) return false;
  // True tells the caller to stop, and happens only without a list. For a cost of 500 with 300
  // held, unmet then carries 500; with a list the 500 is added and the caller goes on to the next
  // resource.
  if (held < cost) {
    if (!list) {
      unmet = UpgradeRequirement(error, cost, false);
      return true;
    }
    list->emplace_back(error, cost, false);
  } else if (addMet && list) {
    list->emplace_back(error, cost, true);
  }
  return false;
}

}  // namespace

std::int32_t WeaponFactoryLevel() {
  if (!Player::player || !Player::player->Buildings()) return 0;
  const auto& buildings = *Player::player->Buildings();
  const auto found = buildings.find(Building::BLD_WEAPON_FACTORY);
  // An entry without a building counts like a missing one.
  return found == buildings.end() || !found->second ? 0 : found->second->level;
}

UpgradeRequirement CommonUpgradeDetail(const AmmoTech& tech, RequirementList* list, bool addMet) {
  const auto next = tech.NextLevel();
  if (!next) {
    UpgradeRequirement top(UpgradeError::ISMAX, 0, false);
    if (!list) return top;
    // At the top there are no costs to test. AmmoUpgradeLimit adds nothing there either, so the
    // full list holds just this entry.
    list->push_back(top);
    return {};
  }
  UpgradeRequirement unmet;
  if (costCheck(UpgradeError::METAL, next->levelUpMetal, playerMetal(), list, addMet, unmet)) return unmet;
  if (costCheck(UpgradeError::CRYSTAL, next->levelUpCrystal, playerCrystal(), list, addMet, unmet)) return unmet;
  return {};
}

UpgradeRequirement AmmoUpgradeLimit(const AmmoTech& tech, RequirementList* list, bool addMet) {
  const auto next = tech.NextLevel();
  if (!next) return {};
  const std::int32_t needed = next->needBuildingLevel;
  if (WeaponFactoryLevel() < needed) {
    // The entry carries the level needed, not the one reached: a factory at 3 with 5 needed gives
    // 5.
    UpgradeRequirement limit(UpgradeError::AMMOFACTORY_LEVEL, needed, false);
    if (!list) return limit;
    list->push_back(limit);
  } else if (list && addMet) {
    list->emplace_back(UpgradeError::AMMOFACTORY_LEVEL, needed, true);
  }
  return {};
}

RequirementList GetUpgradeDetail(const AmmoTech& tech) {
  RequirementList list;
  CommonUpgradeDetail(tech, &list, true);
  AmmoUpgradeLimit(tech, &list, true);
  return list;
}

std::vector<BuildingInfo> getInfo(const AmmoTech& tech) {
  std::vector<BuildingInfo> lines;
  const auto next = tech.NextLevel();
  if (!next || next->des.empty()) return lines;
  const std::vector<std::string> icons = plat::text::Split(next->unLockIcons, U',');
  const std::vector<std::string> keys = plat::text::Split(next->des, U',');
  // Icons and keys are paired by position and the shorter list ends the loop, so 3 icons with 2
  // keys make two lines.
  for (std::size_t i = 0; i < icons.size() && i < keys.size(); ++i) {
    lines.emplace_back(icons[i], keys[i], 0.0f, 0.0f, 0, std::int32_t{INT32_MAX});
  }
  return lines;
}

bool CanUpgrade(const AmmoTech& tech) {
  // Metal and crystal are left out here: a tech can pass and still lead to the coin offer in
  // Upgrade.
  return !tech.IsTopLevel() && WeaponFactoryLevel() >= tech.GetBuildLevelLimit();
}

bool Upgrade(const AmmoTech* tech) {
  if (!tech) return false;
  const std::int32_t metal = tech->GetLevelUpMetal();
  const std::int32_t crystal = tech->GetLevelUpCrystal();
  const auto offer = [](std::int32_t missingCrystal, std::int32_t missingMetal) {
    if (PlayerView* view = playerView().For("PopCoinBuyRes")) view->PopCoinBuyRes(missingCrystal, missingMetal);
  };
  // One resource is offered per attempt. With 300 metal held and 500 needed the offer is for 200
  // metal, and a crystal shortage comes up only on a later call, once the metal is enough.
  if (playerMetal() < metal) {
    offer(0, metal - playerMetal());
    return false;
  }
  if (playerCrystal() < crystal) {
    offer(crystal - playerCrystal(), 0);
    return false;
  }
  AmmoManager::SendAmmoTechUpgrade(tech->type);
  return true;
}

}  // namespace AmmoTechRules
