// The camp war's managers against their replies, and their requests byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "proto/SlgClient.pb.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "strategy/war/GalaxyOpenCountdown.h"
#include "strategy/war/SlgCampBattleManager.h"
#include "tests/strategy/war/CampWarRig.h"
#include "tests/support/MapWire.h"
#include "ui/shell/Dialog_View.h"

namespace camp_war_tests {
namespace {

using Corvane::UI::UiTag;
using testing_support::deliverMapReply;
using testing_support::mapReply;
using Bytes = std::vector<std::uint8_t>;

// M needs a result part with is_success and err_info. The text is set on success too, so a test
// can check that it is not shown as a warning then.
template <class M>
M withResult(bool success, const std::string& text) {
  M m;
  m.mutable_result()->set_is_success(success);
  m.mutable_result()->set_err_info(text);
  return m;
}

TEST(CampWarManagers, SignUpAndCancelRepliesSetTheFlagAndShowTheirText) {
  struct Case {
    std::int16_t reply;
    bool success;
    bool signedBefore;
    bool signedAfter;
  };
  // In each row the flag before differs from the flag after, so a handler that left it alone would
  // fail every row. Reply 3925 sets the flag to its success value and 3926 to the opposite: a
  // refused cancel turns false into true.
  const Case cases[] = {
      {3925, true, false, true},
      {3925, false, true, false},
      {3926, true, true, false},
      {3926, false, false, true},  // a refused cancel leaves the player signed up
  };
  for (const Case& c : cases) {
    CampWarRig rig;
    GalaxyBattleManager::isSgin = c.signedBefore;
    int refreshed = 0;
    auto heard = Messenger::AddListener(EGameEvent::Refresh_Galaxy_GetSgin, Listener<>(&rig, "sgin", [&] { ++refreshed; }));
    const auto message = c.reply == 3925 ? mapReply(c.reply, withResult<Proto::LOGIC_CLIENT_APPLY_CAMP_WAR>(c.success, "said"))
                                         : mapReply(c.reply, withResult<Proto::LOGIC_CLIENT_CANCEL_CAMP_WAR>(c.success, "said"));
    deliverMapReply(message);
    EXPECT_EQ(GalaxyBattleManager::isSgin, c.signedAfter) << c.reply << " " << c.success;
    // Success raises the toast and leaves the banner empty; a refusal puts its err_info in the
    // banner and raises no toast. The refresh event is sent once either way.
    EXPECT_EQ(rig.takeToast(), c.success) << c.reply;
    EXPECT_EQ(testing_support::takeBannerWarning(), c.success ? "" : "said") << c.reply;
    EXPECT_EQ(refreshed, 1) << c.reply;
  }
}

// The warning text, the opening time 90 and the notice are filled in for a refusal too, so a test
// can tell which of them the handler takes from a reply that failed.
Proto::LOGIC_CLIENT_CAMP_WAR_INFO campInfo(bool success, bool signedUp) {
  auto m = withResult<Proto::LOGIC_CLIENT_CAMP_WAR_INFO>(success, "closed");
  m.set_signed_(signedUp);
  m.set_nextopentime(90);
  m.set_tip("notice");
  return m;
}

TEST(CampWarManagers, InformationOpensTheCampWarPanelAndARefusalIsAWarning) {
  {
    CampWarRig rig;
    deliverMapReply(mapReply(3927, campInfo(true, true)));
    EXPECT_TRUE(GalaxyBattleManager::isSgin);
    EXPECT_EQ(GalaxyBattleManager::tips, "notice");
    EXPECT_EQ(GalaxyBattleManager::nextOpenTime, 90);
    EXPECT_EQ(rig.manager->currentTag, UiTag::GalaxyBattle_View);
  }
  {
    // The hub set the camp war tag ahead of the reply; the refusal hands it back.
    CampWarRig rig;
    // The hub is really entered, and then only the tag is moved by hand. When the refusal arrives
    // the tag names the camp war while the hub is still the panel entered last.
    rig.manager->Enter(UiTag::Expedition_View);
    rig.manager->currentTag = UiTag::GalaxyBattle_View;
    deliverMapReply(mapReply(3927, campInfo(false, true)));
    EXPECT_TRUE(GalaxyBattleManager::isSgin) << "taken even from a refusal";
    EXPECT_EQ(GalaxyBattleManager::tips, "notice");
    // The refusal carried 90, yet the time stays at its reset value of 0. The flag and the notice
    // are taken from any reply, the opening time only from a success.
    EXPECT_EQ(GalaxyBattleManager::nextOpenTime, 0);
    EXPECT_EQ(testing_support::takeBannerWarning(), "closed");
    EXPECT_FALSE(rig.takeToast()) << "a refusal is no success";
    EXPECT_EQ(rig.manager->currentTag, UiTag::Expedition_View);
  }
}

TEST(CampWarManagers, ResultTakesTheCampsAndRatesAndAnnouncesItself) {
  struct Case {
    float rate;
    const char* text;
  };
  // The rate is shown as a percentage with at most two decimals and no trailing zeros: 0.125 gives
  // "12.5", 0.5 gives "50" without a point, and 0.33333 is cut to "33.33". The percent sign is not
  // part of this text.
  const Case rates[] = {{0.125f, "12.5"}, {0.5f, "50"}, {0.33333f, "33.33"}, {0.0f, "0"}};
  for (const Case& c : rates) EXPECT_EQ(GalaxyBattleManager::RateText(c.rate), c.text) << c.rate;

  CampWarRig rig;
  int loaded = 0;
  int announced = 0;
  // The hook that loads the result panel is replaced by a counter, so this test can follow the
  // manager's data without building the panel.
  GalaxyBattleManager::loadResultPanel = [&] { ++loaded; };
  auto heard = Messenger::AddListener(EGameEvent::Refresh_Galaxy_BattleVictory,
                                      Listener<>(&rig, "victory", [&] { ++announced; }));
  auto history = withResult<Proto::LOGIC_CLIENT_CAMP_WAR_HISTORY>(true, "");
  history.set_iswin(true);
  history.set_unionname("Union");
  history.set_icanosname("Icanos");
  history.set_unionrate(0.125f);
  history.set_icanosrate(0.875f);
  history.set_warid("camp-7");
  for (const char* user : {"me", "you"}) history.add_playerinfo()->set_username(user);
  deliverMapReply(mapReply(3928, history));
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(GalaxyBattleManager::isWin);
  EXPECT_EQ(GalaxyBattleManager::teamA + "/" + GalaxyBattleManager::teamB, "Union/Icanos");
  EXPECT_EQ(GalaxyBattleManager::teamAPercent + "/" + GalaxyBattleManager::teamBPercent, "12.5/87.5");
  EXPECT_EQ(GalaxyBattleManager::warID, "camp-7");
  ASSERT_EQ(GalaxyBattleManager::playerInfo.size(), 2u);
  EXPECT_EQ(GalaxyBattleManager::playerInfo[1].username(), "you");

  // A refusal changes nothing; a success without players leaves the list empty.
  deliverMapReply(mapReply(3928, withResult<Proto::LOGIC_CLIENT_CAMP_WAR_HISTORY>(false, "no_result")));
  EXPECT_EQ(testing_support::takeBannerWarning(), "no_result");
  EXPECT_EQ(GalaxyBattleManager::playerInfo.size(), 2u);
  EXPECT_EQ(announced, 1);
  deliverMapReply(mapReply(3928, withResult<Proto::LOGIC_CLIENT_CAMP_WAR_HISTORY>(true, "")));
  // The list is replaced by each successful reply and not added to, so the two earlier players are
  // gone. The event goes out even for an empty list.
  EXPECT_TRUE(GalaxyBattleManager::playerInfo.empty());
  EXPECT_EQ(announced, 2);

  Proto::LOGIC_CLIENT_FRESH_MELEE_CHAT_PANNEL state;
  state.set_show(true);
  deliverMapReply(mapReply(3951, state));
  EXPECT_TRUE(GalaxyBattleManager::isEnd);
}

TEST(CampWarManagers, ColonizeShipsJoinOnceAndTheMapHearsTheAnswerATenthOfASecondLater) {
  CampWarRig rig;
  std::vector<bool> heard;
  auto listener = Messenger::AddListener(EGameEvent::E_SLG_SETFLEET_RSP,
                                         Listener<bool>(&rig, "setfleet", [&](bool ok) { heard.push_back(ok); }));
  Proto::LOGIC_CLIENT_ADD_MELEE_COLO refused;
  // This message keeps its outcome in resultinfo, so withResult does not fit it. is_success is
  // left unset, which protobuf reads as false.
  refused.mutable_resultinfo()->set_err_info("busy");
  deliverMapReply(mapReply(4534, refused));
  EXPECT_EQ(testing_support::takeBannerWarning(), "busy");
  EXPECT_TRUE(heard.empty()) << "not at once";
  // A quarter of a second is well past the tenth that the broadcast waits. The warning was already
  // up before the delay, and only the event is held back.
  rig.advance(0.25f);
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_FALSE(Slg::instance().isAlreadyAddColonize);

  // The map panel's confirmed choice, as it sends it.
  SlgCampBattleManager::AddColonize({7, 300});
  ASSERT_EQ(rig.sent.size(), 1u) << "a refusal lets the player try again";

  Proto::LOGIC_CLIENT_ADD_MELEE_COLO accepted;
  accepted.mutable_resultinfo()->set_is_success(true);
  deliverMapReply(mapReply(4534, accepted));
  EXPECT_TRUE(Slg::instance().isAlreadyAddColonize);
  rig.advance(0.25f);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  // The accepted answer set isAlreadyAddColonize, which stops this call before it sends. The count
  // stays at the one request made after the refusal.
  SlgCampBattleManager::AddColonize({9});
  EXPECT_EQ(rig.sent.size(), 1u) << "once a war";
}

TEST(CampWarManagers, RequestsByteForByte) {
  struct Case {
    const char* what;
    std::function<void()> send;
    Bytes bytes;
    bool watched;
  };
  // The first two bytes are the main id, low byte first: 0x7C 0x15 is 5500 and 0x80 0x15 is 5504.
  // The sub id follows. A request with a body then has an int32 length and the protobuf bytes. For
  // the ships the length is 5: tag 0x0A, size 3, then 7 and 300, which as a varint is 0xAC 0x02,
  // or 44 + 2 * 128.
  const Case cases[] = {
      {"information", [] { GalaxyBattleManager::GetGalaxyBattle(); }, {0x7C, 0x15, 18}, false},
      {"sign up", [] { GalaxyBattleManager::Sgin(); }, {0x7C, 0x15, 19}, true},
      {"cancel", [] { GalaxyBattleManager::CancelSgin(); }, {0x7C, 0x15, 20}, true},
      {"last result", [] { GalaxyBattleManager::GetGalaxyBattleEnd(); }, {0x7C, 0x15, 22}, true},
      {"ships join", [] { SlgCampBattleManager::AddColonize({7, 300}); },
       {0x80, 0x15, 6, 5, 0, 0, 0, 0x0A, 3, 7, 0xAC, 0x02}, false},
      {"commander handed over",
       [] {
         // The role is set inside the case's own call, after its rig is built, so the other cases
         // run without it.
         Slg::instance().isCommander = true;
         SlgCampBattleManager::SendTransferCommonder("me", "you");
       },
       {0x80, 0x15, 4, 11, 0, 0, 0, 0x0A, 2, 'm', 'e', 0x12, 3, 'y', 'o', 'u', 0x20, 1}, false},
  };
  for (const Case& c : cases) {
    CampWarRig rig;
    c.send();
    ASSERT_EQ(rig.sent.size(), 1u) << c.what;
    EXPECT_EQ(rig.sent[0].bytes, c.bytes) << c.what;
    EXPECT_EQ(rig.sent[0].watched, c.watched) << c.what;
  }

  // In this new rig the player is not the commander, so the handover that was sent in the table
  // above is now held back.
  CampWarRig rig;
  SlgCampBattleManager::SendTransferCommonder("me", "you");
  EXPECT_TRUE(rig.sent.empty()) << "only the commander hands the role over";
  GalaxyBattleManager::ConfirmCancelSgin();
  EXPECT_TRUE(rig.sent.empty()) << "the dialog first";
  // Confirming only opens the dialog. Its right button is what sends the same cancel request as
  // the table's, sub id 20.
  Corvane::UI::UITopManager::DialogView()->model->rightButton();
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(rig.sent[0].bytes, (Bytes{0x7C, 0x15, 20}));
}

// Each step takes one second off before it shows the time, so a start of 5 shows 4, 3, 2 and 1.
// The fifth step reaches zero, asks for the information again and returns Leave. Any step after
// that returns Stop and sends nothing, so the question is asked once.
TEST(CampWarManagers, OpeningCountdownAsksAgainAtZeroAndStopsFromZeroOrBelow) {
  {
    CampWarRig rig;
    GalaxyBattleManager::nextOpenTime = 5;
    GalaxyOpenCountdown countdown;
    std::vector<std::string> shown;
    for (int step = 0; step < 4; ++step) {
      EXPECT_EQ(countdown.Step(), GalaxyOpenCountdown::Next::Continue) << step;
      shown.push_back(countdown.Time());
    }
    EXPECT_EQ(shown.front(), Player::getRemainTime(4));
    EXPECT_EQ(shown.back(), Player::getRemainTime(1));
    EXPECT_TRUE(rig.sent.empty());
    EXPECT_EQ(countdown.Step(), GalaxyOpenCountdown::Next::Leave);
    ASSERT_EQ(rig.sent.size(), 1u);
    EXPECT_EQ(rig.sent[0].bytes, (Bytes{0x7C, 0x15, 18}));
    EXPECT_EQ(countdown.Step(), GalaxyOpenCountdown::Next::Stop);
    EXPECT_EQ(rig.sent.size(), 1u);
  }
  // A start of zero or below is not the same as counting down to zero: the first step already
  // returns Stop, the time stays empty and no request goes out. Without this difference a reply
  // with time 0 would lead straight to another request.
  for (const std::int32_t start : {0, -3}) {
    CampWarRig rig;
    GalaxyBattleManager::nextOpenTime = start;
    GalaxyOpenCountdown countdown;
    EXPECT_EQ(countdown.Step(), GalaxyOpenCountdown::Next::Stop) << start;
    EXPECT_EQ(countdown.Time(), "") << start;
    EXPECT_EQ(countdown.Step(), GalaxyOpenCountdown::Next::Stop) << start;
    EXPECT_TRUE(rig.sent.empty()) << start;
  }
}

}  // namespace
}  // namespace camp_war_tests
