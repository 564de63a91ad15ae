/*
 * Drives the war panels with server replies and checks what they show and send. The tests build
 * protobuf messages, wrap them with their message number and deliver them as map replies, then
 * read the current panel, the model's properties and the requests the rig recorded. A panel has to
 * be entered, by hand or by a war state, before its model can be fetched; the sign-up model is
 * still used after its panel is hidden. The ordering of the sign-up list is also tested directly
 * on messages, with a small table of position weights.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/SampleContext.h"
#include "core/tables/rows/Corps.h"
#include "platform/core/GameObject.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "proto/SlgClient.pb.h"
#include "strategy/war/POP_SlgEnd_View.h"
#include "strategy/war/SlgApplyOrder.h"
#include "strategy/war/SlgGetReady_View.h"
#include "strategy/war/SlgVictory_View.h"
#include "tests/strategy/war/WarPanelRig.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/MapWire.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"
#include "ui/services/effects/UIEffectManager.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::ids;
using testing_support::MapRequest;
using testing_support::WarPanelRig;
using testing_support::mapReply;

// A successful state reply in which just the type and the need-play flag vary. The counts are
// fixed, 12 signed up of 30, which the sign-up panel shows as "12/30".
Proto::LOGIC_CLIENT_LOGIN_SLG_WAR warState(std::int32_t type, bool needPlay) {
  Proto::LOGIC_CLIENT_LOGIN_SLG_WAR m;
  m.mutable_result_info()->set_is_success(true);
  m.set_return_type(type);
  m.set_need_play(needPlay);
  m.set_apply(true);
  m.set_all_count(30);
  m.set_apply_count(12);
  return m;
}

// The type alone does not decide: type 2 opens the sign-up panel without the need-play flag and
// the end pop-up with it.
TEST(MapWarPanels, TheWarStateOpensTheSignUpPanelOrTheWarEndPopUp) {
  struct Case {
    std::int32_t type;
    bool needPlay;
    UiTag opened;
  };
  const Case cases[] = {
      {0, false, UiTag::SlgGetReady},
      {2, false, UiTag::SlgGetReady},
      {2, true, UiTag::POP_SlgEnd},
      {3, true, UiTag::POP_SlgEnd},
  };
  for (const Case& c : cases) {
    WarPanelRig rig;
    // The kind is set to something other than None beforehand, so that its reset by the pop-up,
    // and its survival with the sign-up panel, can both be seen.
    rig.slg().CurSlgType = SlgType::CorpsWar;
    testing_support::deliverMapReply(mapReply(4023, warState(c.type, c.needPlay)));
    ASSERT_EQ(rig.manager->currentTag, c.opened) << c.type << " " << c.needPlay;
    if (c.opened == UiTag::POP_SlgEnd) {
      auto* popUp = rig.view<POP_SlgEnd_View>(UiTag::POP_SlgEnd);
      ASSERT_NE(popUp, nullptr);
      EXPECT_TRUE(popUp->m_model->UIState());
      EXPECT_EQ(rig.slg().CurSlgType, SlgType::None) << "showing the pop-up ends the war's kind";
    } else {
      auto* ready = rig.view<SlgGetReady_View>(UiTag::SlgGetReady);
      ASSERT_NE(ready, nullptr);
      EXPECT_TRUE(ready->model->UIState());
      EXPECT_TRUE(ready->model->IsAppliedProperty.get());
      EXPECT_EQ(ready->model->ApplyCountProperty.get(), "12/30");
      EXPECT_EQ(rig.slg().CurSlgType, SlgType::CorpsWar);
    }
  }
}

// Position comes before level and both are plain integers, so swapping them compiles and quietly
// changes the expected order.
Proto::SignedMember member(const std::string& name, std::int32_t position, std::int32_t level, bool signedUp) {
  Proto::SignedMember m;
  m.set_name(name);
  m.set_position(position);
  m.set_level(level);
  m.set_issign(signedUp);
  return m;
}

std::vector<std::string> names(const std::vector<Proto::SignedMember>& members) {
  std::vector<std::string> out;
  for (const auto& m : members) out.push_back(m.name());
  return out;
}

// Reads the names the rows show, in row order, so a test can compare the panel's list in the same
// way as a sorted list of messages.
std::vector<std::string> names(const plat::bind::ObservableList<SlgApplyListItem>& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows.items()) out.push_back(row->PlayerNameProperty.get());
  return out;
}

// The keys are sign-up first, then position weight, then level, the larger first in both, and
// equal members keep their order. Positions 2 and 3 share weight 20, so in the third case d (level
// 4) comes before b (level 3), and the unsigned a follows despite its weight of 30.
TEST(MapWarPanels, SignUpListOrder) {
  SampleContext<CorpsPosition> positions;
  for (auto [sid, weight] : {std::pair{1, 30}, std::pair{2, 20}, std::pair{3, 20}, std::pair{4, 5}, std::pair{5, 1}}) {
    auto row = testing_support::row<CorpsPosition>(static_cast<std::int16_t>(sid));
    row->sortid = weight;
    positions.Add(row);
  }
  struct Case {
    const char* what;
    std::vector<Proto::SignedMember> members;
    std::vector<std::string> order;
  };
  // In the last case position 99 has no row and 70000 does not fit the 16-bit row id, so both
  // weigh 0. The member c wins with weight 20 at level 1, and level then puts b (60) before a
  // (50).
  const Case cases[] = {
      {"position weight, then level, both higher first",
       {member("a", 2, 5, true), member("b", 1, 1, true), member("c", 2, 9, true)},
       {"b", "c", "a"}},
      {"positions of one weight and one level keep their order",
       {member("a", 3, 5, true), member("b", 2, 5, true), member("c", 3, 5, true)},
       {"a", "b", "c"}},
      {"signed before unsigned, each side still sorted",
       {member("a", 1, 9, false), member("b", 2, 3, true), member("c", 2, 7, false), member("d", 3, 4, true)},
       {"d", "b", "a", "c"}},
      {"signed first, then weight, then level",
       {member("a", 4, 30, false), member("b", 5, 10, true), member("c", 5, 20, true)},
       {"c", "b", "a"}},
      {"an unknown or out-of-range position weighs nothing",
       {member("a", 99, 50, true), member("b", 70000, 60, true), member("c", 2, 1, true)},
       {"c", "b", "a"}},
  };
  for (const Case& c : cases) {
    // The sort works in place, so it gets a copy of the constant case.
    std::vector<Proto::SignedMember> members = c.members;
    SortApplyList(members, &positions);
    EXPECT_EQ(names(members), c.order) << c.what;
  }
}

TEST(MapWarPanels, SignUpPanelSignsUpOnceAndListsTheReply) {
  WarPanelRig rig;
  rig.slg().isWorldSLG = true;
  rig.manager->Enter(UiTag::SlgGetReady);
  SlgGetReady_Model& model = *rig.view<SlgGetReady_View>(UiTag::SlgGetReady)->model;
  // takeSent() also empties the record, so the count of two below covers the sign-up and the list
  // request alone.
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"3015/16"}) << "showing asks for the player's zone";

  model.SlgApply();
  model.LookOver();
  ASSERT_EQ(rig.sent.size(), 2u);
  EXPECT_EQ(ids(rig.sent[0]), "5500/15");
  EXPECT_EQ(ids(rig.sent[1]), "5500/16");
  EXPECT_TRUE(rig.sent[0].flag && rig.sent[1].flag) << "the world-war flag";
  EXPECT_TRUE(model.ShowApplyListProperty.get());

  // The sign-up reply brings counts of its own, shown as "4/9" until the list reply replaces them
  // with "1/2".
  Proto::LOGIC_CLIENT_SLG_APPLY applied;
  applied.mutable_result_info()->set_is_success(true);
  applied.set_apply_count(4);
  applied.set_apply_all_count(9);
  testing_support::deliverMapReply(mapReply(1365, applied));
  EXPECT_TRUE(model.IsAppliedProperty.get());
  EXPECT_EQ(model.ApplyCountProperty.get(), "4/9");

  // The unsigned member is sent first and has the higher level, so the expected order can come
  // only from sorting by sign-up before level.
  Proto::LOGIC_CLIENT_SIGNED_MEMBERS list;
  list.mutable_result_info()->set_is_success(true);
  list.set_apply_count(1);
  list.set_all_count(2);
  *list.add_signed_member() = member("idle", 0, 30, false);
  *list.add_signed_member() = member("ready", 0, 10, true);
  testing_support::deliverMapReply(mapReply(1367, list));
  EXPECT_EQ(names(model.ApplyList), (std::vector<std::string>{"ready", "idle"}));
  EXPECT_EQ(model.ApplyCountProperty.get(), "1/2");
  EXPECT_EQ(model.MemberCountProperty.get(), localizedText("Applied") + "1/2");

  // IsApply is the flag SlgApply() looks at. With it set, the call returns without a request and
  // the record stays at two.
  rig.slg().IsApply = true;
  model.SlgApply();
  EXPECT_EQ(rig.sent.size(), 2u) << "no sign-up once signed up";

  // Hiding the panel empties its rows. The same reply is then delivered again to show that the
  // hidden panel does not fill them anew.
  rig.manager->Enter(UiTag::Rules);
  EXPECT_EQ(model.ApplyList.size(), 0u);
  testing_support::deliverMapReply(mapReply(1367, list));
  EXPECT_EQ(model.ApplyList.size(), 0u) << "the hidden panel no longer listens";
}

// The claim effect belongs to the request and the received state to the reply. A second GetAward()
// after the reply adds neither a request nor an effect.
TEST(MapWarPanels, VictoryScreenClaimsTheAwardOnce) {
  WarPanelRig rig;
  rig.slg().isWorldSLG = true;
  rig.manager->Enter(UiTag::SlgVictory);
  SlgVictory_View* victory = rig.view<SlgVictory_View>(UiTag::SlgVictory);
  ASSERT_NE(victory, nullptr);
  // Compares addresses: the award button must be an object of its own and not the panel's root
  // object.
  ASSERT_NE(&victory->receivedBtn(), &victory->gameObject()) << "the template's award button";

  victory->model->GetAward();
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(ids(rig.sent[0]), "5500/8");
  EXPECT_TRUE(rig.sent[0].flag);
  ASSERT_EQ(rig.effects->temporaryEffects.size(), 1u) << "the claim effect";
  EXPECT_EQ(rig.effects->temporaryEffects[0]->obj->name(), "UI_Eff_coin_finish");
  EXPECT_FALSE(victory->model->ReceivedProperty.get()) << "received only when the reply says so";

  Proto::LOGIC_CLIENT_GET_PLAYER_AWARD award;
  award.mutable_result_info()->set_is_success(true);
  award.set_total_coin(70);
  testing_support::deliverMapReply(mapReply(4021, award));
  EXPECT_TRUE(victory->model->ReceivedProperty.get());

  victory->model->GetAward();
  EXPECT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(rig.effects->temporaryEffects.size(), 1u);
}

}  // namespace
