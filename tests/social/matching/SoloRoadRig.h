#pragma once
// The solo road's stage: the 3v3 road's stage (loopback client, stand-in game server,
// map manager, solo manager) with the solo script in place of the 3v3 one where their
// requests meet (the road's stage has the solo screens real), and the player given two stations after login, so that matching starts at
// once. Main thread only.
#include <memory>
#include <string>

#include "core/tables/rows/ColonizeStation.h"
#include "player/Player.h"
#include "social/matching/MatchingInterface_View.h"
#include "social/matching/SoloEnd_View.h"
#include "social/matching/SoloHistory_View.h"
#include "tests/social/matching/Match3v3RoadRig.h"
#include "tests/support/SoloScript.h"
#include "tests/support/TableRows.h"

namespace solo_road_testing {

class SoloRoadRig : public match_testing::Match3v3RoadRig {
 public:
  SoloRoadRig() { testing_support::SoloScript::install(server); }

  bool loginWithStations() {
    if (!login()) return false;
    auto list = std::make_shared<Player::StationList>();
    for (std::int16_t sid : {1, 2}) list->push_back(testing_support::row<ColonizeStation>(sid));
    Player::player->ColonizeStationList(std::move(list));
    return true;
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
};

}  // namespace solo_road_testing
