/*
 * Fills the bound properties of one mission row and carries its claim. Refresh copies the mission
 * into the texts, the button and the reward cells. A claim goes from GetAward, through a dialog
 * when a store is full, to SureGet, which sends the request. IsCompleteProperty is both what the
 * button shows and the guard against a second claim.
 */
#include "player/missions/MatchDailyMissionData.h"

#include <algorithm>
#include <utility>

#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/missions/MissionManager.h"
#include "player/missions/MissionReward.h"
#include "ui/shell/UITopManager.h"

MatchDailyMissionData::MatchDailyMissionData(std::shared_ptr<Mission> mission) {
  AwardList.setAutoSelect(false);
  registerProperty("Title", TitleProperty);
  registerProperty("Progress", ProgressProperty);
  registerProperty("CanClaim", CanClaimProperty);
  registerProperty("RewardGotten", RewardGottenProperty);
  registerProperty("MissionStates", MissionStatesProperty);
  registerProperty("ButtonLabel", ButtonLabelProperty);
  registerProperty("IsComplete", IsCompleteProperty);
  registerCollection("AwardList", AwardList);
  registerCommand("GetAward", [this] { GetAward(); });
  Refresh(std::move(mission));
}

void MatchDailyMissionData::Refresh(std::shared_ptr<Mission> mission) {
  m_mission = std::move(mission);
  const Mission* m = m_mission.get();
  // With no mission the earlier texts and cells stay as they were, but m_mission is now null, so a
  // claim does nothing.
  if (!m) return;
  TitleProperty.set(plat::ui::Localization::Get(m->name));
  // The shown value is capped at the goal: 7 of 5 reads "5/5".
  ProgressProperty.set(plat::text::Format("{0}/{1}", std::min(m->value, m->needValue), m->needValue));
  CanClaimProperty.set(m->State() == Mission::MissionState::finished);
  RewardGottenProperty.set(m->RewardGotten);
  // Must be set before RefreshAwardList, which chooses the cells by it.
  ResType = m->resType;
  RefreshBtn(*m);
  RefreshAwardList(*m);
}

void MatchDailyMissionData::RefreshBtn(const Mission& mission) {
  struct Look {
    const char* colour;
    const char* label;
    bool complete;
  };
  Look look{};
  switch (mission.State()) {
    case Mission::MissionState::notFinish: look = {"#454545", "MainScreen_get", false}; break;
    case Mission::MissionState::finished: look = {"#2f7938", "MainScreen_get", false}; break;
    case Mission::MissionState::gotAward: look = {"#2F3132", "Received", true}; break;
    default: return;  // any other state leaves the button as it was
  }
  MissionStatesProperty.set(look.colour);
  ButtonLabelProperty.set(plat::ui::Localization::Get(look.label));
  IsCompleteProperty.set(look.complete);
}

void MatchDailyMissionData::RefreshAwardList(const Mission& mission) {
  // Emptied first, so a repeated refresh does not pile up cells and an unknown kind ends with
  // none.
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
      for (const auto& [icon, count] :
           {std::pair{"IC_mineral", mission.metal}, std::pair{"IC_crystal_01", mission.crystal},
            std::pair{"IC_Umoney_01", mission.coin}, std::pair{"IC_3v3_zy", mission.slgCrystal}}) {
        // With metal 100, coin 20 and the other two at 0, only the metal and coin cells appear.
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
  // SureGet sets this as soon as it asks, while the mission itself may still read finished;
  // without the check a second press would send the claim again.
  if (IsCompleteProperty.get()) return;
  // 0 means no store is in the way. Otherwise the value is compared with the resource kinds to
  // pick the dialog: one text for crystal, the other for anything else.
  const std::int32_t full = FullRewardStore(*m);
  if (!full) {
    SureGet();
    return;
  }
  // The dialog may outlive the row: its confirmation claims only while the row lives.
  std::weak_ptr<MatchDailyMissionData> row = weak_from_this();
  Corvane::UI::UITopManager::popDialog(full == RES_CRYSTAL ? "GetRewardFull1" : "GetRewardFull2", {}, [row] {
    if (auto alive = row.lock()) alive->SureGet();
  });
}

void MatchDailyMissionData::SureGet() {
  // Checked again because the dialog's confirmation arrives later, when a refresh may have cleared
  // the mission.
  if (!m_mission) return;
  MissionManager::GetAward(m_mission->sid);
  // Marked without waiting for the server. A later Refresh sets it again from the mission's state,
  // so a mission that is still finished can be claimed once more.
  IsCompleteProperty.set(true);
}
