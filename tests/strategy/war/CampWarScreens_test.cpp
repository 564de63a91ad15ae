// The camp war panel and its result panel over their templates, driven by the
// scripted camp war's replies.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "fleet/screen/PanelParts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "proto/SlgClient.pb.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "strategy/war/GalaxyBattle_View.h"
#include "strategy/war/GalaxyVector_View.h"
#include "tests/strategy/war/WarPanelRig.h"
#include "tests/support/CampWarScript.h"
#include "tests/support/MapWire.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/popups/ReportPopup_View.h"
#include "ui/shell/PopupContracts.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::CampWarScript;
using testing_support::deliverMapReply;
using testing_support::mapReply;

constexpr const char* kPanel = "UIRoot/UIManager/GalaxyBattle_View";
// The result panel is an instance placed directly under UIRoot, hence the "(Clone)" ending, while
// the camp war panel lives under UIManager. Both paths must follow the engine's object names
// exactly.
constexpr const char* kResult = "UIRoot/GalaxyVictory(Clone)";

// The user name and the role name are set alike. The player's own record is found by the user
// name, but the rows show the role name, so one string serves both uses.
Proto::CampPlayerAwardInfo camper(const std::string& user, std::int32_t rank, bool sameCamp, bool won) {
  Proto::CampPlayerAwardInfo p;
  p.set_username(user);
  p.set_rolename(user);
  p.set_rank(rank);
  p.set_samecamp(sameCamp);
  p.set_iswin(won);
  return p;
}

// The screens are driven from outside: a reply is delivered as wire bytes, one frame is run, and
// then the view is looked up and its texts and model are read. Tests that need no reply set the
// manager's static fields directly and broadcast the event themselves.
class CampWarScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    // The words are set here so that the tests compare against known texts. "No.{0}" is a pattern:
    // rank 1 comes out as "No.1".
    plat::ui::Localization::SetTable(plat::ui::Localization::language(),
                                     {{"slg_apply", "Sign up"}, {"Cancel_Sgin", "Cancel"}, {"Victory", "Won"},
                                      {"Defeat", "Lost"}, {"slgindex", "No.{0}"}});
    // This is the user name of the first ranked player in the scripted result, which makes that
    // row the player's own.
    Player::player->UserId("pilot");
    // The status bar's hook is replaced by a recorder. Tests clear the list before the action they
    // check, so that it holds only what that action caused.
    fleet_screen::statusBar.show = [this](bool shown) { statusBarShown.push_back(shown); };
  }

  // The camp war information as the hub's request gets it: the panel is entered.
  GalaxyBattle_View& enterPanel(std::int32_t opensIn = CampWarScript::kOpensIn, bool signedUp = false,
                                const std::string& notice = CampWarScript::kTip) {
    Proto::LOGIC_CLIENT_CAMP_WAR_INFO info;
    info.mutable_result()->set_is_success(true);
    info.set_signed_(signedUp);
    info.set_nextopentime(opensIn);
    info.set_tip(notice);
    deliverMapReply(mapReply(3927, info));
    rig.frame();
    GalaxyBattle_View* view = rig.view<GalaxyBattle_View>(UiTag::GalaxyBattle_View);
    EXPECT_NE(view, nullptr);
    return *view;
  }
  // Entering the hub first makes the next enterPanel a real new entry of the camp war panel, with
  // its values taken from the new reply. Tests that enter it several times in a loop rely on this.
  void leaveForHub() {
    rig.manager->Enter(UiTag::Expedition_View);
    rig.frame();
  }
  std::string panelText(const std::string& path) { return rig.ui.text(std::string(kPanel) + "/" + path); }

  // The result panel as the last result's reply loads and fills it.
  GalaxyVector_View& result(const std::vector<std::uint8_t>& reply = CampWarScript::result()) {
    deliverMapReply(reply);
    rig.frame();
    plat::GameObject* object = rig.h.engine().Find(kResult);
    GalaxyVector_View* view = object ? object->GetComponent<GalaxyVector_View>() : nullptr;
    EXPECT_NE(view, nullptr);
    return *view;
  }
  // The names come in the order of the rows, so this checks the sorting as well as the content.
  static std::vector<std::string> rankedNames(const GalaxyVector_Model& model) {
    std::vector<std::string> names;
    for (const auto& row : model.GalaxyRank.items()) names.push_back(row->NameProperty.get());
    return names;
  }

  // Requests pile up in the rig's sent list. takeSent returns them as "main/sub" texts and empties
  // the list, so a call whose result is ignored only clears what came before.
  testing_support::WarPanelRig rig;
  std::vector<bool> statusBarShown;
};

TEST_F(CampWarScreens, SignUpRepliesTurnTheShownButton) {
  enterPanel();
  EXPECT_EQ(panelText("Notice"), CampWarScript::kTip);
  struct Step {
    std::vector<std::uint8_t> reply;
    const char* text;
    const char* color;
  };
  // The button names what the next click would do and not the present state: once signed up it
  // reads "Cancel" in the cancel colour, and after cancelling it reads "Sign up" again.
  const Step steps[] = {
      {CampWarScript::signedUp(), "Cancel", GalaxyBattle_Model::kCancelColor},
      {CampWarScript::cancelled(), "Sign up", GalaxyBattle_Model::kSignUpColor},
  };
  EXPECT_EQ(panelText("SginIn/Text"), "Sign up");
  for (const Step& step : steps) {
    deliverMapReply(step.reply);
    rig.frame();
    EXPECT_EQ(panelText("SginIn/Text"), step.text);
    EXPECT_EQ(rig.view<GalaxyBattle_View>(UiTag::GalaxyBattle_View)->model->LeftBtnColorProperty.get(), step.color);
  }
  // Entered again from the hub, the panel shows the information reply's flag.
  leaveForHub();
  // The last step left the button at "Sign up", so "Cancel" can only come from the flag in this
  // new reply.
  enterPanel(CampWarScript::kOpensIn, true);
  EXPECT_EQ(panelText("SginIn/Text"), "Cancel");
}

TEST_F(CampWarScreens, TheSignUpButtonSignsUpOrCancelsAfterTheDialog) {
  enterPanel();
  rig.takeSent();
  ASSERT_TRUE(rig.ui.click(std::string(kPanel) + "/SginIn"));
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(ids(rig.sent[0]), "5500/19");
  EXPECT_TRUE(rig.sent[0].watched);
  rig.sent.clear();
  // Only the manager's flag changes, with no reply and no event to refresh the button. The click
  // must therefore decide by the flag at that moment.
  GalaxyBattleManager::isSgin = true;
  ASSERT_TRUE(rig.ui.click(std::string(kPanel) + "/SginIn"));
  // A signed-up player's click sends nothing yet; the cancel request waits for the dialog's right
  // button. Signing up, above, goes out at once.
  EXPECT_TRUE(rig.sent.empty());
  ASSERT_TRUE(rig.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Right"));
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(ids(rig.sent[0]), "5500/20");
  EXPECT_TRUE(rig.sent[0].watched);
}

TEST_F(CampWarScreens, NoticesAreShownWholeAndAsTyped) {
  // The notices hold a hash sign and colour markup. The hash must not split or shorten the text,
  // and the brackets must appear as plain characters and not colour the word.
  for (const char* notice : {"first#second", "#", "[ff0000]red[-] #2"}) {
    leaveForHub();
    enterPanel(CampWarScript::kOpensIn, false, notice);
    EXPECT_EQ(panelText("Notice"), notice);
  }
}

TEST_F(CampWarScreens, TheCountdownFromFiveLeavesForTheHubAtZero) {
  GalaxyBattle_View& view = enterPanel(5);
  view.model->TimeProperty.set("before");
  rig.takeSent();
  statusBarShown.clear();
  // The first step comes a second after entry, so nothing has changed at half a second. The half
  // also keeps the later checks away from the ticks: they fall at about 1.5, 2.5, 3.5 and 4.5
  // seconds, where 4, 3, 2 and 1 are shown, and zero has passed at 5.5.
  rig.advance(0.5f);
  EXPECT_EQ(view.model->TimeProperty.get(), "before");
  for (std::int32_t left : {4, 3, 2, 1}) {
    rig.advance(1.0f);
    EXPECT_EQ(panelText("Time"), Player::getRemainTime(left));
  }
  EXPECT_TRUE(rig.takeSent().empty());
  // The mode is set by hand so that its return to NONE below can be put down to leaving the panel.
  BattleManager::battleMode = BattleType::GalaxyBattle;
  rig.advance(1.0f);
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5500/18"});
  EXPECT_EQ(rig.manager->currentTag, UiTag::Expedition_View);
  EXPECT_EQ(BattleManager::battleMode, BattleType::NONE);
  EXPECT_EQ(statusBarShown, std::vector<bool>{true});
  // The countdown must end with the panel. If it went on running after the move to the hub,
  // another request would show up in these three seconds.
  rig.advance(3.0f);
  EXPECT_TRUE(rig.takeSent().empty());
}

TEST_F(CampWarScreens, ACountdownFromZeroOrLessStopsEmptyAndAsksNothing) {
  for (std::int32_t opensIn : {0, -3}) {
    leaveForHub();
    GalaxyBattle_View& view = enterPanel(opensIn);
    // The marker shows that the empty text is written by the countdown's first step and is not
    // just the starting value.
    view.model->TimeProperty.set("before");
    rig.takeSent();
    rig.advance(4.0f);
    EXPECT_EQ(view.model->TimeProperty.get(), "") << opensIn;
    EXPECT_TRUE(rig.takeSent().empty()) << opensIn;
    // Stopping is not leaving: the panel stays open when no opening time is ahead, while a
    // countdown that reaches zero goes to the hub.
    EXPECT_EQ(rig.manager->currentTag, UiTag::GalaxyBattle_View) << opensIn;
  }
}

TEST_F(CampWarScreens, ShowEndOpensACachedResultAndAsksOtherwise) {
  GalaxyBattle_View& view = enterPanel();
  rig.takeSent();
  ASSERT_TRUE(rig.ui.click(std::string(kPanel) + "/ShowEnd"));
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(ids(rig.sent[0]), "5500/22");
  EXPECT_TRUE(rig.sent[0].watched);
  rig.sent.clear();
  // The result's reply fills the manager's player list and opens the panel, which is then closed
  // again. The list outlives the panel, and that is what the second click finds.
  result().hide();
  rig.frame();
  ASSERT_TRUE(rig.ui.click(std::string(kPanel) + "/ShowEnd"));
  // With a list at hand the click opens the panel without a request. The rows checked below were
  // filled again from the stored players.
  EXPECT_TRUE(rig.sent.empty());
  plat::GameObject* again = rig.h.engine().Find(kResult);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->activeInHierarchy());
  GalaxyVector_View* filled = again->GetComponent<GalaxyVector_View>();
  ASSERT_NE(filled, nullptr);
  EXPECT_EQ(rankedNames(*filled->model), (std::vector<std::string>{"pilot_role", "wing_role", "rival_role"}));
  (void)view;
}

TEST_F(CampWarScreens, TheStoreOpensAsTheCampWarStore) {
  // A probe stands in for the store's panel and keeps the arguments it was shown with. It has to
  // be added before the click that opens it.
  rig.addProbePanel("POP_MatchStore_View", "Probe_View");
  enterPanel();
  ASSERT_TRUE(rig.ui.click(std::string(kPanel) + "/Store"));
  plat::GameObject* store = rig.h.engine().Find("UIRoot/POP_MatchStore_View(Clone)");
  ASSERT_NE(store, nullptr);
  const auto* probe = store->GetComponent<testing_support::Probe_View>();
  ASSERT_NE(probe, nullptr);
  ASSERT_EQ(probe->lastArgs.size(), 1u);
  // The store gets its kind as an int in the first argument. ArgAt gives a pointer, so a wrong
  // type or a missing argument fails the check below instead of throwing.
  const int* kind = Corvane::UI::ArgAt<int>(probe->lastArgs, 0);
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(*kind, 2);
}

// A guide pop-up that records the page it was set to and its show's arguments.
struct CampGuideProbe : testing_support::Probe_View, Corvane::UI::GuidePagePopup {
  void setPage(std::int32_t page) override { pages.push_back(page); }
  std::vector<std::int32_t> pages;
};

TEST_F(CampWarScreens, TheGuideOpensAtItsFirstPageForTheCampWar) {
  // The template registry is shared by the tests of one process, so the probe is registered only
  // if an earlier run has not done it.
  if (!plat::ui::TemplateRegistry::Has("CampGuideProbe")) plat::ui::TemplateRegistry::Register<CampGuideProbe>("CampGuideProbe");
  rig.addProbePanel("SLGGuide", "CampGuideProbe");
  enterPanel();
  ASSERT_TRUE(rig.ui.click(std::string(kPanel) + "/Help"));
  ASSERT_TRUE(rig.manager->GuideUI);
  auto* guide = rig.manager->GuideUI->GetComponent<CampGuideProbe>();
  ASSERT_NE(guide, nullptr);
  // Every call of setPage is recorded, so this shows both that the page was set exactly once and
  // that pages count from 0.
  EXPECT_EQ(guide->pages, std::vector<std::int32_t>{0});
  ASSERT_EQ(guide->lastArgs.size(), 2u);
  // The cast by value throws if the argument is not stored as exactly an int32, so the type counts
  // here as well as the number.
  EXPECT_EQ(std::any_cast<std::int32_t>(guide->lastArgs[1]), 2);
}

TEST_F(CampWarScreens, BackLeavesForTheHubWithAFreshHistory) {
  // The hub is entered first, so that the camp war panel is opened on top of it. Back must then
  // return to the hub and also empty the history, or a later step back could lead into the panel
  // just left.
  rig.manager->Enter(UiTag::Expedition_View);
  enterPanel();
  BattleManager::battleMode = BattleType::GalaxyBattle;
  statusBarShown.clear();
  ASSERT_TRUE(rig.ui.click(std::string(kPanel) + "/Back"));
  EXPECT_EQ(rig.manager->currentTag, UiTag::Expedition_View);
  EXPECT_TRUE(rig.manager->UIHistory.empty());
  EXPECT_EQ(BattleManager::battleMode, BattleType::NONE);
  EXPECT_EQ(statusBarShown, std::vector<bool>{true});
}

TEST_F(CampWarScreens, TheResultRanksByRankWithTheWinnersAndOwnRowMarked) {
  GalaxyVector_View& view = result();
  const GalaxyVector_Model& m = *view.model;
  EXPECT_EQ(rankedNames(m), (std::vector<std::string>{"pilot_role", "wing_role", "rival_role"}));
  struct Row {
    int index;
    const char* top;
    const char* team;
    bool win, me, report;
  };
  // Only the first row has the top colour for its rank, while both winners have it for their team
  // name. The report button shows on the second row alone: the first is the player's own, and the
  // losing rival's has none.
  const Row expected[] = {
      {1, GalaxyPersonInfoItem::kTopColor, GalaxyPersonInfoItem::kTopColor, true, true, false},
      {2, GalaxyPersonInfoItem::kPlainColor, GalaxyPersonInfoItem::kTopColor, true, false, true},
      {3, GalaxyPersonInfoItem::kPlainColor, GalaxyPersonInfoItem::kPlainColor, false, false, false},
  };
  ASSERT_EQ(m.GalaxyRank.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const GalaxyPersonInfoItem& row = *m.GalaxyRank.at(i);
    EXPECT_EQ(row.IndexProperty.get(), expected[i].index) << i;
    EXPECT_EQ(row.TopColorProperty.get(), expected[i].top) << i;
    EXPECT_EQ(row.TeamNameColorProperty.get(), expected[i].team) << i;
    EXPECT_EQ(row.ShowWinProperty.get(), expected[i].win) << i;
    EXPECT_EQ(row.IsMeProperty.get(), expected[i].me) << i;
    EXPECT_EQ(row.IsReportProperty.get(), expected[i].report) << i;
    ASSERT_EQ(row.AwardList.size(), 1u);
    // The scripted award counts equal the ranks, so a row that got another player's awards would
    // be noticed.
    EXPECT_EQ(row.AwardList.at(0)->CountProperty.get(), std::to_string(expected[i].index));
  }
  EXPECT_EQ(rig.ui.text(std::string(kResult) + "/Result"), "Won");
  EXPECT_EQ(m.BattleResultColorProperty.get(), GalaxyVector_Model::kWinColor);
  EXPECT_EQ(rig.ui.text(std::string(kResult) + "/Mine/Name"), "pilot_role");
  EXPECT_EQ(m.MyIndexProperty.get(), "No.1");
  EXPECT_EQ(m.MyGiveProperty.get(), "300");
  EXPECT_EQ(m.MyAwardList.size(), 1u);
  // With this tag a report from a row carries the camp war's id, the result's.
  EXPECT_EQ(rig.manager->currentTag, UiTag::GalaxyBattle_View);
  EXPECT_EQ(GalaxyBattleManager::warID, CampWarScript::kWarId);
}

TEST_F(CampWarScreens, ARowReportsItsPlayer) {
  // The report pop-up's view has to be registered before the row asks for it, or there would be
  // nothing to open.
  PopupOpeners::RegisterViews();
  GalaxyVector_View& view = result();
  view.model->GalaxyRank.at(1)->Report();
  plat::GameObject* popup = rig.h.engine().Find("UIRoot/UIManager/POP_Report(Clone)");
  ASSERT_NE(popup, nullptr);
  POP_Report_View* report = popup->GetComponent<POP_Report_View>();
  ASSERT_TRUE(report && report->report());
  // The two fields are easily mixed up: m_userid holds the user name that identifies the player,
  // and UserId holds the role name that is shown.
  EXPECT_EQ(report->report()->m_userid, "wing");
  EXPECT_EQ(report->report()->UserId, "wing_role");
}

TEST_F(CampWarScreens, CampRatesAreShownWithTheirSign) {
  struct Case {
    float rate;
    const char* shown;
  };
  for (const Case c : {Case{0.125f, "12.5%"}, Case{0.5f, "50%"}, Case{0.33333f, "33.33%"}}) {
    Proto::LOGIC_CLIENT_CAMP_WAR_HISTORY history;
    history.mutable_result()->set_is_success(true);
    history.set_unionrate(c.rate);
    // Each pass sends a new result with the two rates adding up to 1. The panel puts the percent
    // sign behind the manager's text, so 0.33333 becomes "33.33" there and "33.33%" here.
    history.set_icanosrate(1.0f - c.rate);
    history.set_iswin(false);
    GalaxyVector_View& view = result(mapReply(3928, history));
    EXPECT_EQ(rig.ui.text(std::string(kResult) + "/TeamAPercent"), c.shown);
    EXPECT_EQ(view.model->BattleResultProperty.get(), "Lost");
    EXPECT_EQ(view.model->BattleResultColorProperty.get(), GalaxyVector_Model::kLossColor);
  }
}

TEST_F(CampWarScreens, EqualRanksKeepTheirOrderAndTheFirstRowTakesTheTopColourWithoutARankOne) {
  GalaxyVector_View& view = result();
  GalaxyVector_Model& m = *view.model;
  // None of the players below is "pilot", so the refresh finds no own record, and this marker
  // shows whether it still touched the name.
  m.NameProperty.set("kept");
  // The ranks arrive as 3, 2, 2, 2. A stable sort must give b, a, d, c: the three equal ranks stay
  // in the order they came in, and c moves to the end.
  GalaxyBattleManager::playerInfo = {camper("c", 3, false, false), camper("b", 2, true, true), camper("a", 2, true, true),
                                     camper("d", 2, false, false)};
  // The panel listens to this event and fills itself from the manager's list, so no reply is
  // needed.
  Messenger::Broadcast(EGameEvent::Refresh_Galaxy_BattleVictory);
  EXPECT_EQ(rankedNames(m), (std::vector<std::string>{"b", "a", "d", "c"}));
  // The top colour goes by position here and not by rank: b leads with rank 2 and gets it, while
  // a, with the same rank, does not.
  EXPECT_EQ(m.GalaxyRank.at(0)->TopColorProperty.get(), GalaxyPersonInfoItem::kTopColor);
  EXPECT_EQ(m.GalaxyRank.at(1)->TopColorProperty.get(), GalaxyPersonInfoItem::kPlainColor);
  // The manager's list itself is sorted in place.
  EXPECT_EQ(GalaxyBattleManager::playerInfo.front().username(), "b");
  // Without the player's own record the own values stay.
  EXPECT_EQ(m.NameProperty.get(), "kept");
}

TEST_F(CampWarScreens, NamesAndCampsShowAsTyped) {
  const std::string typed = "[ff0000]red[-] [url=x]y[/url]";
  Proto::LOGIC_CLIENT_CAMP_WAR_HISTORY history;
  history.mutable_result()->set_is_success(true);
  history.set_unionname(typed);
  history.set_icanosname(typed);
  Proto::CampPlayerAwardInfo mine = camper("pilot", 1, true, true);
  mine.set_rolename(typed);
  mine.set_corpsname(typed);
  *history.add_playerinfo() = mine;
  const GalaxyVector_Model& m = *result(mapReply(3928, history)).model;
  const GalaxyPersonInfoItem& row = *m.GalaxyRank.at(0);
  for (const std::string* shown : {&m.TeamAProperty.get(), &m.TeamBProperty.get(), &m.NameProperty.get(),
                                   &row.NameProperty.get(), &row.TeamNameProperty.get()}) {
    // The model may hold the text in an escaped form, so what is compared is the text left once
    // markup is stripped. Had a name been stored raw, its brackets would count as markup and
    // vanish from the result.
    EXPECT_EQ(plat::ui::StripMarkup(*shown), typed);
  }
}

TEST_F(CampWarScreens, OnSureGoesBackToAFreshCampWarPanelAndStopsListening) {
  // The panel's object goes on hide; its model is held here.
  const std::shared_ptr<GalaxyVector_Model> model = result().model;
  rig.takeSent();
  BattleManager::battleMode = BattleType::GalaxyBattle;
  ASSERT_TRUE(rig.ui.click(std::string(kResult) + "/Sure"));
  EXPECT_EQ(BattleManager::battleMode, BattleType::NONE);
  EXPECT_EQ(rig.manager->currentTag, UiTag::GalaxyBattle_View);
  // Sure asks for the camp war information again, so the panel it returns to is filled from a new
  // reply.
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5500/18"});
  EXPECT_FALSE(model->UIStateProperty.get());
  rig.frame();
  EXPECT_EQ(rig.h.engine().Find(kResult), nullptr);
  // A new list and an event now would change the rows if the closed panel were still subscribed.
  // The old names in the model show that hiding it removed the listener.
  GalaxyBattleManager::playerInfo = {camper("late", 1, true, true)};
  Messenger::Broadcast(EGameEvent::Refresh_Galaxy_BattleVictory);
  EXPECT_EQ(rankedNames(*model), (std::vector<std::string>{"pilot_role", "wing_role", "rival_role"}));
}

TEST_F(CampWarScreens, CloseGoesBackAndClosesTheResult) {
  enterPanel();
  // The camp war panel is entered and then the hub, so the hub is current and the panel lies one
  // step back in the history. Close must take that one step, where Sure, tested above, goes to the
  // camp war panel and asks for new information.
  rig.manager->Enter(UiTag::Expedition_View);
  rig.frame();
  const std::shared_ptr<GalaxyVector_Model> model = result().model;
  statusBarShown.clear();
  ASSERT_TRUE(rig.ui.click(std::string(kResult) + "/Close"));
  EXPECT_EQ(rig.manager->currentUI(), rig.view<GalaxyBattle_View>(UiTag::GalaxyBattle_View)) << "back to the panel before";
  EXPECT_FALSE(model->UIStateProperty.get());
  EXPECT_EQ(statusBarShown, std::vector<bool>{true}) << "the top status bar comes back";
  rig.frame();
  EXPECT_EQ(rig.h.engine().Find(kResult), nullptr) << "the pop-up closes for good";
  // The same test as for Sure: the list is changed behind the closed panel, and the model that is
  // still held must not follow.
  GalaxyBattleManager::playerInfo = {camper("late", 1, true, true)};
  Messenger::Broadcast(EGameEvent::Refresh_Galaxy_BattleVictory);
  EXPECT_EQ(rankedNames(*model), (std::vector<std::string>{"pilot_role", "wing_role", "rival_role"})) << "no longer listening";
}

}  // namespace
