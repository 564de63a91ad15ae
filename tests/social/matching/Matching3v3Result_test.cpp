// The 3v3 result screen on the package's template: the teams' colours by outcome, the
// score line, report mode, the two ways back and the lists refreshed in place.
#include "social/matching/Matching3v3Result_View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "core/tools/DateTexts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/ProbeView.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/popups/ReportPopup_View.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UiTag;
using ResultModel = Matching3v3Result_Model;
using ResultRow = Match3v3ResultPlayerItem;

// Each rig sets up the panels, the tables and a signed-in player, and takes them down again,
// because the player, the tables and the battle mode are static. resetOwn is handed to the base so
// that they can be reset around the rig's life.
struct ResultRig : testing_support::UiRig {
  ResultRig() : UiRig(&ResultRig::resetOwn) {
    Matching3v3Result_View::Register();
    // The registry outlives a rig, and each test or case builds a new one, so the probe view is
    // registered only the first time.
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "Expedition_View", "Matching3V3History"}) addProbePanel(name, "Probe_View");
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    // The segment rows give the score line its coloured segment name; the player's segment id
    // picks the row.
    tables->soloSegment = testing_support::readFixtureRows<SoloSlgSegment>("sample.soloslgsegment.xml");
    SampleFactoryComponent::setTables(tables);
    Player::player = std::make_shared<Player>();
    // The same id as the first entry of our team in warSettlement, which is how the screen finds
    // the own row.
    Player::player->UserId("me");
    Player::player->roleName = "Ace";
    Player::player->SoloSegmentSid(3);
    start();
    startManager();
    requests.install();
  }
  ~ResultRig() { stop(); }

  static void resetOwn() {
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
    BattleManager::battleMode = BattleType::NONE;
  }

  Matching3v3Result_View* view() { return panelComponent<Matching3v3Result_View>(UiTag::Matching3v3Result); }
  ResultModel& model() { return *view()->m_model; }
  // The flag tells whether the page is opened from the match history (true) or at a game's end
  // (false). It decides the report switch and where back() leads.
  void enter(const ResultModel::Settlement& settlement, bool fromHistory) {
    manager->Enter(UiTag::Matching3v3Result, {settlement, fromHistory});
    frame();
  }

  testing_support::RequestRecorder requests;
};

// Corps names carry a colour tag, so every filled row also exercises the escaping.
Proto::WarEndPlayerInfo warPlayer(const std::string& userid, const std::string& name, std::int32_t contribution) {
  Proto::WarEndPlayerInfo p;
  p.set_userid(userid);
  p.set_rolename(name);
  p.set_corps_name("[ff0000]Reds");
  p.set_headicon(2);
  p.set_contribution(contribution);
  return p;
}

// Ours: me and n − 1 mates; theirs: n foes; `awards` awards.
std::shared_ptr<Proto::WarEndSettleInfo> warSettlement(std::int32_t result, std::int32_t change, int n = 3, int awards = 1) {
  auto s = std::make_shared<Proto::WarEndSettleInfo>();
  s->set_result(result);
  s->set_change_score(change);
  s->set_cur_score(120);
  s->set_duration(65);
  s->set_starttime(1700000000);
  s->set_war_contribution(250000);
  s->set_kill_enemy_count(7);
  *s->add_ourlist() = warPlayer("me", "Ace", 900);
  for (int i = 1; i < n; ++i) *s->add_ourlist() = warPlayer("mate" + std::to_string(i), "Mate", 10 * i);
  for (int i = 0; i < n; ++i) *s->add_enemylist() = warPlayer("foe" + std::to_string(i), "[00ff00]Foe", 20000);
  for (int i = 0; i < awards; ++i) {
    Proto::WarEndAward* a = s->add_award_list();
    a->set_icon_path("icon_" + std::to_string(i));
    a->set_count(5);
    a->set_quality(2);
  }
  return s;
}

// Reads the colours in row order, so a whole team can be compared with one expected list.
std::vector<std::string> nameColours(const plat::bind::ObservableList<ResultRow>& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows.items()) out.push_back(row->NameColorProperty.get());
  return out;
}

// Our team first, then the other: with three players a side, flag 0 is the own row, 1 and 2 are
// the mates and 3 to 5 the foes.
std::vector<bool> reportShown(const ResultModel& m) {
  std::vector<bool> out;
  for (const auto& row : m.OurPlayerList.items()) out.push_back(row->IsReportProperty.get());
  for (const auto& row : m.OtherPlayerList.items()) out.push_back(row->IsReportProperty.get());
  return out;
}

// The result is seen from our side: a win colours our three names, a loss the three foes, and a
// draw leaves all six plain.
TEST(Match3v3Result, TheWinnersNamesAreGoldOnADrawNobodysAre) {
  const std::vector<std::string> gold(3, ResultRow::kWinnerColour);
  const std::vector<std::string> plain(3, ResultRow::kPlainColour);
  struct Case {
    std::int32_t result;
    std::vector<std::string> ours;
    std::vector<std::string> theirs;
  };
  const Case cases[] = {{ResultModel::Result_Win, gold, plain}, {ResultModel::Result_Lose, plain, gold}, {ResultModel::Result_Draw, plain, plain}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    // A fresh rig per case, so no colour can be left over from the case before.
    ResultRig rig;
    rig.enter(warSettlement(c.result, 10), false);
    ASSERT_EQ(rig.manager->currentTag, UiTag::Matching3v3Result);
    EXPECT_EQ(rig.model().ResultProperty.get(), c.result);
    EXPECT_EQ(nameColours(rig.model().OurPlayerList), c.ours);
    EXPECT_EQ(nameColours(rig.model().OtherPlayerList), c.theirs);
  }
}

TEST(Match3v3Result, ThePageShowsTheOwnFiguresAndEachPlayerEscaped) {
  ResultRig rig;
  rig.enter(warSettlement(ResultModel::Result_Win, 10), false);
  ResultModel& m = rig.model();
  EXPECT_EQ(m.TimeProperty.get(), "time " + Player::getRemainTime(65) + "  " + DateTexts::UnixToDatetime(1700000000));
  // Large numbers are shortened: 250000 becomes 250.0K and a foe's 20000 becomes 20.00K, while 7
  // stays as it is.
  EXPECT_EQ(m.WarContributionProperty.get(), "250.0K");
  EXPECT_EQ(m.KillEnemyCountProperty.get(), "7");
  EXPECT_EQ(m.NameProperty.get(), "Ace");
  EXPECT_EQ(m.HeadIconProperty.get(), Player::GetMyHead());
  const ResultRow& me = *m.OurPlayerList.at(0);
  EXPECT_TRUE(me.IsMeProperty.get());
  EXPECT_TRUE(me.IsMineProperty.get());
  EXPECT_FALSE(m.OurPlayerList.at(1)->IsMeProperty.get());
  const ResultRow& foe = *m.OtherPlayerList.at(0);
  EXPECT_FALSE(foe.IsMineProperty.get());
  // Escaping turns the opening bracket into "[[]", so the tag is drawn as text and does not colour
  // the label.
  EXPECT_EQ(foe.NameProperty.get(), "[[]00ff00]Foe") << "another player's name starts no colour";
  EXPECT_EQ(foe.CorpsNameProperty.get(), "[[]ff0000]Reds");
  EXPECT_EQ(foe.ContributeProperty.get(), "20.00K");
  EXPECT_TRUE(m.CanGetAwardProperty.get());
  ASSERT_EQ(m.AwardList.size(), 1u);
  EXPECT_EQ(m.AwardList.at(0)->IconProperty.get(), "icon_0");
  // The quality 2 set in warSettlement comes out as a colour code, not as a number.
  EXPECT_EQ(m.AwardList.at(0)->QualityProperty.get(), "00a0e9");
}

// Checks the built cells rather than the model, so a binding path that no longer fits the template
// is noticed here.
TEST(Match3v3Result, TheTemplateShowsEachRowsHeadTheOwnMarkAndTheAwardsQuality) {
  ResultRig rig;
  rig.enter(warSettlement(ResultModel::Result_Win, 10, 2), false);
  plat::GameObject& page = rig.view()->gameObject();
  const auto row = [&](const char* list, std::size_t index) -> plat::GameObject* {
    plat::GameObject* grid = page.FindChild(std::string("Layout/") + list);
    return grid ? grid->GetComponent<plat::ui::ItemsSourceBinding>()->row(index) : nullptr;
  };
  // Returns the object only when its widget is visible. A missing object and a hidden one both
  // give null, so the marks can be compared as plain yes or no.
  const auto shown = [](plat::GameObject* cell, const char* path) {
    plat::GameObject* object = cell ? cell->FindChild(path) : nullptr;
    const auto* widget = object ? object->GetComponent<plat::ui::Widget>() : nullptr;
    return widget && widget->isVisible() ? object : nullptr;
  };
  struct Row {
    const char* list;
    std::size_t index;
    bool me;
    // "Me" marks one row while "Own" marks our whole team: the own row has both, a mate only the
    // second, a foe neither.
    bool own;
  } rows[] = {{"OurPlayerList", 0, true, true}, {"OurPlayerList", 1, false, true}, {"OtherPlayerList", 0, false, false}};
  for (const Row& r : rows) {
    plat::GameObject* cell = row(r.list, r.index);
    ASSERT_NE(cell, nullptr) << r.list << r.index;
    plat::GameObject* head = shown(cell, "HeadIcon");
    ASSERT_NE(head, nullptr) << r.list << r.index;
    EXPECT_EQ(head->GetComponent<plat::ui::Sprite>()->spriteName(), "Head_2") << r.list << r.index;
    EXPECT_EQ(shown(cell, "Me") != nullptr, r.me) << r.list << r.index;
    EXPECT_EQ(shown(cell, "Own") != nullptr, r.own) << r.list << r.index << ": our team's mark";
  }
  EXPECT_NE(shown(row("Awards", 0), "Quality"), nullptr) << "an award of quality 2 shows its mark";
}

// The cases share one rig and their order matters, because the last one expects the line left by
// the one before it. A change of 0 counts as a gain and is written "+0" in green.
TEST(Match3v3Result, TheScoreChangeIsGreenWithItsPlusOrRedWithItsMinus) {
  struct Case {
    std::int16_t segment;
    std::int32_t change;
    std::string score;
  };
  const Case cases[] = {{3, 0, "[cd7f32]seg_bronze[-]  score 120 [0FD239]+0"},
                        {5, -25, "[FFD700]seg_gold[-]  score 120 [A13B3E]-25"},
                        {4, 18, "[c0c0c0]seg_silver[-]  score 120 [0FD239]+18"},
                        // No such segment: the line shown before stays, the rest is filled.
                        {9, -3, "[c0c0c0]seg_silver[-]  score 120 [0FD239]+18"}};
  ResultRig rig;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // The segment is read from the player while the page is filled, so it has to be set before
    // show().
    Player::player->SoloSegmentSid(c.segment);
    rig.view()->show({ResultModel::Settlement(warSettlement(ResultModel::Result_Lose, c.change, 3, 0)), false});
    EXPECT_EQ(rig.model().ScoreProperty.get(), c.score);
    EXPECT_FALSE(rig.model().CanGetAwardProperty.get());
    EXPECT_EQ(rig.model().AwardList.size(), 0u);
    // Also holds for segment 9: the missing row costs only the score line, and the teams are still
    // filled.
    EXPECT_EQ(rig.model().OurPlayerList.size(), 3u);
  }
  // Four shows but one missing segment, so exactly one warning.
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "no segment row 9"), 1);
}

// Report() is a switch: one call turns the mode on for the page and its rows, the next turns it
// off.
TEST(Match3v3Result, ReportModeSkipsTheOwnRowAndARefreshEndsIt) {
  ResultRig rig;
  rig.enter(warSettlement(ResultModel::Result_Win, 10), false);
  ResultModel& m = rig.model();
  EXPECT_TRUE(m.ShowReportBtnProperty.get()) << "a game end offers the report switch";
  EXPECT_EQ(reportShown(m), std::vector<bool>(6, false));
  m.Report();
  EXPECT_TRUE(m.IsReportProperty.get());
  // Only flag 0 stays false, since players cannot report themselves.
  EXPECT_EQ(reportShown(m), (std::vector<bool>{false, true, true, true, true, true}));
  m.Report();
  EXPECT_EQ(reportShown(m), std::vector<bool>(6, false));
  // Turned on again so that the refresh below has a mode to end; otherwise the false values would
  // prove nothing.
  m.Report();
  rig.view()->show({ResultModel::Settlement(warSettlement(ResultModel::Result_Win, 10)), true});
  EXPECT_FALSE(m.IsReportProperty.get());
  EXPECT_EQ(reportShown(m), std::vector<bool>(6, false));
  EXPECT_FALSE(m.ShowReportBtnProperty.get()) << "no report switch from the history";
}

TEST(Match3v3Result, ARowsReportOpensTheReportPopupOnThatPlayer) {
  ResultRig rig;
  // The report pop-up's view has to be registered before a row can open it.
  PopupOpeners::RegisterViews();
  rig.enter(warSettlement(ResultModel::Result_Win, 10), false);
  rig.model().OtherPlayerList.at(1)->Report();
  plat::GameObject* popup = rig.manager->gameObject().FindChild("POP_Report(Clone)");
  ASSERT_NE(popup, nullptr);
  POP_Report_Model* report = popup->GetComponent<POP_Report_View>()->report();
  ASSERT_NE(report, nullptr);
  // The two similar names hold different things: m_userid is the account id, UserId the role name.
  // The name is passed on unescaped, unlike the one shown in the row.
  EXPECT_EQ(report->m_userid, "foe1");
  EXPECT_EQ(report->UserId, "[00ff00]Foe") << "the role name as the server sent it";
}

// The two blocks differ in the flag given to enter(). Only the way back from a finished game
// resets the battle mode, clears the page history and sends a request.
TEST(Match3v3Result, BackAfterAGameEndAsksTheRoomStateOnceFromTheHistoryNothing) {
  {
    ResultRig rig;
    BattleManager::battleMode = BattleType::SLG;
    rig.enter(warSettlement(ResultModel::Result_Win, 10), false);
    rig.view()->back();
    rig.frame();
    EXPECT_EQ(BattleManager::battleMode, BattleType::NONE);
    EXPECT_EQ(rig.manager->currentTag, UiTag::Expedition_View);
    EXPECT_TRUE(rig.manager->UIHistory.empty());
    ASSERT_EQ(rig.requests.sent.size(), 1u);
    // Command 3055 with sub id 1 and a length of zero, the request that asks for the room's state
    // and has no body.
    EXPECT_EQ(testing_support::requestHex(rig.requests.sent[0]), "EF 0B 01 00 00 00 00");
  }
  {
    ResultRig rig;
    BattleManager::battleMode = BattleType::SLG;
    // Entered first so that the page history has somewhere to return to.
    rig.manager->Enter(UiTag::Matching3V3History);
    rig.enter(warSettlement(ResultModel::Result_Win, 10), true);
    rig.view()->back();
    rig.frame();
    EXPECT_EQ(rig.manager->currentTag, UiTag::Matching3V3History);
    // Still SLG: looking at an old result must not touch the mode of a battle.
    EXPECT_EQ(BattleManager::battleMode, BattleType::SLG);
    EXPECT_TRUE(rig.requests.sent.empty());
  }
}

TEST(Match3v3Result, ListsAreRefreshedInPlaceAndAShowWithoutArgumentsKeepsThePage) {
  ResultRig rig;
  rig.enter(warSettlement(ResultModel::Result_Win, 10, 3, 2), false);
  ResultModel& m = rig.model();
  // Holding the rows keeps them alive, so a rebuilt row could not get the same address and pass
  // the comparison by chance.
  const std::shared_ptr<ResultRow> first = m.OurPlayerList.at(0);
  const std::shared_ptr<ResultRow> second = m.OtherPlayerList.at(1);
  // Fewer players and awards than before, so the lists must drop rows as well as refill the ones
  // they keep.
  rig.view()->show({ResultModel::Settlement(warSettlement(ResultModel::Result_Lose, 10, 2, 1)), false});
  ASSERT_EQ(m.OurPlayerList.size(), 2u);
  ASSERT_EQ(m.OtherPlayerList.size(), 2u);
  EXPECT_EQ(m.AwardList.size(), 1u);
  EXPECT_EQ(m.OurPlayerList.at(0), first) << "the row at each index is kept and refreshed";
  EXPECT_EQ(m.OtherPlayerList.at(1), second);
  // The kept row was plain after the win and is gold after the loss, so it was really refreshed
  // and not just left in place.
  EXPECT_EQ(second->NameColorProperty.get(), ResultRow::kWinnerColour);
  const ResultModel::Settlement shown = m.m_data;
  // Without arguments there is no settlement to show; the page keeps its data instead of being
  // emptied.
  rig.view()->show({});
  EXPECT_EQ(m.m_data, shown);
  EXPECT_EQ(m.OurPlayerList.size(), 2u);
}

}  // namespace
