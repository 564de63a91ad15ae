// The corps war's season against the stand-in game server over a loopback socket, as a
// player meets it: the war state before the war opens the get-ready panel, whose apply
// and member list the server answers; back at the hub once the war is over, the settled
// state opens the end pop-up and asks for the results, the pop-up closes into the victory
// screen, whose claim the server answers with the totals and the claim's effect. Every
// request is checked by its bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "strategy/war/SlgApplyListItem.h"
#include "strategy/war/SlgGetReady_View.h"
#include "strategy/war/SlgVictory_View.h"
#include "tests/hub/MapScreensWireRig.h"

namespace map_war_end_to_end {

using Corvane::UI::UiTag;
using hub_testing::MapScreensWireRig;
using testing_support::MapWarScript;

constexpr std::int16_t kMap = 5500;
constexpr const char* kReady = "UIRoot/UIManager/SlgGetReady";
constexpr const char* kEndPopUp = "UIRoot/UIManager/POP_SlgEnd";
constexpr const char* kClaim = "UIRoot/UIManager/SlgVictory/layout/PersonalInfo/Info1/GetAward/GetAward";
// The flag byte every war request of the corps war carries: not the world war.
const std::vector<std::uint8_t> kNotWorldWar{0};

std::string path(const char* root, const std::string& child) { return std::string(root) + "/" + child; }

// The war state asked from the hub: 5500/9 and its answer.
void askTheWarState(MapScreensWireRig& rig) {
  const std::size_t asked = rig.wire.sentCount(kMap, 9);
  SlgManager::Find()->GetSlgState(false);
  ASSERT_TRUE(rig.wire.arrived(kMap, 9, asked + 1));
  EXPECT_EQ(rig.wire.lastBody(kMap, 9), kNotWorldWar);
}

// Before the war: the state opens the get-ready panel closed, with the opening's
// countdown, the next opening (escaped) and the corps' sign-up counts.
SlgGetReady_Model* openTheGetReadyPanel(MapScreensWireRig& rig) {
  rig.war.waitForOpening();
  rig.manager->Enter(UiTag::Expedition_View);
  rig.step();
  askTheWarState(rig);
  EXPECT_TRUE(rig.until([&] { return rig.current() == UiTag::SlgGetReady; }));
  auto* view = rig.manager->GetView<SlgGetReady_View>(UiTag::SlgGetReady);
  EXPECT_NE(view, nullptr);
  if (!view) return nullptr;
  SlgGetReady_Model& model = *view->model;
  EXPECT_EQ(Slg::instance().CurStatus, SlgStatus::NotInWar);
  EXPECT_FALSE(model.IsOpenProperty.get());
  EXPECT_EQ(model.TimeProperty.get(), Player::getRemainTime(MapWarScript::kOpensIn));
  EXPECT_EQ(model.NextTimeProperty.get(), "[[]ffcc00]Monday[[]-] 20:00");
  EXPECT_EQ(model.ApplyCountProperty.get(), "2/30");
  EXPECT_FALSE(model.IsAppliedProperty.get());
  return &model;
}

// The apply button: 5500/15 with the flag, its 1365 signs the
// player up on the panel; a second click asks again, the war's own flag waiting for the
// next war state. The member list: 5500/16, its 1367's rows
// in the panel's order, their names escaped.
void signUpAndLookOver(MapScreensWireRig& rig, SlgGetReady_Model& model) {
  ASSERT_TRUE(rig.ui.click(path(kReady, "Apply")));
  ASSERT_TRUE(rig.wire.arrived(kMap, 15));
  EXPECT_EQ(rig.wire.lastBody(kMap, 15), kNotWorldWar);
  ASSERT_TRUE(rig.until([&] { return model.IsAppliedProperty.get(); }));
  EXPECT_EQ(model.ApplyCountProperty.get(), "3/30");
  ASSERT_TRUE(rig.ui.click(path(kReady, "Apply")));
  rig.step();
  EXPECT_EQ(rig.wire.handedCount(kMap, 15), 2u);

  ASSERT_TRUE(rig.ui.click(path(kReady, "LookOver")));
  ASSERT_TRUE(rig.wire.arrived(kMap, 16));
  EXPECT_EQ(rig.wire.lastBody(kMap, 16), kNotWorldWar);
  ASSERT_TRUE(rig.until([&] { return model.ApplyList.size() == 3; }));
  EXPECT_TRUE(model.ShowApplyListProperty.get());
  std::vector<std::string> rows;
  for (const auto& row : model.ApplyList.items()) rows.push_back(row->PlayerNameProperty.get());
  EXPECT_EQ(rows, (std::vector<std::string>{"pilot", "[[]ff0000]Red", "Idle"}));
  EXPECT_EQ(model.MemberCountProperty.get(), "Applied2/30") << "the list's counts";

  ASSERT_TRUE(rig.ui.click(path(kReady, "ApplyList/Close")));
  ASSERT_TRUE(rig.ui.click(path(kReady, "Back")));
  rig.step();
  EXPECT_EQ(rig.current(), UiTag::Expedition_View);
}

// The war over, the state asked again from the hub: its 4023 settled opens the end
// pop-up with the corps' rank, asks for the results (5500/10, 4024) and leaves the map
// (5500/2); closed after its lock it opens the victory screen.
SlgVictory_Model* settleAndClose(MapScreensWireRig& rig) {
  rig.war.settle();
  askTheWarState(rig);
  EXPECT_TRUE(rig.until([&] { return rig.current() == UiTag::POP_SlgEnd; }));
  EXPECT_EQ(Slg::instance().SlgIndex, MapWarScript::kSettledRank);
  EXPECT_EQ(Slg::instance().CurStatus, SlgStatus::End);
  EXPECT_TRUE(rig.wire.arrived(kMap, 10));
  EXPECT_EQ(rig.wire.lastBody(kMap, 10), kNotWorldWar);
  EXPECT_TRUE(rig.until([] { return Slg::instance().PersonEndInfos.size() == 1; })) << "the 4024 read";
  EXPECT_TRUE(rig.wire.arrived(kMap, 2));
  EXPECT_TRUE(rig.wire.lastBody(kMap, 2).empty());

  EXPECT_TRUE(rig.ui.click(path(kEndPopUp, "Close")));
  rig.step();
  EXPECT_EQ(rig.current(), UiTag::POP_SlgEnd) << "locked for its first second";
  rig.stepFor(1.1f);
  EXPECT_TRUE(rig.ui.click(path(kEndPopUp, "Close")));
  EXPECT_TRUE(rig.until([&] { return rig.current() == UiTag::SlgVictory; }));
  auto* victory = rig.manager->GetView<SlgVictory_View>(UiTag::SlgVictory);
  EXPECT_NE(victory, nullptr);
  return victory ? victory->model.get() : nullptr;
}

struct EffectCount {
  int count = 0;
  void Seen() { ++count; }
};

// The player's page: the claim 5500/8 (the flag), its 4021's totals on the player, the
// claim marked received only by the effect the reply broadcasts.
void claimTheAward(MapScreensWireRig& rig, SlgVictory_Model& victory) {
  (*victory.FindCommand("ShowPersonPanel"))();
  rig.step();
  ASSERT_EQ(victory.AwardList.size(), 1u);
  EXPECT_EQ(victory.AwardList.at(0)->CountProperty.get(), "8") << "the corps' items merged into the own";
  EXPECT_FALSE(victory.ReceivedProperty.get());
  EffectCount effects;
  const Messenger::Subscription listening(
      Messenger::AddListener(EGameEvent::E_SLG_SHOW_EFFECT, &effects, &EffectCount::Seen));
  EXPECT_TRUE(rig.ui.click(kClaim));
  EXPECT_TRUE(rig.wire.arrived(kMap, 8));
  EXPECT_EQ(rig.wire.lastBody(kMap, 8), kNotWorldWar);
  EXPECT_TRUE(rig.until([&] { return effects.count == 1; })) << "the claim received";
  EXPECT_TRUE(victory.ReceivedProperty.get());
  EXPECT_EQ(victory.playerMoneyProperty.get(), std::to_string(MapWarScript::kClaimedCoin));
  EXPECT_EQ(Player::player->Coin(), MapWarScript::kClaimedCoin);
  ASSERT_NE(Slg::instance().GetMyEndInfo(), nullptr);
  EXPECT_TRUE(Slg::instance().GetMyEndInfo()->is_receive());
}

TEST(MapWarEndToEnd, SignedUpBeforeTheWarAndTheAwardClaimedAfterIt) {
  MapScreensWireRig rig;
  ASSERT_TRUE(rig.wire.connected);
  SlgGetReady_Model* ready = openTheGetReadyPanel(rig);
  ASSERT_NE(ready, nullptr);
  ASSERT_NO_FATAL_FAILURE(signUpAndLookOver(rig, *ready));
  SlgVictory_Model* victory = settleAndClose(rig);
  ASSERT_NE(victory, nullptr);
  ASSERT_NO_FATAL_FAILURE(claimTheAward(rig, *victory));
  EXPECT_EQ(rig.wire.sentCount(kMap, 1), 0u) << "no entry into the map on this road";
}

}  // namespace map_war_end_to_end
