// The war information screen over its template: tabs, the three pages from the
// scripted war's reports, and the battle report detail.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/ResourceDefine.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "proto/SlgClient.pb.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/war/WarInfomation_View.h"
#include "tests/strategy/war/WarPanelRig.h"
#include "tests/strategy/war/WarReportTables.h"
#include "tests/support/MapWarScript.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::MapWarScript;
using testing_support::WarPanelRig;

// Opens the screen on a rig and plays the server with a scripted corps war: open() makes the
// screen send its requests, serve() answers them, and the tests read the model. Tests that look at
// own corps values call ownCorps() first, because the model reads the record when a report
// arrives.
class WarInfoScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The report texts and item types the tests expect come from these tables, so they are
    // installed before any screen opens.
    testing_support::installWarReportTables();
    Player::player->roleName = "Me";
    Player::player->iconIndex = 3;
  }
  // The hooks are static and outlive a test. One test installs a lambda that refers to a local
  // variable, which must not stay callable after that test ends.
  void TearDown() override { WarInfomation_Model::hooks = {}; }

  WarInfomation_View& open() {
    rig.manager->Enter(UiTag::SlgInfo);
    WarInfomation_View* view = rig.view<WarInfomation_View>(UiTag::SlgInfo);
    EXPECT_NE(view, nullptr);
    return *view;
  }
  // Answers the requests sent so far with the scripted war's replies.
  void serve() {
    // The list is emptied before the replies go out. A request sent in response to a reply then
    // lands in the fresh list, and the loop does not walk a container that is growing.
    for (const testing_support::MapRequest& r : std::exchange(rig.sent, {})) {
      testing_support::ServerRequest asked;
      asked.mainId = r.main;
      asked.subId = r.sub;
      // One request can have several reply frames. Each is delivered without its first four bytes.
      for (const auto& frame : script.answer(asked))
        testing_support::deliverMapReply(std::vector<std::uint8_t>(frame.begin() + 4, frame.end()));
    }
  }
  // The name holds a markup tag, so a page that shows it escaped reads "[[]b]Home".
  static void ownCorps() {
    auto mine = std::make_shared<Corps>();
    mine->corpsName = "[b]Home";
    mine->CorpsIconIndex = 4;
    mine->CorpsColor = 0x00AB12;
    CorpsManager::myCorp = mine;
  }
  // The states come in pairs of tab and page: personal, corps, contribution. {true, true, false,
  // false, false, false} means that the personal tab has just been selected.
  static std::vector<bool> playing(const WarInfomation_View& v) {
    std::vector<bool> out;
    for (const auto* tween : {&v.playerTween, &v.info1Tween, &v.corpTween, &v.info2Tween, &v.conTween, &v.info3Tween})
      out.push_back((*tween)->playing());
    return out;
  }

  WarPanelRig rig;
  MapWarScript script{MapWarScript::kCorpsWar};
};

TEST_F(WarInfoScreen, ATabPlaysItsTweensOnlyWhenNewlySelected) {
  WarInfomation_View& view = open();
  WarInfomation_Model& model = *view.model;
  // Opening asks for all three pages at once, though just the personal one is visible. It stays
  // empty here because no reply is served.
  EXPECT_EQ(rig.takeSent(), (std::vector<std::string>{"5500/5", "5500/6", "5500/7"}));
  EXPECT_EQ(model.InfoIndexProperty.get(), 1);
  EXPECT_EQ(playing(view), (std::vector<bool>{true, true, false, false, false, false}));
  EXPECT_TRUE(model.PersonReport.empty());
  // Lets the opening tweens finish; otherwise they would still be playing and hide whether the
  // second click started them.
  rig.advance(0.5f);
  model.ClickPerson();
  EXPECT_EQ(playing(view), std::vector<bool>(6, false)) << "the selected tab again";

  model.ClickCorps();
  EXPECT_EQ(playing(view), (std::vector<bool>{false, false, true, true, false, false}));
  EXPECT_EQ(model.RightIndexProperty.get(), 1) << "outside a corps war";
  // The type is read at the click, so the same open screen now reaches the contribution page on
  // the right side.
  rig.slg().CurSlgType = SlgType::CorpsWar;
  model.ClickContribution();
  EXPECT_EQ(model.RightIndexProperty.get(), 3);

  struct Reopen {
    const char* leftOn;
    bool personalPlays;
  };
  // The order matters. The first reopening finds the contribution tab and goes back to the
  // personal one, which counts as a new selection. That leaves the personal tab selected for the
  // second pass, where its tween stays still.
  for (const Reopen& r : {Reopen{"contribution", true}, Reopen{"personal", false}}) {
    rig.advance(0.5f);
    rig.manager->Enter(UiTag::Rules);
    rig.advance(0.5f);
    open();
    EXPECT_EQ(playing(view)[0], r.personalPlays) << "left on " << r.leftOn;
    EXPECT_EQ(model.InfoIndexProperty.get(), 1);
  }
}

TEST_F(WarInfoScreen, TheScriptedReportsFillThePagesWhileShown) {
  // The record and the war type are set before the replies are served, since the corps page takes
  // the emblem, name and colour from them on arrival.
  ownCorps();
  rig.slg().CurSlgType = SlgType::CorpsWar;
  WarInfomation_Model& model = *open().model;
  serve();
  ASSERT_EQ(model.PersonReport.size(), 2u);
  EXPECT_EQ(model.PersonReport.at(0)->T(), MapWarScript::kCollectTime) << "newest first";
  EXPECT_TRUE(model.PersonReport.at(1)->IsBattleProperty.get());
  EXPECT_EQ(model.ReturnValueProperty.get(), 2);
  EXPECT_EQ(model.GetMaterialProperty.get(), 300);
  EXPECT_EQ(model.HeadIconProperty.get(), ResourceDefine::GetHeadWithIndex(3));
  ASSERT_EQ(model.CorpsReport.size(), 2u);
  // An opening bracket is written as "[[]" when escaped, so "[ff0000]taken[-]" from the report
  // shows its tags as plain text. The position below is the screen's own text and keeps its
  // bracket.
  EXPECT_EQ(model.CorpsReport.at(0)->StateProperty.get(), "[[]ff0000]taken[[]-]");
  EXPECT_EQ(model.CorpsReport.at(0)->PosProperty.get(), "[3,4]");
  EXPECT_EQ(model.CorpsMineral2Property.get(), 900);
  EXPECT_EQ(model.CorpsColor2Property.get(), "0000AB12");
  ASSERT_EQ(model.SlgRank.size(), 2u);
  EXPECT_TRUE(model.SlgRank.at(0)->IsCommanderProperty.get());
  EXPECT_EQ(model.SlgRank.at(1)->userId, "id-Wing");
  EXPECT_EQ(model.MyIndexProperty.get(), 2);

  // Without a corps record the emblem and colour are empty.
  CorpsManager::myCorp.reset();
  // The same report is delivered again, as the corps values are computed when a report arrives and
  // not when the record changes.
  testing_support::deliverMapReply(MapWarScript::corpsReport());
  EXPECT_EQ(model.CorpsColor2Property.get(), "");
  EXPECT_EQ(model.CorpsIcon2Property.get(), "");

  // Hidden, the screen neither shows nor keeps a reply.
  rig.manager->Enter(UiTag::Rules);
  Proto::LOGIC_CLIENT_GET_SLG_REPORT empty;
  empty.mutable_result_info()->set_is_success(true);
  testing_support::deliverMapReply(testing_support::mapReply(4015, empty));
  // The earlier two rows remain, and the stored report still has its one collect entry, although
  // the empty reply was a successful one.
  EXPECT_EQ(model.PersonReport.size(), 2u);
  EXPECT_EQ(rig.slg().PersonalPeport->collect_report_size(), 1);
}

TEST_F(WarInfoScreen, TheWinFigureIsTruncatedAndSaturated) {
  // Converting a NaN or an out-of-range double straight to int is undefined in C++, so those
  // inputs need their own results. Fractions are cut toward zero: -2.9 gives -2, not -3.
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, int> cases[] = {{2.9, 2},
                                          {-2.9, -2},
                                          {std::nan(""), 0},
                                          {1e12, std::numeric_limits<int>::max()},
                                          {-inf, std::numeric_limits<int>::min()}};
  for (const auto& [win, shown] : cases) EXPECT_EQ(WarInfomation_Model::ReturnValueOf(win), shown) << win;
}

// The flags are seen from the player: atk tells whether the player attacked, win whether the
// player won. The enemy fields describe the other side, while the two user ids belong to the
// attacker and the defender.
Proto::SlgBattleReport battle(bool atk, bool win, const char* enemy = "Rival") {
  Proto::SlgBattleReport r;
  r.set_is_atk(atk);
  r.set_is_win(win);
  r.set_enemy_name(enemy);
  r.set_enemy_corps_name("Foes");
  r.set_enemy_icon_index(7);
  r.set_enemy_corps_icon_color(0xFF);
  r.set_atk_user_name("atk-id");
  r.set_def_user_name("def-id");
  r.set_x(5);
  r.set_y(6);
  return r;
}

TEST_F(WarInfoScreen, TheDetailPutsEachSideWhereItFought) {
  ownCorps();
  rig.slg().CurSlgType = SlgType::CorpsWar;
  WarInfomation_View& view = open();
  WarInfomation_Model& model = *view.model;
  // The attacker's own-victory mark, shown as its binding shows it.
  const auto selfMarkShown = [&] {
    const plat::GameObject* mark = view.gameObject().FindChild("layout/Info1/Detail/AtkSelf");
    const auto* widget = mark ? mark->GetComponent<plat::ui::Widget>() : nullptr;
    return widget && widget->isVisible();
  };
  struct Case {
    bool atk, win;
    bool leftWins, atkIsSelf;
    const char* state;
    const char* colour;
    const char* bg;
    const char* atkName;
    const char* defCorps;
  };
  // The attacker stands on the left, so the left side wins exactly when atk equals win: a player
  // who defends and loses gives a win on the left. The colours follow the player's own result, not
  // the side.
  const Case cases[] = {
      {true, true, true, true, "won attack", "4cf483", "88B6E3", "Me", "Foes"},
      {false, true, false, false, "held", "4cf483", "88B6E3", "Rival", "[[]b]Home"},
      {false, false, true, false, "fell", "ff4949", "CE3838", "Rival", "[[]b]Home"},
  };
  for (const Case& c : cases) {
    Messenger::Broadcast(EGameEvent::E_SLG_SHOW_DETAIL_INFO,
                         std::make_shared<const Proto::SlgBattleReport>(battle(c.atk, c.win)));
    EXPECT_TRUE(model.ShowDetailProperty.get());
    EXPECT_EQ(model.LeftIsWinProperty.get(), c.leftWins) << c.state;
    EXPECT_EQ(model.RightIsWinProperty.get(), !c.leftWins) << c.state;
    EXPECT_EQ(model.AtkIsSelfProperty.get(), c.atkIsSelf) << c.state;
    EXPECT_EQ(selfMarkShown(), c.atkIsSelf) << c.state;
    EXPECT_EQ(model.StateProperty.get(), c.state);
    EXPECT_EQ(model.BattleColorProperty.get(), c.colour) << c.state;
    EXPECT_EQ(model.BgColorProperty.get(), c.bg) << c.state;
    EXPECT_EQ(model.AtkPalyerNameProperty.get(), c.atkName) << c.state;
    EXPECT_EQ(model.DefCorpsNameProperty.get(), c.defCorps) << c.state;
    EXPECT_EQ(model.PosProperty.get(), "[5,6]");
    EXPECT_FALSE(model.CanReplayProperty.get() || model.CanShareProperty.get() || model.DefIsSelfProperty.get());
  }
  // These values are left from the last case, where the player defended: the attacker has the
  // enemy's portrait 7 and the defender the player's 3.
  EXPECT_EQ(model.AtkPlayerIconProperty.get(), ResourceDefine::GetHeadWithIndex(7));
  EXPECT_EQ(model.DefPlayerIconProperty.get(), ResourceDefine::GetHeadWithIndex(3));
  EXPECT_EQ(model.AtkCorpsIconColorProperty.get(), "000000FF");

  // Computer opponents: localised exact names, the portrait of index 1.
  Proto::SlgBattleReport npc = battle(true, false, "FORTRESS_NPC");
  npc.set_is_npc(true);
  Messenger::Broadcast(EGameEvent::E_SLG_SHOW_DETAIL_INFO, std::make_shared<const Proto::SlgBattleReport>(npc));
  EXPECT_EQ(model.PlayerNameProperty.get(), "Fortress guard");
  EXPECT_EQ(model.DefPalyerNameProperty.get(), "Fortress guard");
  EXPECT_EQ(model.DefPlayerIconProperty.get(), ResourceDefine::GetHeadWithIndex(1));

  // Outside a corps war the corps values stay; without a corps the own side's are empty.
  rig.slg().CurSlgType = SlgType::SoloWar;
  Proto::SlgBattleReport solo = battle(false, true, "Other");
  // A different corps name makes a wrong update visible. "Foes" is left from the previous report,
  // where the enemy defended; updating in this report would have put the player's corps there
  // instead.
  solo.set_enemy_corps_name("Others");
  Messenger::Broadcast(EGameEvent::E_SLG_SHOW_DETAIL_INFO, std::make_shared<const Proto::SlgBattleReport>(solo));
  EXPECT_EQ(model.DefCorpsNameProperty.get(), "Foes");
  EXPECT_EQ(model.CorpsNameProperty.get(), "Foes") << "untouched in a solo war";
  rig.slg().CurSlgType = SlgType::CorpsWar;
  CorpsManager::myCorp.reset();
  Messenger::Broadcast(EGameEvent::E_SLG_SHOW_DETAIL_INFO,
                       std::make_shared<const Proto::SlgBattleReport>(battle(false, true)));
  EXPECT_EQ(model.DefCorpsNameProperty.get(), "");
  EXPECT_EQ(model.DefCorpsIconColorProperty.get(), "");

  std::vector<std::string> asked;
  // Collects the ids in a local list by reference; TearDown removes the hook before another test
  // can run it.
  WarInfomation_Model::hooks.lookOverPlayerInfo = [&](const std::string& id) { asked.push_back(id); };
  // The ids go by side, not by owner. In the last report the player defended, and GetMyInfo still
  // asks for the attacker. After the attacker's id is cleared it asks for nobody.
  model.GetMyInfo();
  model.GetOtherInfo();
  model.atkID.clear();
  model.GetMyInfo();
  EXPECT_EQ(asked, (std::vector<std::string>{"atk-id", "def-id"}));

  // Changing the tab also closes the open detail.
  model.ClickCorps();
  EXPECT_FALSE(model.ShowDetailProperty.get());
}

TEST_F(WarInfoScreen, TheDetailGroupsTheDefendersTurretsAndGuardsByType) {
  WarInfomation_Model& model = *open().model;
  Proto::SlgBattleReport r = battle(true, true);
  r.set_atk_sid(0);
  r.set_atk_show_id(12);
  // The tables put 21 and 22 in one type, 23 in another, and have no entry for 99. The two that
  // belong together are kept apart in the list, so grouping cannot rely on neighbours.
  const std::pair<int, int> forts[] = {{21, 2}, {99, 4}, {23, 1}, {22, 3}};
  for (const auto& [sid, count] : forts) {
    // Gives both sides the same turrets, so any difference between the two lists comes from how
    // each side is shown.
    for (auto* loss : {r.add_def_fort_loss(), r.add_atk_fort_loss()}) {
      loss->set_sid(sid);
      loss->set_count(count);
    }
  }
  for (int count : {1, 2}) {
    auto* guard = r.add_def_star_loss();
    guard->set_sid(31);
    guard->set_count(count);
  }
  // No count is set, so it is expected as 0. The ammunition comes first in the attacker's list
  // although the turrets were added to the report earlier.
  r.add_atk_ammo_use()->set_sid(41);
  r.add_atk_ship_loss()->set_sid(11);
  Messenger::Broadcast(EGameEvent::E_SLG_SHOW_DETAIL_INFO, std::make_shared<const Proto::SlgBattleReport>(r));

  std::vector<std::pair<std::string, int>> defender, attacker;
  for (const auto& item : model.DeflossFort.items()) defender.emplace_back(item->IconProperty.get(), item->CountProperty.get());
  for (const auto& item : model.AtkUseAmmo.items()) attacker.emplace_back(item->IconProperty.get(), item->CountProperty.get());
  EXPECT_EQ(defender, (std::vector<std::pair<std::string, int>>{{"f21", 5}, {"f23", 1}, {"g31", 3}}))
      << "2 + 3 of one type, the unknown turret left out, the guards after";
  // The turret with sid 99 keeps its place but shows neither an icon nor its count of 4.
  EXPECT_EQ(attacker, (std::vector<std::pair<std::string, int>>{{"a41", 0}, {"f21", 2}, {"", 0}, {"f23", 1}, {"f22", 3}}))
      << "the attacker's losses one by one, the unknown one shown empty";
  ASSERT_EQ(model.AtkLossShip.size(), 1u);
  EXPECT_TRUE(model.AtkLossShip.at(0)->isShipProperty.get());
  EXPECT_FALSE(model.IsColonProperty.get());
  // With an attacker sid of 0 the name is made from the show id, here 12.
  EXPECT_EQ(model.ColonNameProperty.get(), "Fleet 12");

  // With the player now defending, the defender's sid is the one looked up. Each broadcast takes a
  // copy of r, so editing it here does not alter a report already delivered.
  r.set_is_atk(false);
  r.set_def_sid(601);
  Messenger::Broadcast(EGameEvent::E_SLG_SHOW_DETAIL_INFO, std::make_shared<const Proto::SlgBattleReport>(r));
  EXPECT_TRUE(model.IsColonProperty.get());
  EXPECT_EQ(model.ColonIconProperty.get(), "moreship_c601");
  EXPECT_EQ(model.ColonNameProperty.get(), "Hauler");
  // The name on its own would also stay if nothing had been handled, which is why the colony flag
  // is checked beside it.
  r.set_def_sid(602);
  Messenger::Broadcast(EGameEvent::E_SLG_SHOW_DETAIL_INFO, std::make_shared<const Proto::SlgBattleReport>(r));
  EXPECT_TRUE(model.IsColonProperty.get());
  EXPECT_EQ(model.ColonNameProperty.get(), "Hauler") << "no row: kept";
}

}  // namespace
