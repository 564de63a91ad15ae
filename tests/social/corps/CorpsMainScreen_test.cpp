// The corps main screen: its opening in order, the tab host (default tab,
// arguments, the options box), the values it fills from the record, the events
// it follows while shown, the ways out (quitting, a kick, settings) and the guide.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tools/NumberTexts.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "social/corps/CorpsNoticePanel.h"
#include "tests/social/corps/CorpsMainRig.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace {

using corps_screen_tests::CorpsMainRig;
using Corvane::UI::UiTag;
using Corvane::UI::UITopManager;
using M = Corps_Model;

// Googletest builds a new fixture, and with it a new rig, for each TEST_F. Corps_Model::buyMaster,
// Player::player and the CorpsManager fields are static and so not part of the fixture. A case
// therefore sets up the record it needs through rig.makeCorps before it opens the screen.
class CorpsMainScreen : public ::testing::Test {
 protected:
  testing_support::Probe_View* noCorps() { return rig.panelComponent<testing_support::Probe_View>(UiTag::NoCorps); }
  // The argument the no-corps screen was last shown with; 0 when none.
  std::int32_t noCorpsArgument() {
    // A missing probe, a missing argument and an argument of 0 all come back as 0. A check for 1
    // or 3 therefore also proves that the no-corps screen exists and was shown with an argument.
    const testing_support::Probe_View* probe = noCorps();
    const std::int32_t* mode = probe ? Corvane::UI::ArgAt<std::int32_t>(probe->lastArgs, 0) : nullptr;
    return mode ? *mode : 0;
  }
  // Confirms the shown confirmation dialog after checking its text.
  void confirmDialog(const std::string& text) {
    Dialog_View* dialog = UITopManager::DialogView();
    // A failed ASSERT leaves only this helper, and the calling case runs on. Callers follow it
    // with a check of the request that the confirmation sends, so a dialog that never appeared
    // shows up there too.
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->model->UIState()) << "the dialog is shown";
    EXPECT_EQ(dialog->model->Msg(), text);
    dialog->model->rightButton();
  }

  CorpsMainRig rig;
};

TEST_F(CorpsMainScreen, OpeningAsksInOrderAndTheReplyChoosesTheNoticeTabAndFillsTheValues) {
  // The record has three members, with the player as assistant at index 0 and the master at index
  // 1. The erase and resize calls in this suite rely on that order.
  Corps& corps = rig.makeCorps();
  SkyBoxBehaviour& sky = rig.h.engine().CreateObject("Sky").AddComponent<SkyBoxBehaviour>();
  sky.setSkybox(SkyBoxBehaviour::MAIN_STATION);
  // Setting up may already have sent requests. Emptying the list here makes the count of two below
  // belong to the opening alone.
  rig.requests.sent.clear();
  Corps_View& view = rig.open();
  EXPECT_EQ(sky.currentSkyboxType, SkyBoxBehaviour::NONE) << "no sky box behind the screen";
  // This has to be an ASSERT, because the next two lines index the list.
  ASSERT_EQ(rig.requests.sent.size(), 2u);
  EXPECT_EQ(testing_support::requestHex(rig.requests.sent[0]), "CD 0B 1B") << "information first";
  EXPECT_EQ(testing_support::requestHex(rig.requests.sent[1]), "CD 0B 0C") << "then the applicants";
  Corps_Model& m = *view.model;
  EXPECT_TRUE(m.UIState());
  EXPECT_EQ(m.OptionIndex(), 0);
  EXPECT_TRUE(rig.shownTabs().empty()) << "no tab before the information reply";

  // The name changes after the opening and before the reply, so the screen can only show it by
  // reading the record when the reply comes. The brackets look like a colour tag, which tests the
  // escaping at the same time.
  corps.corpsName = "[ff0000]Nova";
  Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);
  EXPECT_EQ(m.OptionIndex(), M::TAB_NOTICE);
  EXPECT_EQ(rig.shownTabs(), std::vector<std::int32_t>{M::TAB_NOTICE});
  // 300 of 1200 experience gives 0.25, the same pair that the label shows as 300/1200.
  EXPECT_FLOAT_EQ(m.CorpsExpPercentProperty.get(), 0.25f) << "the level bar of an opening without a tab";
  EXPECT_EQ(m.MyCorpsNameProperty.get(), plat::ui::EscapeMarkup("[ff0000]Nova")) << "names are never markup";
  EXPECT_EQ(m.CorpsColorProperty.get(), "0000FF01");
  EXPECT_EQ(m.CorpsIconProperty.get(), "Corps_Head_3");
  EXPECT_EQ(m.SlgStarSLGProperty.get(), 2);
  EXPECT_EQ(m.CorpsExpLabelProperty.get(), "300/1200");
  EXPECT_EQ(m.CorpsHonorProperty.get(), 77);
  EXPECT_EQ(m.CorpsPopProperty.get(), "3/50");
  EXPECT_EQ(m.CorpsCoinProperty.get(), NumberTexts::GetNumberAbbreviation(1500));
  EXPECT_EQ(m.StockCrystalShortProperty.get(), NumberTexts::GetNumberAbbreviation(2500));
  EXPECT_EQ(m.StockMetalShortProperty.get(), NumberTexts::GetNumberAbbreviation(3500));
  EXPECT_EQ(m.TechnologyLevelProperty.get(), 9);
  EXPECT_EQ(m.TaxRatioProperty.get(), "15");
  EXPECT_EQ(m.StockMineralShortProperty.get(),
            NumberTexts::GetNumberAbbreviation(12345) + "/" + NumberTexts::GetNumberAbbreviation(50000));
  EXPECT_FLOAT_EQ(m.ActivityPercentProperty.get(), 0.6f);
  EXPECT_FALSE(m.NoMasterProperty.get());
  EXPECT_TRUE(m.CanCheckApplyProperty.get()) << "an assistant accepts applicants";
  EXPECT_FALSE(m.CanEditProperty.get()) << "but neither writes notices nor allocates";

  // Without a master the flag shows; a record that is gone changes nothing.
  corps.memberList.erase(corps.memberList.begin() + 1);
  // The member erased at index 1 was the master, so this reply finds two members and nobody
  // leading.
  Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);
  EXPECT_TRUE(m.NoMasterProperty.get());
  // With the record gone, the reply must leave the old texts alone, so the count stays at 2/50 and
  // is neither emptied nor read through a null record. Nothing after this line uses the corps
  // reference, which may not outlive the manager's pointer.
  CorpsManager::myCorp.reset();
  Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);
  EXPECT_EQ(m.CorpsPopProperty.get(), "2/50");
}

TEST_F(CorpsMainScreen, AnArgumentChoosesTheTabAtOnceAndTheReplyKeepsItAndTheLevelBar) {
  struct Case {
    std::int32_t argument;
    std::int32_t tab;
  };
  // Both arguments must select their tab during the opening itself, before any reply is broadcast.
  // The two rounds share one rig, so each closes the screen at its end.
  for (const Case c : {Case{6, M::TAB_STORE}, Case{1, M::TAB_MEMBER}}) {
    SCOPED_TRACE(c.argument);
    rig.makeCorps();
    Corps_View& view = rig.open({c.argument});
    Corps_Model& m = *view.model;
    EXPECT_EQ(m.OptionIndex(), c.tab);
    EXPECT_EQ(rig.shownTabs(), std::vector<std::int32_t>{c.tab});
    // 0.5 is a marker value. The record would give 300/1200 = 0.25, so a bar still at 0.5 after
    // the reply shows that it was not written.
    m.CorpsExpPercentProperty.set(0.5f);
    Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);
    EXPECT_EQ(m.OptionIndex(), c.tab) << "the reply keeps the tab";
    EXPECT_FLOAT_EQ(m.CorpsExpPercentProperty.get(), 0.5f) << "and leaves the level bar";
    // Entering another screen is followed by a frame before the hidden state is checked. The model
    // reference stays usable after the screen closes, and its tab index must be back at 0.
    rig.manager->Enter(UiTag::MainScreen);
    rig.frame();
    EXPECT_TRUE(rig.shownTabs().empty()) << "closing hides every tab";
    EXPECT_EQ(m.OptionIndex(), 0);
  }
  // Any other argument, or more than one, chooses nothing; nor does an opening
  // of the screen already shown, which is not shown twice.
  for (const Corvane::UI::UIArgs& args : {Corvane::UI::UIArgs{3}, Corvane::UI::UIArgs{6, 6}}) {
    rig.open(args);
    EXPECT_EQ(rig.model().OptionIndex(), 0);
    rig.requests.sent.clear();
    // 6 would choose the store tab in a fresh opening. Here the screen is already up, so the index
    // must stay 0 and, with the list just emptied, no request may go out.
    rig.open({6});
    EXPECT_EQ(rig.model().OptionIndex(), 0);
    EXPECT_TRUE(rig.requests.sent.empty());
    rig.manager->Enter(UiTag::MainScreen);
    rig.frame();
  }
}

TEST_F(CorpsMainScreen, TabCommandsSwitchOnceAndAllButTheShipTabCloseTheOptionsBox) {
  rig.makeCorps();
  // No reply is broadcast after this opening, so no tab is shown yet and OptionMember makes the
  // first switch.
  Corps_Model& m = *rig.open().model;
  m.OptionMember();
  EXPECT_EQ(rig.tab(M::TAB_MEMBER).shows, 1);

  m.Operation();
  ASSERT_TRUE(m.ShowOptionsBoxProperty.get());
  m.OptionShip();
  EXPECT_TRUE(m.ShowOptionsBoxProperty.get()) << "the ship tab keeps the box";
  EXPECT_EQ(rig.shownTabs(), std::vector<std::int32_t>{M::TAB_SHIP});
  EXPECT_EQ(rig.tab(M::TAB_MEMBER).hides, 1);
  m.OptionShip();
  EXPECT_EQ(rig.tab(M::TAB_SHIP).shows, 1) << "the tab shown is not shown again";
  m.OptionShip();

  using Command = void (Corps_Model::*)();
  const struct {
    Command command;
    std::int32_t tab;
  } tabs[] = {{&Corps_Model::OptionStock, M::TAB_STOCK},
              {&Corps_Model::OptionNotice, M::TAB_NOTICE},
              {&Corps_Model::OptionTech, M::TAB_TECH},
              {&Corps_Model::OptionStore, M::TAB_STORE},
              {&Corps_Model::OptionMember, M::TAB_MEMBER}};
  // The order of the table matters. Each entry differs from the tab shown before it, starting from
  // the ship tab, so each command really switches. It ends on the member tab, which the lines
  // after the loop need to be the one already shown.
  for (const auto& c : tabs) {
    // The flag is set directly because Operation flips it, and its result would depend on how the
    // previous round ended.
    m.ShowOptionsBoxProperty.set(true);
    (m.*c.command)();
    EXPECT_FALSE(m.ShowOptionsBoxProperty.get()) << c.tab;
    EXPECT_EQ(rig.shownTabs(), std::vector<std::int32_t>{c.tab});
  }
  m.ShowOptionsBoxProperty.set(true);
  m.OptionMember();
  EXPECT_FALSE(m.ShowOptionsBoxProperty.get()) << "the tab already shown still closes the box";
  // One show came from the first OptionMember and one from the loop. The call just above closed
  // the box without adding a third.
  EXPECT_EQ(rig.tab(M::TAB_MEMBER).shows, 2);

  // Operation turns the box over and fills its flags.
  m.Operation();
  // The first call opens the box and the second closes it. The flags checked below are still
  // filled afterwards, here for an assistant, who may accept applicants and reach the settings but
  // neither distribute nor mail everyone.
  m.Operation();
  EXPECT_FALSE(m.ShowOptionsBoxProperty.get()) << "twice leaves it closed";
  EXPECT_FALSE(m.CanDistributionProperty.get());
  EXPECT_FALSE(m.CanAllMailProperty.get());
  EXPECT_TRUE(m.CanAgreeApplyProperty.get());
  EXPECT_TRUE(m.CanSettingProperty.get());

  // An information reply closes the box; settings lead to the no-corps screen's editing.
  m.Operation();
  Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);
  EXPECT_FALSE(m.ShowOptionsBoxProperty.get());
  m.Setting();
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::NoCorps);
  // Settings pass 3, while quitting and being kicked pass 1, so the argument tells the no-corps
  // screen which way the player came.
  EXPECT_EQ(noCorpsArgument(), 3);
}

TEST_F(CorpsMainScreen, QuittingTakesALeaderAloneOnlyAndTheReplyLeadsToTheNoCorpsScreen) {
  Corps& corps = rig.makeCorps(CorpsPosition::MASTER);
  Corps_Model& m = *rig.open().model;
  rig.requests.sent.clear();
  // The player leads a corps of three here, so quitting must stop at the warning, with no dialog
  // and no request.
  m.quitCorps();
  EXPECT_EQ(testing_support::takeBannerWarning(), "<needNewLeader>");
  EXPECT_TRUE(rig.requests.sent.empty());

  // Cutting the list to one entry keeps index 0, the player, who is now a leader alone.
  corps.memberList.resize(1);
  m.quitCorps();
  confirmDialog("checkQuitCorps");
  // The number given to lastRequest is the last byte of the expected text: 10 is 0A here, as 33 is
  // 21 for buying the lead.
  EXPECT_EQ(rig.lastRequest(10), "CD 0B 0A");

  Messenger::Broadcast(EGameEvent::E_CORPS_QUIT_RSP);
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::NoCorps);
  EXPECT_EQ(noCorpsArgument(), 1);
}

TEST_F(CorpsMainScreen, AKickOfThePlayerLeadsOutAndClearsTheFourTabsOfOthersOnlyTheCount) {
  Corps& corps = rig.makeCorps();
  Corps_Model& m = *rig.open().model;
  // The event carries only a user id, so the record is changed first. The screen then merely
  // counts again, from three members to two.
  corps.RemoveMember("u3");
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_KICKOUT, std::string("u3"));
  EXPECT_EQ(m.CorpsPopProperty.get(), "2/50");
  EXPECT_EQ(rig.manager->currentTag, UiTag::Corps);

  EXPECT_EQ(m.ShipAllocateList.size(), 0u) << "created empty";
  // The list starts empty, so it needs an item for the clearing to be visible. The size alone is
  // checked, which is why a button built from a null pointer will do.
  m.ShipAllocateList.add(std::make_shared<AllocateShipButton>(nullptr));
  // The record is dropped before the event, so leaving the screen must work without one.
  CorpsManager::myCorp.reset();
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_KICKOUT, std::string("me"));
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::NoCorps);
  EXPECT_EQ(noCorpsArgument(), 1);
  std::vector<int> clears;
  // The loop covers tabs 1 to 6. The two zeros in the expected list are the ship and stock tabs,
  // which are not cleared.
  for (std::int32_t t = 1; t <= 6; ++t) clears.push_back(rig.tab(t).clears);
  EXPECT_EQ(clears, (std::vector<int>{1, 0, 0, 1, 1, 1})) << "members, techs, notices and the store";
  EXPECT_EQ(m.ShipAllocateList.size(), 0u) << "the ship allocation items go with the clear";

  // Hidden, the screen follows nothing.
  Messenger::Broadcast(EGameEvent::E_CORPS_QUIT_RSP);
  // The kick already cleared this tab once. A hidden screen that still listened would clear it
  // again and make this 2.
  EXPECT_EQ(rig.tab(M::TAB_MEMBER).clears, 1);
}

TEST_F(CorpsMainScreen, AnEmptyCorpsIdAtTheReplyLeadsOutAndLeadershipEventsFollowOnlyThePlayer) {
  Corps& corps = rig.makeCorps();
  Corps_Model& m = *rig.open().model;
  Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);
  // The record is renamed without an event, so the shown name is out of date on purpose. Any event
  // that refills the values gives itself away by turning it into "Renamed".
  corps.corpsName = "Renamed";
  const struct {
    const char* what;
    void (*broadcast)();
    bool refreshes;
  } cases[] = {
      {"title change of another",
       [] { Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_TITLECHANGE, std::string("u3"), std::int16_t{2}); }, false},
      {"leadership between others",
       [] { Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_LEADERCHANGE, std::string("boss"), std::string("u3")); },
       false},
      {"position given",
       [] { Messenger::Broadcast(EGameEvent::E_CORPS_TITLE_RSP, std::uint8_t{2}, std::string("u3"), std::int16_t{2}); },
       false},
      {"weekly contribution",
       [] { Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_RESOURCE, std::uint8_t{2}, std::string("u3")); }, false},
      {"leadership handed over",
       [] { Messenger::Broadcast(EGameEvent::E_CORPS_TITLE_RSP, std::uint8_t{3}, std::string("u3"), std::int16_t{0}); },
       true},
  };
  for (const auto& c : cases) {
    // The marker is put back before each event, so a refresh in one row cannot be mistaken for one
    // in the next. The two E_CORPS_TITLE_RSP rows differ in their first value, and only 3
    // refreshes, even though both name another member.
    m.MyCorpsNameProperty.set("Nova");
    c.broadcast();
    EXPECT_EQ(m.MyCorpsNameProperty.get(), c.refreshes ? "Renamed" : "Nova") << c.what;
  }
  m.MyCorpsNameProperty.set("Nova");
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_LEADERCHANGE, std::string("me"), std::string("u3"));
  EXPECT_EQ(m.MyCorpsNameProperty.get(), "Renamed") << "a leadership change of the player";

  // Only the id is emptied and the record stays in place, so it is the empty id that leads the
  // player out.
  CorpsManager::corpsId.clear();
  Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::NoCorps);
}

TEST_F(CorpsMainScreen, TheGuideOpensOffTheShipTab) {
  rig.makeCorps();
  Corps_Model& m = *rig.open().model;
  m.OptionShip();
  m.GuideClick();
  EXPECT_FALSE(rig.manager->GuideUI) << "nothing on the ship tab";
  m.OptionMember();
  m.GuideClick();
  ASSERT_TRUE(rig.manager->GuideUI);
  // rfind with position 0 matches only at the start, so this is a prefix check and the object's
  // name may carry a suffix.
  EXPECT_EQ(rig.manager->GuideUI->name().rfind("CorpsGuide", 0), 0u);
}

TEST_F(CorpsMainScreen, ActivityIsRoundedHalfEvenFromTheSinglePrecisionValueWithItsColour) {
  rig.makeCorps();
  Corps_Model& m = *rig.open().model;
  const struct {
    std::int32_t activity;
    float percent;
    // The activity counts as hundredths in a float and is rounded to tenths. 25 is an exact tie,
    // 2.5, and goes to the even 2, giving 0.2. 95 is no tie: as a float 0.95 lies just below, so
    // it gives 0.9, where exact half-even rounding would give 1.0. 15 lies just above 0.15 and
    // goes up to 0.2.
    const char* colour;
  } cases[] = {{45, 0.4f, "22ac38"}, {65, 0.6f, "22ac38"}, {95, 0.9f, "f2b61b"},
               {25, 0.2f, "c74242"}, {15, 0.2f, "c74242"}, {70, 0.7f, "f2b61b"}};
  for (const auto& c : cases) {
    Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_ACTIVITY, c.activity);
    EXPECT_FLOAT_EQ(m.ActivityPercentProperty.get(), c.percent) << c.activity;
    EXPECT_EQ(m.ActivityColorProperty.get(), c.colour) << c.activity;
  }
}

TEST_F(CorpsMainScreen, TheLevelBarStaysWithinItsEnds) {
  Corps& corps = rig.makeCorps();
  const struct {
    std::int32_t current, need;
    // A need of zero or less counts as a full bar, so 5 of -3 gives 1 and not a negative share.
    // Otherwise the quotient is held between 0 and 1: 2000/1000 is cut to 1 and -5/100 is raised
    // to 0.
    float bar;
  } cases[] = {{300, 0, 1.0f}, {5, -3, 1.0f}, {2000, 1000, 1.0f}, {-5, 100, 0.0f}, {50, 100, 0.5f}};
  for (const auto& c : cases) {
    corps.currentExp = c.current;
    corps.levelUpNeedExp = c.need;
    // The screen is opened afresh in each round, because the reply fills the bar only for an
    // opening that has no tab yet. A second reply in the same opening would leave the previous
    // round's bar in place.
    Corps_Model& m = *rig.open().model;
    Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);
    const float bar = m.CorpsExpPercentProperty.get();
    EXPECT_FALSE(std::isnan(bar));
    EXPECT_FLOAT_EQ(bar, c.bar) << c.current << "/" << c.need;
    rig.manager->Enter(UiTag::MainScreen);
    rig.frame();
  }
}

TEST_F(CorpsMainScreen, TheValueEventsRefreshTheirOwnValues) {
  Corps& corps = rig.makeCorps();
  Corps_Model& m = *rig.open().model;
  Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);

  // The same pattern repeats below: change the record or the player, broadcast the one event,
  // check the one value. The change must come first, since the events used here do not carry the
  // new amounts.
  corps.StockCoin = 900000;
  Messenger::Broadcast(EGameEvent::E_CORPS_FEE_RSP);
  EXPECT_EQ(m.CorpsCoinProperty.get(), NumberTexts::GetNumberAbbreviation(900000));
  corps.SLGStar = 4;
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_RESOURCE, std::uint8_t{1}, std::string());
  EXPECT_EQ(m.SlgStarSLGProperty.get(), 4);
  corps.taxRatio = 30;
  Messenger::Broadcast(EGameEvent::E_CORPS_TAX_SUCCESS);
  EXPECT_EQ(m.TaxRatioProperty.get(), "30");
  Player::player->Mine(777);
  Messenger::Broadcast(EGameEvent::E_REFRESH_PLAYER_RESOURCE);
  EXPECT_EQ(m.StockMineralShortProperty.get(), "777/" + NumberTexts::GetNumberAbbreviation(50000));
  // No event is broadcast here, so the call itself has to bring the new contribution to the
  // screen.
  Player::player->Contribute(4242);
  EXPECT_EQ(m.MyContributionProperty.get(), NumberTexts::GetNumberAbbreviation(4242));
  corps.memberList.push_back(corps_screen_tests::member("u4", CorpsPosition::NORMAL));
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_ADD);
  EXPECT_EQ(m.CorpsPopProperty.get(), "4/50");

  // Applicants alert only a player who may accept them.
  corps.applyList.push_back(corps_screen_tests::member("applicant", CorpsPosition::NORMAL));
  Messenger::Broadcast(EGameEvent::E_CORPS_APPLY_REFRESH);
  EXPECT_TRUE(m.ApplyAlertProperty.get());
  m.OpenApply();
  EXPECT_FALSE(m.ApplyAlertProperty.get());
  // The applicant stays in the list while the player is demoted, so the alert can only stay off
  // because of the position.
  corps.getMember("me")->PositionSid(CorpsPosition::NORMAL);
  Messenger::Broadcast(EGameEvent::E_CORPS_CHECK_RSP, std::string("applicant"), false);
  EXPECT_FALSE(m.ApplyAlertProperty.get());

  // Buying the vacant lead: the dialog with the price, then the reply's flags.
  Corps_Model::buyMaster = 40;
  rig.requests.sent.clear();
  m.BuyMaster();
  confirmDialog("<buy for 40>");
  EXPECT_EQ(rig.lastRequest(33), "CD 0B 21");
  // The flag is raised by hand, since the record still has its master. The player's position in
  // the record is still an ordinary member's, so CanEdit turning true below comes from the reply
  // and not from the record.
  m.NoMasterProperty.set(true);
  Messenger::Broadcast(EGameEvent::E_CORPS_BUY_MASTER_POS);
  EXPECT_FALSE(m.NoMasterProperty.get());
  EXPECT_TRUE(m.CanEditProperty.get());

  // Out of the member list, the player loses the flags and keeps the own values.
  corps.getMember("me")->PositionSid(CorpsPosition::ASSISTANT);
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_INFO);
  // Without this check, the flag could have been false all along and its loss below would prove
  // nothing.
  ASSERT_TRUE(m.CanCheckApplyProperty.get());
  corps.RemoveMember("me");
  // The player's amount becomes 1 without its own event. The text staying at 777 shows that the
  // level-up reply does not refill the own values for a player missing from the member list.
  Player::player->Mine(1);
  Messenger::Broadcast(EGameEvent::E_CORPS_LEVELUP_RSP);
  EXPECT_FALSE(m.CanCheckApplyProperty.get());
  EXPECT_FALSE(m.CanEditProperty.get());
  EXPECT_FLOAT_EQ(m.ActivityPercentProperty.get(), 0.6f);
  EXPECT_EQ(m.StockMineralShortProperty.get(), "777/" + NumberTexts::GetNumberAbbreviation(50000));
  Messenger::Broadcast(EGameEvent::E_CORPS_APPLY_REFRESH);
  EXPECT_FALSE(m.ApplyAlertProperty.get());
}

TEST_F(CorpsMainScreen, TheOptionsBoxOffersWhatThePlayersPositionAllows) {
  const struct {
    const char* who;
    std::int16_t position;  // -1: not in the member list
    bool distribution, allMail, agreeApply, setting;
  } cases[] = {{"master", CorpsPosition::MASTER, true, true, true, true},
               {"assistant", CorpsPosition::ASSISTANT, false, false, true, true},
               {"commander", CorpsPosition::COMMANDER, false, false, false, false},
               {"member", CorpsPosition::NORMAL, false, false, false, false},
               {"no record", -1, false, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    // makeCorps needs a real position, so the -1 row starts as an ordinary member and is then
    // removed from the list.
    Corps& corps = rig.makeCorps(c.position < 0 ? CorpsPosition::NORMAL : c.position);
    if (c.position < 0) corps.RemoveMember("me");
    Corps_Model& m = *rig.open().model;
    m.Operation();
    EXPECT_TRUE(m.ShowOptionsBoxProperty.get());
    EXPECT_EQ(m.CanDistributionProperty.get(), c.distribution);
    EXPECT_EQ(m.CanAllMailProperty.get(), c.allMail);
    EXPECT_EQ(m.CanAgreeApplyProperty.get(), c.agreeApply);
    EXPECT_EQ(m.CanSettingProperty.get(), c.setting);
    // Operation flips the box, so this second call closes it again and the next round starts from
    // a closed one.
    m.Operation();
    rig.manager->Enter(UiTag::MainScreen);
    rig.frame();
  }
}

TEST_F(CorpsMainScreen, TypingInTheNoticeEditorShowsTheChangedMark) {
  rig.makeCorps(CorpsPosition::MASTER);
  rig.open();
  Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);  // the notice tab
  const std::string panel = corps_screen_tests::kPanel;
  plat::GameObject* mark = rig.ui.root().FindChild("UIManager/Corps/Layout/Main/NoticeChanged");
  ASSERT_NE(mark, nullptr);
  const plat::ui::Sprite* tick = mark->GetComponent<plat::ui::Sprite>();
  ASSERT_NE(tick, nullptr);
  EXPECT_FALSE(tick->enabled()) << "no change yet";
  // The cast is unchecked and holds only because the panel at TAB_NOTICE is a CorpsNoticePanel.
  // The editor is given a frame before anything is typed into it.
  static_cast<CorpsNoticePanel*>(rig.view()->subPanel(M::TAB_NOTICE))->model->ShowSurePanel();  // the editor
  rig.frame();
  ASSERT_TRUE(rig.ui.type(panel + "/Layout/ListBox/NoticeBox/Announcement/PublishNoticePanel/bg/Edit", "Gather"));
  EXPECT_TRUE(rig.model().ShowPublishProperty.get());
  EXPECT_TRUE(tick->enabled()) << "the template's change message reached the screen";
}

// Mended: the notice editor's input had no publisher, so submitting the typed
// notice published nothing; the right is the position's when the player submits.
TEST_F(CorpsMainScreen, SubmittingTheNoticeEditorPublishesForAPositionWithTheRight) {
  const std::string edit = std::string(corps_screen_tests::kPanel) +
                           "/Layout/ListBox/NoticeBox/Announcement/PublishNoticePanel/bg/Edit";
  rig.makeCorps(CorpsPosition::NORMAL);
  rig.open();
  Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);  // the notice tab
  static_cast<CorpsNoticePanel*>(rig.view()->subPanel(M::TAB_NOTICE))->model->ShowSurePanel();
  rig.frame();
  rig.requests.sent.clear();
  // The third argument submits the text after typing, unlike the plain typing in the case above.
  ASSERT_TRUE(rig.ui.type(edit, "Hi", true));
  EXPECT_EQ(rig.lastRequest(7), "") << "an ordinary member may not";
  // The position changes in the record while the editor is open and no event announces it, so the
  // right must be read at the moment of submitting. A commander has it, although the options box
  // offers that position nothing.
  CorpsManager::myCorp->GetMyMemberData()->PositionSid(CorpsPosition::COMMANDER);
  ASSERT_TRUE(rig.ui.type(edit, "!", true));
  // The refused submission left "Hi" in the input, so typing "!" makes "Hi!". After the opcode
  // come the length 03 and the bytes 48 69 21.
  EXPECT_EQ(rig.lastRequest(7), "CD 0B 07 03 48 69 21") << "the commander's notice right";
}

// Mended: every tab's widgets lay shown at once, so on the notice tab the stock
// tab's donation could be pressed.
TEST_F(CorpsMainScreen, OnlyTheChosenTabShows) {
  rig.makeCorps(CorpsPosition::MASTER);
  rig.open();
  Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);  // the notice tab
  Messenger::Broadcast(EGameEvent::E_CORPS_SYSTEM_NOTICE_REFRESH);  // its edit right
  rig.frame();
  const std::string box = std::string(corps_screen_tests::kPanel) + "/Layout/ListBox/";
  // The click must find nothing to press while the notice tab is shown. The same path is clicked
  // again after OptionStock, where it succeeds, so a wrong path cannot pass for a hidden button.
  EXPECT_FALSE(rig.ui.click(box + "stockBox/donateMineral/Donate"));
  EXPECT_TRUE(rig.ui.click(box + "NoticeBox/Publish"));
  // A successful click alone shows that the button is reachable. This flag shows that it also
  // reached the notice panel's model.
  EXPECT_TRUE(static_cast<CorpsNoticePanel*>(rig.view()->subPanel(M::TAB_NOTICE))->model->IsSendingPublishProperty.get());
  rig.model().OptionStock();
  rig.frame();
  EXPECT_TRUE(rig.ui.click(box + "stockBox/donateMineral/Donate"));
  EXPECT_FALSE(rig.ui.click(box + "NoticeBox/Publish"));
}

}  // namespace
