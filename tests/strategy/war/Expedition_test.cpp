// The battle-mode hub from its template: locks, the choice of a mode against recorded
// requests and probe panels, the countdowns, the panel arguments and the openings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "proto/SlgClient.pb.h"
#include "strategy/war/Expedition_View.h"
#include "tests/strategy/rankings/SeasonReply.h"
#include "tests/strategy/war/ExpeditionRig.h"
#include "tests/support/MapWire.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/ShellServices.h"

namespace expedition_tests {
namespace {

using Corvane::UI::UiTag;
using Corvane::UI::UITopManager;
using Text = plat::bind::Property<std::string>;
using Flag = plat::bind::Property<bool>;

// The shown dialog's text, or empty; its confirm runs when asked.
std::string dialogText(bool confirm = false) {
  // Gives an empty string both when no dialog exists and when it exists but is not active.
  Dialog_View* dialog = UITopManager::DialogView();
  if (!dialog || !dialog->gameObject().activeInHierarchy()) return {};
  // Read before the confirm, which may close the dialog or replace its text.
  std::string text = dialog->model->Msg();
  if (confirm) dialog->model->rightButton();
  return text;
}

void deliverSeason(bool running, std::int32_t seconds) {
  // The reply goes straight to its handler, so no request has to be sent first.
  Corvane::Net::ByteBuffer reply(rank_challenge_tests::seasonReply(running, seconds));
  RankChallengeManager::GetRankSeason_Rsp(reply);
}

TEST(Expedition, LevelLocksOpenAtTheLimitAndCloseOneLevelBelowIt) {
  // Pointers to members let one loop body check the same four properties for each mode; limit
  // points at the number that locks it.
  struct Entry {
    const char* name;
    std::int32_t* limit;
    Flag Expedition_Model::*isLocked;
    Flag Expedition_Model::*notStart;
    Text Expedition_Model::*lockedLevel;
    Text Expedition_Model::*state;
  };
  // The camp war limit goes through this local, so it is copied to the manager after each write to
  // *e.limit. It outlives a rig: the ranking cases run with the 20 left by the camp war case,
  // which does not lock a level 20 player.
  std::int32_t galaxy = 0;
  const Entry entries[] = {
      {"solo", &BattleManager::soloLimitLevel, &Expedition_Model::SoloIsLockedProperty,
       &Expedition_Model::SoloNotStartProperty, &Expedition_Model::SOLOLockedLevelProperty,
       &Expedition_Model::SoloStateProperty},
      {"corps war", &BattleManager::slgLimitLevel, &Expedition_Model::SlgIsLockedProperty,
       &Expedition_Model::SlgNotStartProperty, &Expedition_Model::SLGLockedLevelProperty,
       &Expedition_Model::SlgStateProperty},
      {"camp war", &galaxy, &Expedition_Model::GalaxyIsLockedProperty, &Expedition_Model::GalaxyNotStartProperty,
       &Expedition_Model::GalaxyLockedLevelProperty, &Expedition_Model::GalaxyStateProperty},
      {"ranking", &BattleManager::rankLimitLevel, &Expedition_Model::RankIsLockedProperty,
       &Expedition_Model::RankNotStartProperty, &Expedition_Model::RankLockedLevelProperty,
       &Expedition_Model::RankStateProperty},
  };
  for (const Entry& e : entries) {
    // The player is level 20, so a limit of 20 is just met and 21 is one level short.
    for (const std::int32_t limit : {ExpeditionRig::kLevel, ExpeditionRig::kLevel + 1}) {
      // Built before the limits are written, because the rig's reset sets them to 0.
      ExpeditionRig rig;
      *e.limit = limit;
      GalaxyBattleManager::galaxyLimitLevel = galaxy;
      Expedition_Model& m = rig.openModel();
      // A running season keeps RankNotStart free for the lock alone; a season that has not begun
      // would set the flag as well.
      deliverSeason(true, 60);
      const bool locked = limit > ExpeditionRig::kLevel;
      EXPECT_EQ((m.*e.isLocked).get(), locked) << e.name << " " << limit;
      EXPECT_EQ((m.*e.notStart).get(), locked) << e.name << " " << limit;
      // The text comes from the rig's "Lv.{0}" entry: limit 21 gives "Lv.21", and an open mode
      // leaves it empty.
      EXPECT_EQ((m.*e.lockedLevel).get(), locked ? "Lv." + std::to_string(limit) : "") << e.name;
      EXPECT_EQ((m.*e.state).get(), locked ? "Locked" : "") << e.name;
      EXPECT_FALSE(m.Mat3V3IsLockedProperty.get()) << "no message sets the 3v3 limit";
      if (!locked) continue;
      // Unlocked later: the flags clear on the next show, the state text stays.
      *e.limit = ExpeditionRig::kLevel;
      GalaxyBattleManager::galaxyLimitLevel = galaxy;
      // Lowering the limit changes nothing by itself here; hiding and showing makes the hub
      // compare the levels again.
      rig.hub->hide();
      rig.hub->show({});
      // The season is delivered again so that the ranking flags are judged with a running season
      // after the second show too.
      deliverSeason(true, 60);
      EXPECT_FALSE((m.*e.isLocked).get()) << e.name;
      EXPECT_FALSE((m.*e.notStart).get()) << e.name;
      EXPECT_EQ((m.*e.state).get(), "Locked") << e.name;
    }
  }
}

TEST(Expedition, ChoosingAModeAsksItsManagerOrOpensItsPanel) {
  // One row is one choice: setUp prepares the state, command is called on the model, and the other
  // fields say which request, dialog, panel and battle mode must follow.
  struct Case {
    const char* name;
    std::function<void(ExpeditionRig&)> setUp;
    void (Expedition_Model::*command)();
    std::int16_t main;  // 0: no request of the mode
    std::uint8_t sub;
    std::vector<std::uint8_t> body;
    const char* dialog;  // confirmed when there is one
    UiTag panel;         // current after the openings' delay
    BattleType modeAfter;
    std::function<void(ExpeditionRig&)> check = {};
  };
  // Builds a setUp for an amount of metal. With 299 against the price of 300 no request goes out
  // and the shortage reported to the rig is 1.
  const auto metal = [](std::int32_t amount) {
    return [amount](ExpeditionRig&) { Player::player->Metal(amount); };
  };
  const auto corps = [](ExpeditionRig& rig) { rig.joinCorps(); };
  const Case cases[] = {
      {"PvP short of metal", metal(ExpeditionRig::kPvpMetal - 1), &Expedition_Model::EnterPVP, 0, 0, {}, "",
       UiTag::Expedition_View, BattleType::PVP, [](ExpeditionRig& rig) { EXPECT_EQ(rig.missingMetal, 1); }},
      {"PvP", metal(ExpeditionRig::kPvpMetal), &Expedition_Model::EnterPVP, 3006, 1, {}, "", UiTag::Expedition_View,
       BattleType::PVP},
      {"PvP under protection",
       [](ExpeditionRig&) {
         Player::player->Metal(ExpeditionRig::kPvpMetal);
         // Remaining protection time puts a dialog in front of the request, which is expected once
         // the loop has confirmed it.
         Player::player->RemainSafeTime(60);
       },
       &Expedition_Model::EnterPVP, 3006, 1, {}, "attck_alert", UiTag::Expedition_View, BattleType::PVP},
      {"PvP while readying",
       [](ExpeditionRig&) {
         Player::player->Metal(ExpeditionRig::kPvpMetal);
         // The metal is enough here, so it is the ready state alone that holds the request back.
         BattleManager::sceneState = BattleState::BATTLE_READY;
       },
       &Expedition_Model::EnterPVP, 0, 0, {}, "", UiTag::Expedition_View, BattleType::PVP},
      {"corps war without a corps", {}, &Expedition_Model::EnterSLG, 0, 0, {}, "Please_Join_The_Corps_First",
       UiTag::NoCorps, BattleType::NONE,
       [](ExpeditionRig&) { EXPECT_EQ(Slg::instance().CurSlgType, SlgType::None); }},
      {"corps war", corps, &Expedition_Model::EnterSLG, 5500, 9, {0}, "", UiTag::Expedition_View, BattleType::NONE},
      {"world war", corps, &Expedition_Model::EnterWorldSLG, 5500, 9, {1}, "", UiTag::Expedition_View,
       BattleType::NONE, [](ExpeditionRig&) { EXPECT_TRUE(Slg::instance().isWorldSLG); }},
      {"solo war", {}, &Expedition_Model::EnterSolo, 5500, 13, {}, "", UiTag::Expedition_View, BattleType::NONE},
      {"boss without a corps", {}, &Expedition_Model::EnterBossBattle, 0, 0, {}, "Please_Join_The_Corps_First_Boss",
       UiTag::NoCorps, BattleType::NONE},
      {"boss", corps, &Expedition_Model::EnterBossBattle, 0, 0, {}, "", UiTag::BossView, BattleType::BOSS_BATTLE},
      {"ranking", {}, &Expedition_Model::EnterRank, 0, 0, {}, "", UiTag::RankChallenge, BattleType::RANK},
      {"campaign, first region", {}, &Expedition_Model::EnterPVE, 0, 0, {}, "", UiTag::StarMap, BattleType::PVE},
      {"campaign, second region open",
       [](ExpeditionRig&) {
         // The second region counts as open with its id 101 as the newest star and as a key of
         // fieldStars; the null value is enough for this choice.
         Player::player->unlock_newStar = 101;
         Player::player->fieldStars[101] = nullptr;
       },
       &Expedition_Model::EnterPVE, 0, 0, {}, "", UiTag::SelectStarMap, BattleType::PVE},
  };
  for (const Case& c : cases) {
    ExpeditionRig rig;
    Expedition_Model& m = rig.openModel();
    // Runs after the hub has opened, so a corps joined here does not add a boss list request to
    // the show.
    if (c.setUp) c.setUp(rig);
    // Marks where the show's own requests end, so that only those caused by the choice are looked
    // at.
    const std::size_t before = rig.sent.size();
    (m.*c.command)();
    EXPECT_TRUE(m.IsOcclusionProperty.get()) << c.name;
    // Reads the text and confirms in one step. A row with an empty dialog expects no dialog at
    // all, otherwise the localized text must match.
    EXPECT_EQ(dialogText(true), c.dialog[0] ? Corvane::UI::Localize(c.dialog) : "") << c.name;
    // Panels open after a delay, so the tag is read a tenth of a second past it.
    rig.advance(Expedition_View::kOpenDelaySeconds + 0.1f);
    EXPECT_EQ(rig.manager->currentTag, c.panel) << c.name;
    EXPECT_EQ(BattleManager::battleMode, c.modeAfter) << c.name;
    std::vector<Request> modeRequests;
    for (std::size_t i = before; i < rig.sent.size(); ++i) {
      // Leaves out the hub's own questions, which are the mode times (3048), the season (3043) and
      // the boss list (3063), as they may be repeated while time advances.
      if (rig.sent[i].main != 3048 && rig.sent[i].main != 3043 && rig.sent[i].main != 3063) modeRequests.push_back(rig.sent[i]);
    }
    if (c.main == 0) {
      // The message calls front() on the list, which is fine when it is empty because gtest
      // evaluates the streamed text only on a failure.
      EXPECT_TRUE(modeRequests.empty()) << c.name << ": " << modeRequests.front().main << "/" << int(modeRequests.front().sub);
    } else {
      // An assertion that ends the test, since the next lines index element 0.
      ASSERT_EQ(modeRequests.size(), 1u) << c.name;
      EXPECT_TRUE(modeRequests[0].is(c.main, c.sub)) << c.name;
      EXPECT_EQ(modeRequests[0].body, c.body) << c.name;
    }
    if (c.check) c.check(rig);
    // The occlusion set by the choice must lift by itself after its time, whether or not a panel
    // opened.
    rig.advance(Expedition_Model::kOcclusionSeconds);
    EXPECT_FALSE(m.IsOcclusionProperty.get()) << c.name;
  }
}

TEST(Expedition, TheMatchingChoicesGoThroughTheInstalledHooks) {
  ExpeditionRig rig;
  int inRoom = 0, state3v3 = 0;
  // The hooks are static and hold references to these locals; the rig's reset empties them.
  Expedition_Model::hooks.sendGetPlayerIsInRoom = [&] { ++inRoom; };
  Expedition_Model::hooks.sendGet3v3State = [&] { ++state3v3; };
  Expedition_Model& m = rig.openModel();
  // Opened by hand, so that the 3v3 choice is seen to close it.
  m.ShowSelectMatchProperty.set(true);
  m.Enter3V3();
  EXPECT_EQ(state3v3, 1);
  EXPECT_FALSE(m.ShowSelectMatchProperty.get());
  EXPECT_EQ(BattleManager::battleMode, BattleType::NONE);
  // Only asks whether the player is in a room; the page itself appears with the answer broadcast
  // below.
  m.OpenSelectMatchPage();
  EXPECT_EQ(inRoom, 1);
  int guide = 0;
  // Counts the event that goes out when the page is shown, which must happen exactly once.
  auto heard = Messenger::AddListener(EGameEvent::E_OpenSelectMatchPanel, Listener<>(&rig, "guide", [&] { ++guide; }));
  Messenger::Broadcast(EGameEvent::E_GetPLayerIsInRoom_Rsp, true);
  EXPECT_TRUE(m.ShowSelectMatchProperty.get());
  EXPECT_EQ(guide, 1);
}

TEST(Expedition, CampWarChoiceTakesItsTagAtOnceAndLeavesTheHubOffTheHistory) {
  Proto::LOGIC_CLIENT_CAMP_WAR_INFO info;
  // The message is shared by both passes, and only its result changes between them.
  info.set_nextopentime(90);
  for (const bool success : {true, false}) {
    ExpeditionRig rig;
    Expedition_Model& m = rig.openModel();
    // The tag moves at once, while the hub stays the shown panel until the reply decides.
    m.EnterCampBattle();
    ASSERT_FALSE(rig.requests(5500, 18).empty());
    EXPECT_EQ(rig.manager->currentTag, UiTag::GalaxyBattle_View) << "before any reply";
    info.mutable_result()->set_is_success(success);
    testing_support::deliverMapReply(testing_support::mapReply(3927, info));
    // One frame lets the reply's change of panel take effect before the tags are read.
    rig.frame();
    const auto& history = rig.manager->UIHistory;
    // The hub must be missing from the history in both outcomes, so going back from the camp war
    // does not land on it.
    EXPECT_EQ(std::count(history.begin(), history.end(), UiTag::Expedition_View), 0) << success;
    if (success) {
      EXPECT_EQ(rig.manager->currentTag, UiTag::GalaxyBattle_View);
    } else {
      // A refusal hands the tag back to the hub, which is still the panel shown.
      EXPECT_EQ(rig.manager->currentTag, UiTag::Expedition_View);
      EXPECT_EQ(rig.manager->currentUI(), rig.hub);
      EXPECT_TRUE(rig.hub->gameObject().activeInHierarchy());
    }
  }
}

TEST(Expedition, MapWarCountdownTicksDownThenAsksForTheTimesAgain) {
  ExpeditionRig rig;
  Expedition_Model& m = rig.openModel();
  // Kept as the base count: the end of the countdown must add exactly one request to it.
  const std::size_t asked = rig.requests(3048, 1).size();
  EXPECT_EQ(asked, 1u) << "show asks once";
  // Starting from 3, the ticks show 2, 1 and 0, and the request for new times goes out with the 0.
  Messenger::Broadcast(EGameEvent::E_Refresh_Slg_Time, std::int32_t{3}, std::string("War in "));
  for (std::int32_t left : {2, 1, 0}) {
    rig.advance(Expedition_View::kTickSeconds);
    EXPECT_EQ(m.SlgCountdownProperty.get(), "War in " + Player::getRemainTime(left));
    EXPECT_EQ(rig.requests(3048, 1).size(), left == 0 ? asked + 1 : asked) << left;
  }
  // The countdown has to end itself at 0, or later ticks would ask again.
  EXPECT_FALSE(rig.hub->countdownRunning(Expedition_View::SlgCountDown));
}

TEST(Expedition, ZeroAndNegativeCountdownEventsShowTheTextAloneOrNothing) {
  struct Case {
    EGameEvent event;
    Text Expedition_Model::*text;
    // Separates the two map war events, which ignore a negative time, from the solo and camp war
    // events, which still show its text.
    bool negativeShowsText;
  };
  const Case cases[] = {
      {EGameEvent::E_Refresh_Slg_Time, &Expedition_Model::SlgCountdownProperty, false},
      {EGameEvent::E_Refresh_WorldSlg_Time, &Expedition_Model::WorldSlgCountdownProperty, false},
      {EGameEvent::E_Refresh_Solo_Begain_Countdown, &Expedition_Model::SoloCountdownProperty, true},
      {EGameEvent::E_Refresh_Galaxy_Countdown, &Expedition_Model::GalaxyCountdownProperty, true},
  };
  for (const Case& c : cases) {
    ExpeditionRig rig;
    Expedition_Model& m = rig.openModel();
    (m.*c.text).set("before");
    // At zero the text stands without a time. The opening bracket becomes "[[]", so "[FF0000]" is
    // shown as written and not taken as a colour.
    Messenger::Broadcast(c.event, std::int32_t{0}, std::string("[FF0000]soon"));
    EXPECT_EQ((m.*c.text).get(), "[[]FF0000]soon") << "the server's markup escaped";
    (m.*c.text).set("before");
    // The property is put back to "before" first, so an ignored event can be told from one that
    // wrote the text.
    Messenger::Broadcast(c.event, std::int32_t{-5}, std::string("later"));
    // Two seconds would give a countdown started by mistake time to tick and change the text or
    // send a request.
    rig.advance(2.0f);
    EXPECT_EQ((m.*c.text).get(), c.negativeShowsText ? "later" : "before") << static_cast<int>(c.event);
    EXPECT_EQ(rig.requests(3048, 1).size(), 1u) << "a countdown from below 1 asks nothing";
  }
}

TEST(Expedition, SeasonAndBossCountdownsFollowTheirTimers) {
  ExpeditionRig rig;
  // Joined before opening, because the show asks for the boss list only when there is a corps.
  rig.joinCorps();
  Expedition_Model& m = rig.openModel();
  EXPECT_EQ(rig.requests(3043, 7).size(), 1u);
  ASSERT_EQ(rig.requests(3063, 1).size(), 1u) << "a corps member asks for the boss list";
  EXPECT_EQ(rig.requests(3063, 1)[0].body, (std::vector<std::uint8_t>(4, 0)));

  // A season that is not running makes the 2 seconds the time until the start, hence the
  // "Not_Start" state.
  deliverSeason(false, 2);
  EXPECT_TRUE(m.RankNotStartProperty.get());
  EXPECT_EQ(m.RankStateProperty.get(), "Not_Start");
  EXPECT_EQ(m.SeasonCountdownProperty.get(), "Start_Countdown:" + Player::getRemainTime(2));
  // Half a second past the 2 seconds, so the repeated season request does not depend on landing
  // exactly on the end.
  rig.advance(2.5f);
  EXPECT_EQ(rig.requests(3043, 7).size(), 2u) << "asked again once the next season is due";

  // A marker value that shows whether the broadcast or the first tick writes the text.
  m.CorpsBossCountdownProperty.set("old");
  CorpsBossManager::m_BossCurState = 1;
  CorpsBossManager::m_BossTimeEvent = std::make_shared<TimeEvent>();
  // With 10 seconds on the event, the first tick comes one second later and shows 9.
  CorpsBossManager::m_BossTimeEvent->InitEvent(10, 10);
  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_GET_BOSSLIST_RSP);
  EXPECT_EQ(m.CorpsBossCountdownProperty.get(), "old") << "for the first second";
  rig.advance(Expedition_View::kTickSeconds);
  EXPECT_EQ(m.CorpsBossCountdownProperty.get(), "Reset_Time:" + Player::getRemainTime(9));
  // Without a boss fight there is no time to count, so the text is written by the broadcast itself
  // and no tick is awaited.
  CorpsBossManager::m_BossCurState = CorpsBossManager::kNoBossFight;
  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_GET_BOSSLIST_RSP);
  EXPECT_EQ(m.CorpsBossCountdownProperty.get(), "Not_Open_Corps_Battle") << "at once";
}

TEST(Expedition, PvpEntryShowsItsCostAndTheServersNoticesEscaped) {
  ExpeditionRig rig;
  // The lock and its notice are set before opening, because the show copies them into the model.
  BattleManager::pvpIsOpen = false;
  BattleManager::pvpLockedTips = "[00FF00]closed";
  Expedition_Model& m = rig.openModel();
  EXPECT_EQ(m.pvpCostMetalProperty.get(), std::to_string(ExpeditionRig::kPvpMetal));
  EXPECT_TRUE(m.PVPIsLockedProperty.get());
  EXPECT_EQ(m.PVPLockedTipProperty.get(), "[[]00FF00]closed");
  // The season time reply sets the notice and the timer, then tells the hub.
  BattleManager::pvpTips = "[b]Next: ";
  BattleManager::pvpCountDownEvent = std::make_shared<PvpCountDown>();
  // Three seconds give one tick with time left and, after the later advance, one at the end.
  BattleManager::pvpCountDownEvent->InitEvent(3, 3);
  Messenger::Broadcast(EGameEvent::E_Refresh_Pvp_Time);
  EXPECT_EQ(m.PvpCountDownProperty.get(), "") << "for the first second";
  rig.advance(Expedition_View::kTickSeconds);
  // Read from the event and not written as 2, so the expected text follows the same clock as the
  // hub.
  const auto left = static_cast<std::int32_t>(BattleManager::pvpCountDownEvent->RemainTime());
  EXPECT_EQ(m.PvpCountDownProperty.get(), "[[]b]Next: " + Player::getRemainTime(left));
  rig.advance(3.0f);
  EXPECT_EQ(m.PvpCountDownProperty.get(), "[[]b]Next: " + Player::getRemainTime(0)) << "the last tick shows no time left";
  EXPECT_FALSE(rig.hub->countdownRunning(Expedition_View::PvpCountDown));
  // The rig's reset does not touch these two strings, so they are cleared here to keep them out of
  // later tests.
  BattleManager::pvpLockedTips.clear();
  BattleManager::pvpTips.clear();
}

TEST(Expedition, WithoutACorpsTheBossEntryTellsSoAndAsksNothing) {
  ExpeditionRig rig;
  // The rig starts without a corps, so opening it unchanged is the whole setup.
  Expedition_Model& m = rig.openModel();
  EXPECT_EQ(m.CorpsBossCountdownProperty.get(), "not_corps_war");
  EXPECT_TRUE(rig.requests(3063, 1).empty());
}

TEST(Expedition, HideRemovesTheListenersAndStopsFiveOfTheSevenCountdowns) {
  ExpeditionRig rig;
  rig.joinCorps();
  // In place before the hub opens, since this test sends no PvP event and the show has to start
  // that countdown.
  BattleManager::pvpCountDownEvent = std::make_shared<PvpCountDown>();
  BattleManager::pvpCountDownEvent->InitEvent(30, 30);
  Expedition_View& hub = rig.open();
  EXPECT_EQ(hub.model->listenerCount(), 11u);
  // These four start one countdown each; the season, the boss list and the PvP timer make up the
  // other three of the seven.
  for (EGameEvent event : {EGameEvent::E_Refresh_Slg_Time, EGameEvent::E_Refresh_WorldSlg_Time,
                           EGameEvent::E_Refresh_Solo_Begain_Countdown, EGameEvent::E_Refresh_Galaxy_Countdown}) {
    Messenger::Broadcast(event, std::int32_t{30}, std::string("t"));
  }
  deliverSeason(true, 30);
  CorpsBossManager::m_BossCurState = 1;
  CorpsBossManager::m_BossTimeEvent = std::make_shared<TimeEvent>();
  CorpsBossManager::m_BossTimeEvent->InitEvent(30, 30);
  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_GET_BOSSLIST_RSP);
  // Checked before hiding, as a countdown that never ran would look as if it had been stopped.
  for (int c = 0; c < Expedition_View::kCountdowns; ++c) {
    EXPECT_TRUE(hub.countdownRunning(static_cast<Expedition_View::Countdown>(c))) << c;
  }
  // Set by hand so that the hide has something to clear.
  hub.model->IsOcclusionProperty.set(true);
  hub.hide();
  EXPECT_EQ(hub.model->listenerCount(), 0u);
  EXPECT_FALSE(hub.model->IsOcclusionProperty.get());
  for (int c = 0; c < Expedition_View::kCountdowns; ++c) {
    const auto countdown = static_cast<Expedition_View::Countdown>(c);
    // The world war and battle countdowns go on while the hub is hidden; the other five must stop.
    const bool kept = countdown == Expedition_View::WorldSlgCountDown || countdown == Expedition_View::BattleCountDown;
    EXPECT_EQ(hub.countdownRunning(countdown), kept) << Expedition_View::CountdownName(countdown);
  }
}

TEST(Expedition, ArgumentsChooseThePageAndAnEntry) {
  // The first argument is the page as text and the second an entry number: 4 asks for the solo war
  // (5500/13), 5 for the corps war (5500/9), and 3 asks for neither.
  struct Case {
    Corvane::UI::UIArgs args;
    std::int32_t page;
    std::size_t soloAsks;
    std::size_t corpsWarAsks;
  };
  const Case cases[] = {
      {{std::string("1"), std::int32_t{4}}, Expedition_Model::PageTwo, 1, 0},
      {{std::string("0"), std::int32_t{5}}, Expedition_Model::PageOne, 0, 1},
      {{std::string("7"), std::int32_t{3}}, Expedition_Model::PageTwo, 0, 0},
      {{std::string("two")}, Expedition_Model::PageOne, 0, 0},  // no number: the last page, with a warning
  };
  for (const Case& c : cases) {
    ExpeditionRig rig;
    // With a corps, entry 5 reaches its request instead of the dialog about joining one.
    rig.joinCorps();
    Expedition_Model& m = rig.openModel(c.args);
    EXPECT_EQ(m.PanelIDProperty.get(), c.page);
    EXPECT_EQ(rig.requests(5500, 13).size(), c.soloAsks);
    EXPECT_EQ(rig.requests(5500, 9).size(), c.corpsWarAsks);
  }
  {
    // Show asks in its order: the mode times, the entry of the arguments, the season, the boss list.
    ExpeditionRig rig;
    rig.joinCorps();
    rig.open({std::string("1"), std::int32_t{4}});
    std::vector<std::pair<int, int>> ids;
    // Takes the list from its first element, so a request sent before the opening would also break
    // the comparison.
    for (const Request& r : rig.sent) ids.emplace_back(r.main, r.sub);
    EXPECT_EQ(ids, (std::vector<std::pair<int, int>>{{3048, 1}, {5500, 13}, {3043, 7}, {3063, 1}}));
  }
  // Without arguments the hub reopens on the page it showed last; back resets it.
  ExpeditionRig rig;
  // Page two is not the page a fresh hub shows, so finding it after the empty show proves it was
  // remembered.
  Expedition_View& hub = rig.open({std::string("1")});
  hub.hide();
  hub.show({});
  EXPECT_EQ(hub.model->PanelIDProperty.get(), Expedition_Model::PageTwo);
  hub.back();
  EXPECT_EQ(hub.model->PanelIDProperty.get(), Expedition_Model::PageOne);
}

TEST(Expedition, EntryEventsOpenTheirPanelAfterTheSlideAndOpeningsRunWhenTheHubWasHidden) {
  // Each event is heard by the open hub, and panel is where the player must be after the delay.
  // Solo state 2 opens matching, while state 1 leaves the hub in place.
  struct Case {
    const char* name;
    std::function<void()> broadcast;
    UiTag panel;
  };
  const Case cases[] = {
      {"map entry", [] { Messenger::Broadcast(EGameEvent::E_INTO_SLG); }, UiTag::SLG},
      {"battle ready", [] { Messenger::Broadcast(EGameEvent::E_INTO_PVP); }, UiTag::Battle},
      {"no solo game", [] { Messenger::Broadcast(EGameEvent::E_Get_Solo_State_RSP, std::int32_t{2}); },
       UiTag::MatchingInterface},
      {"a solo game runs", [] { Messenger::Broadcast(EGameEvent::E_Get_Solo_State_RSP, std::int32_t{1}); },
       UiTag::Expedition_View},
  };
  for (const Case& c : cases) {
    ExpeditionRig rig;
    rig.open();
    c.broadcast();
    // A single frame is shorter than the opening delay, so the hub must still hold the tag.
    rig.frame();
    // The map's own fallback stands back while the hub hears the entry itself.
    EXPECT_EQ(rig.manager->currentTag, UiTag::Expedition_View) << c.name << ": not before the slide";
    rig.advance(Expedition_View::kOpenDelaySeconds + 0.1f);
    EXPECT_EQ(rig.manager->currentTag, c.panel) << c.name;
  }
  {
    ExpeditionRig hidden;
    // The opening is scheduled here and the hub left before its delay is over; it must still run
    // and take the tag from the main screen.
    hidden.open().model->EnterRank();
    hidden.manager->Enter(UiTag::MainScreen);
    hidden.frame();
    hidden.advance(Expedition_View::kOpenDelaySeconds + 0.1f);
    EXPECT_EQ(hidden.manager->currentTag, UiTag::RankChallenge);
  }
  // Once the hub's object is gone its opening does nothing.
  ExpeditionRig gone;
  gone.open().model->EnterRank();
  gone.manager->Enter(UiTag::MainScreen);
  gone.frame();
  // Destroys the object while its opening is still pending. The rig's hub pointer is not reset, so
  // it must not be used after this.
  gone.h.engine().DestroyImmediate(gone.hub->gameObject());
  // Waits past the occlusion time as well, so the pending work gets its chance to run without the
  // hub, and the main screen must keep the tag.
  gone.advance(Expedition_Model::kOcclusionSeconds + 0.1f);
  EXPECT_EQ(gone.manager->currentTag, UiTag::MainScreen);
}

}  // namespace
}  // namespace expedition_tests
