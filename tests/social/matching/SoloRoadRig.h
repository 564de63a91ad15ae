#pragma once
// The solo road's stage: the 3v3 road's stage (loopback client, stand-in game server, the map panel's probe,
// map manager, solo manager) with the solo script in place of the 3v3 one where their
// requests meet (the road's stage has the solo screens real), and the player given two stations after login, so that
// matching starts at once. The match pop-ups opened from the matching screen (season settlement and awards, daily
// missions) are the package's real ones, the match store a probe here (it is a store's: the commerce tests' stage makes
// it real); the segment rows the awards name (sids 1 to 5, "seg_N" in colour "cN") and, once logged in, the player's
// match missions are held; the mission manager reads its replies (a claim's 1090). Main thread only.
#include <memory>
#include <string>

#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/MapRows.h"
#include "core/tables/rows/Progress.h"
#include "player/Player.h"
#include "player/match3v3/SoloManager.h"
#include "player/missions/MissionManager.h"
#include "social/matching/MatchingInterface_View.h"
#include "social/matching/POP_MatchAward_View.h"
#include "social/matching/POP_MatchSeasonInfo.h"
#include "social/matching/SoloEnd_View.h"
#include "social/matching/SoloHistory_View.h"
#include "social/rankings/POP_MatchMission_View.h"
#include "tests/social/matching/Match3v3RoadRig.h"
#include "tests/support/SoloScript.h"
#include "tests/support/TableRows.h"

namespace solo_road_testing {

class SoloRoadRig : public match_testing::Match3v3RoadRig {
 public:
  SoloRoadRig() : Match3v3RoadRig(false) {
    testing_support::SoloScript::install(server);
    missions_.RegistNetHandler();
    for (const char* name : {"POP_MatchSeasonInfo", "POP_MatchAward_View", "POP_MatchMission_View"})
      removeTemplate(name);
    for (std::int16_t sid = 1; sid <= testing_support::SoloScript::kSegments; ++sid) {
      auto row = testing_support::row<SoloSlgSegment>(sid);
      row->name = "seg_" + std::to_string(sid);
      row->color = "c" + std::to_string(sid);
      sampleTables->soloSegment.Add(row);
    }
  }

  bool loginWithStations() {
    if (!login()) return false;
    auto list = std::make_shared<Player::StationList>();
    for (std::int16_t sid : {1, 2}) list->push_back(testing_support::row<ColonizeStation>(sid));
    Player::player->ColonizeStationList(std::move(list));
    holdMissions();
    return true;
  }

  // The player's missions: 701 match, finished (crystal and match crystal); 702 match,
  // 3 of 10; 703 match, rewarded; 704 of another group.
  static void holdMissions() {
    struct MissionRow {
      std::int16_t sid;
      std::int32_t subType, value;
      bool rewarded;
    };
    auto map = std::make_shared<Player::MissionMap>();
    for (const MissionRow& m :
         {MissionRow{701, 1, 10, false}, MissionRow{702, 1, 3, false}, MissionRow{703, 1, 10, true},
          MissionRow{704, 2, 10, false}}) {
      auto mission = testing_support::row<Mission>(m.sid);
      mission->name = "mission_" + std::to_string(m.sid);
      mission->type = 4;
      mission->subType = m.subType;
      mission->value = m.value;
      mission->needValue = 10;
      if (m.rewarded) mission->SetFinished();
      mission->resType = 4;
      mission->crystal = 50;
      mission->slgCrystal = 20;
      (*map)[m.sid] = mission;
    }
    Player::player->Missions(map);
  }

  // The model of a match pop-up opened beside the panels while it is shown, or null.
  POP_MatchSeasonInfo* seasonInfo() {
    plat::GameObject* made = h.engine().Find("UIRoot/POP_MatchSeasonInfo(Clone)");
    return made ? made->GetComponent<POP_MatchSeasonInfo>() : nullptr;
  }
  POP_MatchAward_View* awards() {
    plat::GameObject* made = h.engine().Find("UIRoot/POP_MatchAward_View(Clone)");
    return made ? made->GetComponent<POP_MatchAward_View>() : nullptr;
  }
  POP_MatchMission_Model* missions() { return popupModel<POP_MatchMission_View>("POP_MatchMission_View"); }

  // Logged in, the state asked (5500/13 -> 4507) and the matching screen entered.
  void enterMatching() {
    ASSERT_TRUE(loginWithStations());
    SoloManager::SendGetSoloState();
    expectStep({"5500/13"}, {4507}, match_testing::UiTag::MainScreen, "state");
    manager->Enter(match_testing::UiTag::MatchingInterface);
    frame();
    ASSERT_NE(screen<MatchingInterface_View>(match_testing::UiTag::MatchingInterface), nullptr);
  }

  template <class View>
  auto screen(match_testing::UiTag tag) -> decltype(std::declval<View&>().m_model.get()) {
    auto* view = manager->GetView<View>(tag);
    return view && manager->currentTag == tag ? view->m_model.get() : nullptr;
  }
  SoloHistory_Model* history() {
    auto* view = manager->GetView<SoloHistory_View>(match_testing::UiTag::SoloHistory);
    return view && manager->currentTag == match_testing::UiTag::SoloHistory ? view->model.get() : nullptr;
  }

 private:
  MissionManager missions_;
};

}  // namespace solo_road_testing
