// The war's end against the scripted map war: the settled war state opens the end
// pop-up, its closing the victory screen, whose claim the script answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/Player.h"
#include "player/map/Slg.h"
#include "strategy/war/POP_SlgEnd_View.h"
#include "strategy/war/SlgVictory_View.h"
#include "tests/strategy/war/WarPanelRig.h"
#include "tests/support/MapWarScript.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::MapWarScript;

// Joins the rig's recorded requests to the script's answers. The rig's list is never emptied,
// because answered is an index into it; clearing rig.sent between calls would make serve() skip
// requests. The requests field keeps the ids of all that was served.
struct ScriptedWarEnd {
  testing_support::WarPanelRig rig;
  MapWarScript script{MapWarScript::kCorpsWar};
  std::size_t answered = 0;
  std::vector<std::string> requests;

  // The rig member is built before this body runs, and the body relies on it having set
  // Player::player.
  ScriptedWarEnd() { Player::player->UserId("pilot"); }

  // Answers every request sent since the last call, in order, until none is left.
  void serve() {
    while (answered < rig.sent.size()) {
      // Taken by value: delivering a reply can send further requests, and a growing list could
      // invalidate a reference into it. The size is read anew each round, so those requests are
      // served in the same call.
      const testing_support::MapRequest request = rig.sent[answered++];
      requests.push_back(testing_support::ids(request));
      testing_support::ServerRequest asked;
      asked.mainId = request.main;
      asked.subId = request.sub;
      for (const auto& frame : script.answer(asked))
        testing_support::deliverMapReply(std::vector<std::uint8_t>(frame.begin() + 4, frame.end()));
    }
  }
};

TEST(VictoryRoad, SettledWarToTheClaimedAward) {
  ScriptedWarEnd war;
  war.rig.manager->Enter(UiTag::Expedition_View);
  war.rig.slg().CurSlgType = SlgType::CorpsWar;
  // The script must be settled before the state is requested, as its answer decides which panel
  // opens.
  war.script.settle();
  SlgManager::Find()->GetSlgState(false);
  war.serve();
  ASSERT_EQ(war.rig.manager->currentTag, UiTag::POP_SlgEnd);
  EXPECT_EQ(war.rig.slg().SlgIndex, MapWarScript::kSettledRank);
  EXPECT_EQ(war.rig.slg().CurSlgType, SlgType::None);
  EXPECT_EQ(war.requests, (std::vector<std::string>{"5500/9", "5500/10", "5500/10", "5500/2"}))
      << "the state asks for the results, the pop-up again, then leaves the map";
  // The results were asked for twice, so a single entry also shows that they are not added up.
  ASSERT_EQ(war.rig.slg().PersonEndInfos.size(), 1u);

  auto* popUp = war.rig.view<POP_SlgEnd_View>(UiTag::POP_SlgEnd);
  war.rig.advance(1.1f);
  popUp->Exit();
  ASSERT_EQ(war.rig.manager->currentTag, UiTag::SlgVictory);

  SlgVictory_Model& victory = *war.rig.view<SlgVictory_View>(UiTag::SlgVictory)->model;
  victory.ShowPersonPanel();
  // The rank list has eight rows although there is one record; the unused row checked here stays
  // hidden.
  ASSERT_EQ(victory.PersonRank.size(), 8u);
  EXPECT_TRUE(victory.PersonRank.at(0)->ShowItemProperty.get());
  EXPECT_FALSE(victory.PersonRank.at(1)->ShowItemProperty.get());
  ASSERT_EQ(victory.AwardList.size(), 1u);
  EXPECT_EQ(victory.AwardList.at(0)->CountProperty.get(), "8") << "the corps's items merged into the own";

  victory.GetAward();
  EXPECT_FALSE(victory.ReceivedProperty.get());
  war.serve();
  EXPECT_EQ(war.requests.back(), "5500/8");
  EXPECT_TRUE(victory.ReceivedProperty.get()) << "the effect the reply broadcasts";
  EXPECT_EQ(victory.playerMoneyProperty.get(), std::to_string(MapWarScript::kClaimedCoin));
  EXPECT_TRUE(war.rig.slg().GetMyEndInfo()->is_receive());
}

}  // namespace
