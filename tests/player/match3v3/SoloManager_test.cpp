// The solo manager: each reply's state, events and requests as a table; the state
// announced before it is stored; one countdown report however often a match is
// found; the wait counter at 30 frames a second; the end pop-up asked for at once
// or 0.5 s later; the standing and history pushes.
#include "player/match3v3/SoloManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "player/match3v3/Timer.h"
#include "tests/support/HeardEvents.h"
#include "tests/support/MatchViewStub.h"
#include "tests/support/ProbeView.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/SoloWire.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::Bytes;
using testing_support::matchReply;

// Combines a UI rig with a recorder of events. Everything a reply announces ends up in `heard` as
// text, in order of arrival, and everything it sends in `requests`, so a test can compare whole
// sequences. The manager's state lives in static members, which is why resetOwn clears it between
// rigs.
class SoloManagerRig : public testing_support::UiRig, public testing_support::HeardEvents {
 public:
  SoloManagerRig() : UiRig(&SoloManagerRig::resetOwn) {
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    // The template registry is shared by the whole process while a rig is built for each case, so
    // the view is registered only the first time.
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    addProbePanel("MainScreen", "Probe_View");
    requests.install();
    start();
    startManager();
    manager_.Initialize();
    // Listening starts after the manager is initialised, so events raised while setting up do not
    // reach `heard`.
    listen();
  }
  // The UI is stopped here, before manager_ and the request recorder are destroyed as members.
  ~SoloManagerRig() { stop(); }

  static void resetOwn() {
    Player::player.reset();
    SoloManager::ResetForTests();
    Slg::ResetForTests();
  }

  void deliver(const Bytes& reply) { testing_support::deliverReply(reply); }
  std::vector<std::string> sentIds() const { return requests.ids(); }

  testing_support::RequestRecorder requests;

 private:
  // Each event is turned into its name and its arguments in brackets, with booleans as t or f. A
  // ready reply with the flags true, true, false is heard as ready(ttf).
  void listen() {
    auto flag = [](bool b) { return b ? "t" : "f"; };
    on<std::int32_t>(EGameEvent::E_Solo_State_Change, "state", [](std::int32_t s) { return std::to_string(s); });
    on<std::int32_t>(EGameEvent::E_Start_Match_RSP, "started", [](std::int32_t e) { return std::to_string(e); });
    on<>(EGameEvent::E_Cancel_Match_RSP, "cancelled", [] { return std::string(); });
    on<bool, bool, bool>(EGameEvent::E_Ready_Match_RSP, "ready", [flag](bool c, bool w, bool r) {
      return fmt::format("{}{}{}", flag(c), flag(w), flag(r));
    });
    on<std::int32_t, std::int32_t, std::int32_t>(EGameEvent::E_Macth_Success, "found",
                                                 [](std::int32_t c, std::int32_t p, std::int32_t s) {
                                                   return fmt::format("{} {} {}", c, p, s);
                                                 });
    on<std::string, bool>(EGameEvent::E_Other_Change_State, "other",
                          [flag](const std::string& u, bool r) { return u + " " + flag(r); });
    on<bool, bool>(EGameEvent::E_Join_Solo_Game, "joined",
                   [flag](bool s, bool c) { return std::string(flag(s)) + flag(c); });
    on<std::string>(EGameEvent::E_Match_Timeout, "timeout", [](const std::string& n) { return n; });
    on<>(EGameEvent::E_Close_BattleReplay, "closeReplay", [] { return std::string(); });
  }

  SoloManager manager_;
};

// The same message type serves for ids 4501, 4502 and 4503. That works because only the result
// part is filled in, and the handlers of all three find it there.
Bytes refused(std::int16_t id) {
  Proto::LOGIC_CLIENT_START_MATCH m;
  *m.mutable_resultinfo() = testing_support::matchRefused("Match_Busy");
  return matchReply(id, m);
}

TEST(SoloManager, RepliesSetTheStateAnnounceAndCount) {
  // `from` is the state before the reply and `to` the one after it. `counting` is the expected
  // startTime, which the loop switches on beforehand only for cases starting in state 2.
  struct Case {
    const char* what;
    std::int32_t from;
    Bytes reply;
    std::int32_t to;
    bool counting;
    std::vector<std::string> heard;
    std::string warning = {};
  };
  Proto::LOGIC_CLIENT_CANCEL_MATCH cancelled;
  *cancelled.mutable_resultinfo() = testing_support::matchOk();
  Proto::LOGIC_CLIENT_MODIFY_READY_STATE otherReady;
  otherReady.set_username("rival");
  otherReady.set_ready(false);
  Proto::LOGIC_CLIENT_MATCH_TIMEOUT timeout;
  timeout.set_notice("Nobody found");
  using testing_support::soloConfirmed;
  using testing_support::soloEntered;
  // The confirm reply is decided by its three flags. With all three set the state goes back to 2,
  // with the first two it becomes 4, with the first alone 5, and with none it stays. The rematch
  // does not start the wait counter, whereas a failed entry that is not cancelled returns to 2 and
  // does. A refusal changes no state and raises no event, only a warning.
  const Case cases[] = {
      {"started", 1, matchReply(4501, testing_support::soloStarted(30)), 2, true, {"state(2)", "started(30)"}},
      {"start refused", 1, refused(4501), 1, false, {}, "Match_Busy"},
      {"cancelled", 2, matchReply(4503, cancelled), 1, false, {"state(1)", "cancelled()"}},
      {"cancel refused", 2, refused(4503), 2, true, {}, "Match_Busy"},
      {"found", 2, matchReply(4504, testing_support::soloFound(10, {testing_support::soloOpponent("rival")})), 3,
       false, {"state(3)", "found(10 2 7)"}},
      {"confirm refused", 3, refused(4502), 3, false, {}, "Match_Busy"},
      {"rematch", 4, matchReply(4502, soloConfirmed(true, true, true)), 2, false, {"state(2)", "ready(ttt)"}},
      {"confirmed, waiting", 3, matchReply(4502, soloConfirmed(true, true, false)), 4, false, {"state(4)", "ready(ttf)"}},
      {"confirmed, both", 3, matchReply(4502, soloConfirmed(true, false, false)), 5, false, {"state(5)", "ready(tff)"}},
      {"neither", 3, matchReply(4502, soloConfirmed(false, false, false)), 3, false, {"ready(fff)"}},
      {"other ready in 4", 4, matchReply(4505, otherReady), 5, false, {"state(5)", "other(rival f)"}},
      {"other ready in 3", 3, matchReply(4505, otherReady), 3, false, {"other(rival f)"}},
      {"entered", 2, matchReply(4506, soloEntered(true, false)), 5, true, {"state(5)", "joined(tf)"}},
      {"entry failed, cancelled", 5, matchReply(4506, soloEntered(false, true)), 1, false,
       {"state(1)", "joined(ft)"}},
      {"entry failed, again", 5, matchReply(4506, soloEntered(false, false)), 2, true, {"state(2)", "joined(ff)"}},
      {"timed out", 2, matchReply(4510, timeout), 1, true, {"state(1)", "timeout(Nobody found)"}},
  };
  for (const Case& c : cases) {
    SoloManagerRig rig;
    SoloManager::curState(c.from);
    SoloManager::startTime = c.from == 2;
    SoloManager::waitTimer = 9;
    // Setting the state above has itself announced a change, so the record is emptied before the
    // reply under test arrives.
    rig.heard.clear();
    rig.deliver(c.reply);
    EXPECT_EQ(SoloManager::curState(), c.to) << c.what;
    EXPECT_EQ(SoloManager::startTime, c.counting) << c.what;
    EXPECT_EQ(rig.heard, c.heard) << c.what;
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning) << c.what;
    // None of these replies makes the manager answer with a request of its own.
    EXPECT_TRUE(rig.requests.sent.empty()) << c.what;
  }
}

TEST(SoloManager, RequestsByteForByte) {
  SoloManagerRig rig;
  SoloManager::SendStartMatch();
  SoloManager::SendReadyMatch(true);
  SoloManager::SendCancelMatch();
  SoloManager::SendGetSoloState();
  SoloManager::JoinSolo();
  std::vector<std::string> hex;
  for (const auto& r : rig.requests.sent) hex.push_back(testing_support::requestHex(r));
  // EA 0B is 0x0BEA, main id 3050, with the low byte first; then come the sub id and a four-byte
  // length. The match requests carry that length even when it is 0, and the ready flag adds the
  // two bytes 08 01. Main id 5500, 7C 15, goes out as three bytes without a length.
  EXPECT_EQ(hex, (std::vector<std::string>{"EA 0B 01 00 00 00 00", "EA 0B 02 02 00 00 00 08 01",
                                           "EA 0B 03 00 00 00 00", "7C 15 0D", "7C 15 0B"}));
  EXPECT_EQ(rig.sentIds(), (std::vector<std::string>{"3050/1w", "3050/2w", "3050/3w", "5500/13", "5500/11"}));
}

TEST(SoloManager, TheStateIsAnnouncedBeforeItIsStoredOnEverySet) {
  SoloManagerRig rig;
  std::vector<std::string> seen;
  Messenger::Subscription s(Messenger::AddListener(
      EGameEvent::E_Solo_State_Change, Listener<std::int32_t>(&rig, "reader", [&seen](std::int32_t next) {
        // The listener reads the stored state while it is being told the next one. The pair shows
        // the old value on the left, so a listener may still compare the two.
        seen.push_back(fmt::format("{}->{}", SoloManager::curState(), next));
      })));
  SoloManager::curState(3);
  SoloManager::curState(3);
  // A second manager acts on the same static state, so its UnInitialize takes the rig's 3 back to
  // 1. Calling it again announces 1 once more, because setting an equal value is not filtered out.
  SoloManager manager;
  manager.UnInitialize();
  manager.UnInitialize();
  EXPECT_EQ(seen, (std::vector<std::string>{"1->3", "3->3", "3->1", "1->1"}));
}

TEST(SoloManager, TheCountdownReportsOnlyInTheReadyStatesAndOnceForTwoMatches) {
  // The countdown's end is reported in states 3 and 4 alone; in the others it must pass without a
  // request.
  for (std::int32_t state = 1; state <= 6; ++state) {
    SoloManagerRig rig;
    SoloManager::curState(state);
    SoloManager::MatchCountDownOver();
    EXPECT_EQ(rig.requests.count(3050, 4), state == 3 || state == 4 ? 1u : 0u) << state;
  }
  SoloManagerRig rig;
  // The match is found at 0 s and again at 1 s, each time with 3 s to go. At 3.5 s the first
  // countdown would have ended, so no request yet means that the second replaced it. At 4.5 s the
  // new one, due at 4 s, has reported once.
  const Bytes found = matchReply(4504, testing_support::soloFound(3, {testing_support::soloOpponent("rival")}));
  rig.deliver(found);
  rig.advance(1.0f);
  rig.deliver(found);
  rig.advance(2.5f);
  EXPECT_EQ(rig.requests.count(3050, 4), 0u);
  rig.advance(1.0f);
  EXPECT_EQ(rig.requests.count(3050, 4), 1u);
  rig.advance(5.0f);
  // The test stops here if the count is wrong, because the next line dereferences the last such
  // request.
  ASSERT_EQ(rig.requests.count(3050, 4), 1u);
  EXPECT_TRUE(rig.requests.last(3050, 4)->watched);
}

TEST(SoloManager, AFoundMatchWithoutPersonsShowsNoEarlierOpponent) {
  SoloManagerRig rig;
  rig.deliver(matchReply(4504, testing_support::soloFound(10, {testing_support::soloOpponent("first"),
                                                               testing_support::soloOpponent("second")})));
  // With several persons in the reply the first one becomes the opponent.
  EXPECT_EQ(SoloManager::matchResult.username(), "first");
  // The result is static and would still hold "first". A reply without persons must set it back to
  // an empty name and portrait 0, while the state still becomes 3.
  rig.deliver(matchReply(4504, testing_support::soloFound(10, {})));
  EXPECT_EQ(SoloManager::matchResult.username(), "");
  EXPECT_EQ(SoloManager::matchResult.portrait(), 0);
  EXPECT_EQ(SoloManager::curState(), 3);
}

TEST(SoloManager, TheWaitCounterCountsWholeSecondsAndKeepsTheRest) {
  SoloManagerRig rig;
  rig.h.setFrameSeconds(1.0f / 30.0f);
  Timer& timer = rig.h.engine().CreateObject("SoloTimer").AddComponent<Timer>();
  rig.frame();
  SoloManager::startTime = true;
  SoloManager::waitTimer = 0;
  // At 1/30 s a frame, 61 frames make about 2.03 s. The frame beyond 60 keeps rounding in the
  // summed float from leaving the counter just short of 2.
  rig.h.frames(61);
  EXPECT_EQ(SoloManager::waitTimer, 2);
  rig.h.frames(32);
  EXPECT_EQ(SoloManager::waitTimer, 3);  // 93 frames: 3.1 s
  SoloManager::startTime = false;
  // After 93 frames a part of a second is left over in the timer. Two more seconds with startTime
  // off must change neither this rest nor the whole seconds already counted.
  const float kept = timer.soloMatTime;
  rig.h.frames(60);
  EXPECT_EQ(SoloManager::waitTimer, 3);
  EXPECT_FLOAT_EQ(timer.soloMatTime, kept);
}

TEST(SoloManager, TheSettlementAsksForTheEndPopUpAtOnceOrHalfASecondLaterOnTheHub) {
  SoloManagerRig rig;
  testing_support::MatchViewStub view;
  int shown = 0;
  view.showSoloEnd = [&] { ++shown; };
  Slg::instance().CurSlgType = SlgType::SoloWar;
  const Bytes settled = matchReply(4509, testing_support::soloSettlement(1, {testing_support::soloPlayer("me", 12)}));
  // With this view current the pop-up is delayed; with MainScreen current, as in the second half,
  // it is asked for during the delivery itself.
  rig.manager->currentTag = UiTag::Expedition_View;
  SoloManager::curState(6);
  rig.heard.clear();
  rig.deliver(settled);
  EXPECT_EQ(rig.heard, (std::vector<std::string>{"closeReplay()", "state(1)"}));
  // The settlement is stored and the state set back to 1 at once, whichever view is current. Only
  // the pop-up waits.
  ASSERT_TRUE(Slg::instance().soloEndInfo);
  EXPECT_EQ(Slg::instance().soloEndInfo->info(0).player_add_score(), 12);
  EXPECT_EQ(shown, 0);
  // The war type stays in place until the pop-up is asked for and is cleared with it, as the check
  // after 0.6 s shows.
  EXPECT_EQ(Slg::instance().CurSlgType, SlgType::SoloWar);
  rig.advance(0.6f);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Slg::instance().CurSlgType, SlgType::None);

  rig.manager->currentTag = UiTag::MainScreen;
  // The first settlement has cleared the type, so it is set again to show that the immediate path
  // clears it as well.
  Slg::instance().CurSlgType = SlgType::SoloWar;
  rig.deliver(settled);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(Slg::instance().CurSlgType, SlgType::None);
}

TEST(SoloManager, TheStandingPushReplacesTheHistoryAndAWarGoesInFront) {
  SoloManagerRig rig;
  Proto::LOGIC_CLIENT_REFRESH_PROPERTIES info;
  info.set_corps_name("Nova");
  info.set_solo_segment_sid(3);
  info.set_solo_score(420);
  info.set_solo_rank(8);
  info.set_solo_join_count(5);
  info.set_win_count(2);
  *info.add_client_solo_info() = testing_support::soloWar("a", 10);
  *info.add_client_solo_info() = testing_support::soloWar("b", -5);
  info.set_blueprint_displace_coin(70);
  auto opponents = [] {
    // The opponents' names are joined in list order, so one short string shows both the content
    // and the order of the history.
    std::string out;
    for (const auto& w : SoloManager::soloHistoryList) out += w.opponent_rolename();
    return out;
  };
  // This older entry must vanish: the standing push replaces the list rather than adding to it.
  SoloManager::soloHistoryList = {testing_support::soloWar("old", 1)};
  rig.deliver(matchReply(1322, info));
  EXPECT_EQ(opponents(), "ab");
  EXPECT_EQ(SoloManager::corpsName, "Nova");
  EXPECT_EQ(SoloManager::soloRank, 8);
  EXPECT_EQ(SoloManager::solo_join_count, 5);
  EXPECT_EQ(SoloManager::win_count, 2);
  EXPECT_EQ(Player::player->SoloScore(), 420);
  EXPECT_EQ(Player::player->SoloSegmentSid(), 3);
  EXPECT_EQ(Player::player->BlueprintDisplaceCoin(), 70);

  Proto::LOGIC_CLIENT_SEND_NEW_SOLO_END_INFO war;
  war.set_rank(6);
  war.set_join_count(6);
  war.set_win_count(3);
  war.set_segment_sid(4);
  war.set_score(440);
  *war.mutable_client_solo_info() = testing_support::soloWar("c", 20);
  rig.deliver(matchReply(4508, war));
  // The single war goes in front of the two already listed, so "ab" becomes "cab".
  EXPECT_EQ(opponents(), "cab");
  EXPECT_EQ(SoloManager::soloRank, 6);
  EXPECT_EQ(SoloManager::win_count, 3);
  EXPECT_EQ(Player::player->SoloScore(), 440);
  EXPECT_EQ(Player::player->SoloSegmentSid(), 4);
  // Neither push raises any of the events that the rig listens for.
  EXPECT_TRUE(rig.heard.empty());
  // Cut to 16 bits, 70000 would become 70000 - 65536 = 4464. The segment must end up as 0 instead.
  war.set_segment_sid(70000);  // past the row id range: no row, not row 4464
  rig.deliver(matchReply(4508, war));
  EXPECT_EQ(Player::player->SoloSegmentSid(), 0);
}

TEST(SoloManager, EnergyAndCollectionPushesReachTheMap) {
  SoloManagerRig rig;
  std::vector<std::string> energy;
  Messenger::Subscription changed(Messenger::AddListener(
      EGameEvent::E_SOLO_ENERGY_CHANGE,
      Listener<std::int32_t>(&rig, "energy", [&energy](std::int32_t v) { energy.push_back(std::to_string(v)); })));
  using Collection = std::shared_ptr<const Proto::LOGIC_CLIENT_GET_SOLO_COLLECTION_INFO>;
  Messenger::Subscription collected(Messenger::AddListener(
      EGameEvent::E_Solo_Energy_Refresh, Listener<Collection>(&rig, "collect", [&energy](const Collection& c) {
        energy.push_back(fmt::format("speed {}", c->base_collect_speed()));
      })));
  // A negative amount is stored and announced as it stands, without being raised to 0.
  rig.deliver(testing_support::soloEnergy(-3));
  Proto::LOGIC_CLIENT_GET_SOLO_COLLECTION_INFO info;
  info.set_base_collect_speed(1.5);
  // The same message is sent twice and differs only in its result part. The single "speed 1.5" in
  // the list therefore comes from the second delivery.
  rig.deliver(matchReply(4515, info));  // refused: no status set
  *info.mutable_result_info() = testing_support::matchOk();
  rig.deliver(matchReply(4515, info));
  EXPECT_EQ(Slg::instance().EnergyCount(), -3);
  EXPECT_EQ(energy, (std::vector<std::string>{"-3", "speed 1.5"}));
}

TEST(SoloManager, ABodyCutShortChangesNothing) {
  SoloManagerRig rig;
  Bytes found = matchReply(4504, testing_support::soloFound(10, {testing_support::soloOpponent("rival")}));
  std::vector<std::uint8_t> cut = found.data();
  // Dropping the last four bytes leaves the id readable but the message incomplete. The error must
  // come before the state moves from 1 to 3 or any event goes out.
  cut.resize(cut.size() - 4);
  Bytes shortened;
  for (std::uint8_t b : cut) shortened.u8(b);
  EXPECT_ANY_THROW(rig.deliver(shortened));
  EXPECT_EQ(SoloManager::curState(), 1);
  EXPECT_TRUE(rig.heard.empty());
}

}  // namespace
