/*
 * Fills one daily mission row and carries its claim. Refresh stores the mission and its reward
 * kind before drawing, because RefreshAwardList chooses the cells by ResType. A click goes through
 * GetAward, which filters it, and ends in SureGet, which sends the request and sets IsComplete to
 * block a second one.
 */
#include "social/rankings/MatchDailyMissionData.h"

#include <utility>

#include "player/missions/MissionManager.h"
#include "player/missions/MissionReward.h"
#include "ui/cells/MissionClaimRow.h"

MatchDailyMissionData::MatchDailyMissionData(std::shared_ptr<Mission> mission) {
  AwardList.setAutoSelect(false);
  registerCollection("AwardList", AwardList);
  registerCommand("GetAward", [this] { GetAward(); });
  Refresh(std::move(mission));
}

void MatchDailyMissionData::Refresh(std::shared_ptr<Mission> mission) {
  m_mission = std::move(mission);
  const Mission* m = m_mission.get();
  if (!m) return;
  ShowTexts(*m);
  ResType = m->resType;
  RefreshBtn(*m);
  RefreshAwardList(*m);
}

void MatchDailyMissionData::RefreshBtn(const Mission& mission) { ShowButton(mission, {"#454545", "MainScreen_get", false}); }

void MatchDailyMissionData::RefreshAwardList(const Mission& mission) {
  // The cells are rebuilt from nothing, since a reused row would otherwise add the new rewards to
  // the old ones.
  AwardList.clear();
  auto cell = [this](const char* icon, std::int32_t count) {
    AwardList.add(std::make_shared<ResourceItem>(icon, count));
  };
  switch (ResType) {
    // One resource: its cell even at 0.
    case RES_METAL: cell("IC_mineral", mission.metal); break;
    case RES_CRYSTAL: cell("IC_crystal_01", mission.crystal); break;
    case RES_COIN: cell("IC_Umoney_01", mission.coin); break;
    case RES_OTHER:
      // Zero amounts are left out here: metal 100, crystal 0, coin 50 and slgCrystal 0 give two
      // cells, in the order listed.
      for (const auto& [icon, count] :
           {std::pair{"IC_mineral", mission.metal}, std::pair{"IC_crystal_01", mission.crystal},
            std::pair{"IC_Umoney_01", mission.coin}, std::pair{"IC_3v3_zy", mission.slgCrystal}}) {
        if (count != 0) cell(icon, count);
      }
      break;
    default: break;  // an unknown kind shows no reward
  }
}

void MatchDailyMissionData::GetAward() {
  const Mission* m = m_mission.get();
  // A claim already asked for waits for its answer (a refresh shows the row anew).
  if (!m || m->State() != Mission::MissionState::finished) return;
  if (IsComplete.get()) return;
  ClaimAskingWhenFull(FullRewardStore(*m), *this);
}

void MatchDailyMissionData::SureGet() {
  // Tested again because a confirmation may lie between GetAward and this call, and a Refresh in
  // that time can have changed or cleared the mission.
  if (!m_mission) return;
  MissionManager::GetAward(m_mission->sid);
  IsComplete.set(true);
  ShowClaimSent(itemObject, mTween);
}
