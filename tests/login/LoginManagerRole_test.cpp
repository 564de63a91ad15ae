/*
 * Feeds the login manager the role, notice, colonize, gift and ping traffic of the login road and
 * checks what each message leaves behind. A test hands raw reply bytes to one handler through the
 * account rig, then reads the effects from the rig's recorders, the event listeners and the
 * vectors filled by the role hooks. Player, corps and rename cost live in statics, so the fixture
 * sets up a fresh player for each test. Refused and cut short replies matter as much as accepted
 * ones: they must leave the role and the gift untouched.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "core/tables/rows/Buildings.h"
#include "login/role/Login_View.h"
#include "player/corps/CorpsManager.h"
#include "tests/login/LoginManagerAccountRig.h"
#include "tests/support/LogCapture.h"

namespace {

using login_tests::AccountRig;
using login_tests::Bytes;
using login_tests::protoBody;
using login_tests::requestHead;
using login_tests::SentRequest;

class LoginManagerRole : public ::testing::Test {
 protected:
  // The rig is a member, so its manager already exists when this body runs and m() can be used to
  // install the hooks. Handlers reach the player through the static pointer, which therefore has
  // to be filled before a reply is fed in. Of the two server addresses, only the first turns up in
  // the role text.
  LoginManagerRole() {
    Player& p = *(Player::player = std::make_shared<Player>());
    p.UserId("u-1");
    p.roleName = "Old";
    p.Coin(50);
    m().gameServerURLs = {"10.0.0.5:7000", "10.0.0.6:7000"};
    m().roleHooks.showRole = [this](const std::string& name) { shownRoles.push_back(name); };
    m().roleHooks.addMainPop = [this](std::int32_t kind) { pops.push_back(kind); };
    m().roleHooks.pingWarning = [this](const std::deque<std::int32_t>& d) { pingWarnings.push_back(d); };
    Login_Model::ub = 0;
  }
  // The rename cost is static and would carry the 15 from RenameReply into whatever test runs
  // next.
  ~LoginManagerRole() override { Login_Model::ub = 0; }

  LoginManager& m() { return *rig.manager; }
  Player& player() { return *Player::player; }

  AccountRig rig;
  std::vector<std::string> shownRoles;
  std::vector<std::int32_t> pops;
  std::vector<std::deque<std::int32_t>> pingWarnings;
};

// The two trailing zeros of each expected request mean that no reply is awaited. The mission
// request appends its uid as 32 bits to the head, while the way back to the game is a bare head.
TEST_F(LoginManagerRole, RequestsAreUnwatched) {
  m().ColonizeSendMission(77);
  m().sendBackGame();
  Bytes colonize = requestHead(3002, 4);
  colonize.i32(77);
  EXPECT_EQ(rig.sent, (std::vector<SentRequest>{{colonize.data(), 0, 0}, {requestHead(3015, 11).data(), 0, 0}}));
}

TEST_F(LoginManagerRole, AcceptedNameIsTakenAndReportedToTheHost) {
  // This flag adds the third host call, the one with the role text. RenameReply never sets it and
  // gets createCharacter alone.
  GameComponent::isQuick = true;
  auto heard = rig.listen<bool, std::string>(EGameEvent::E_LOGIN_CHECK_NAME_RSP);
  // The text after the flag has two meanings: the accepted name here, the reason in a refusal. On
  // success the event must therefore carry an empty string, not the name.
  rig.reply(&LoginManager::LOGIN_CHECK_NAME_RSP, 1108, Bytes().b(true).text("Kai"));
  EXPECT_EQ(player().roleName, "Kai");
  EXPECT_EQ(shownRoles, std::vector<std::string>{"Kai"});
  // Without a corps the role text carries the channel's placeholder in field 7.
  EXPECT_EQ(rig.hostCalls(),
            (std::vector<std::string>{"SetCreateRole Kai", "createCharacter u-1",
                                      "quickCreateCharacter 0,10.0.0.5:7000,Kai,u-1,50,0,0,无,0,0,0,0,0,无,0,无,无"}));
  ASSERT_EQ(heard->size(), 1u);
  EXPECT_EQ(heard->back(), std::make_tuple(true, std::string()));
}

TEST_F(LoginManagerRole, RoleTextNamesTheCorps) {
  CorpsManager::myCorp = std::make_shared<Corps>();
  CorpsManager::myCorp->corpsName = "Vanguard";
  EXPECT_EQ(m().roleReportText(), "0,10.0.0.5:7000,Old,u-1,50,0,0,Vanguard,0,0,0,0,0,无,0,无,无");
  // The corps pointer is static, so it is cleared here to keep "Vanguard" out of later tests.
  // Without a player there is no role text at all, rather than one with empty fields.
  CorpsManager::myCorp.reset();
  Player::player.reset();
  EXPECT_EQ(m().roleReportText(), std::nullopt);
}

TEST_F(LoginManagerRole, RefusedNameLeavesTheRole) {
  auto heard = rig.listen<bool, std::string>(EGameEvent::E_LOGIN_CHECK_NAME_RSP);
  rig.reply(&LoginManager::LOGIN_CHECK_NAME_RSP, 1108, Bytes().b(false).text("name_taken"));
  EXPECT_EQ(player().roleName, "Old");
  EXPECT_TRUE(shownRoles.empty());
  EXPECT_TRUE(rig.hostCalls().empty());
  EXPECT_EQ(heard->back(), std::make_tuple(false, std::string("name_taken")));
}

TEST_F(LoginManagerRole, RenameReply) {
  auto heard = rig.listen<bool, std::string>(EGameEvent::E_LOGIN_CHECK_NAME_RSP);
  struct Case {
    const char* name;
    const char* reply;
    bool ok;
    const char* reason;
    const char* roleName;
    std::uint8_t icon, gender;
    std::int32_t cost;
  };
  // Portrait and gender arrive as wider numbers and are stored in bytes: 300 - 256 = 44 and 258 -
  // 256 = 2. The cost is kept in full.
  const Case cases[] = {
      {"refusal changes nothing", "result_info { err_info: 'bad_name' } role_name: 'X' portrait: 3 gender: 2 next_cost: 9",
       false, "bad_name", "Old", 0, 0, 0},
      {"no result counts as a refusal", "role_name: 'X' next_cost: 9", false, "", "Old", 0, 0, 0},
      {"accepted: bytes keep the low 8 bits",
       "result_info { is_success: true } role_name: 'Nova' portrait: 300 gender: 258 next_cost: 15", true, "", "Nova",
       44, 2, 15},
  };
  // All cases share one player, so order matters: the refusals come first and can still expect
  // "Old" and zeros. A case added after the accepted one would start from "Nova".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rig.reply(&LoginManager::LOGIN_CHANGE_NAME_RSP, 1324, protoBody("Proto.LOGIC_CLIENT_MODIFY_ROLENAME", c.reply));
    EXPECT_EQ(heard->back(), std::make_tuple(c.ok, std::string(c.reason)));
    EXPECT_EQ(player().roleName, c.roleName);
    EXPECT_EQ(player().iconIndex, c.icon);
    EXPECT_EQ(player().gender, c.gender);
    EXPECT_EQ(Login_Model::ub, c.cost);
  }
  // One entry after three replies shows that neither refusal reached the hook.
  EXPECT_EQ(shownRoles, std::vector<std::string>{"Nova"});
  // A rename is not a new role for "SetCreateRole"; without the quick login no role text either.
  EXPECT_EQ(rig.hostCalls(), std::vector<std::string>{"createCharacter u-1"});
}

// Each push has its own outlet: an event for the start, a toast for the notice, a warning for the
// play time. ConfirmTimeUp is counted over all three pushes and must come exactly once.
TEST_F(LoginManagerRole, ServerPushes) {
  auto started = rig.listen<bool>(EGameEvent::E_START_GAME_RSP);
  auto timeUp = rig.listen<>(EGameEvent::ConfirmTimeUp);
  rig.reply(&LoginManager::START_GAME_RSP, 1095, Bytes().b(true));
  rig.reply(&LoginManager::SERVER_NOTICE_PUSH, 3004, Bytes().text("maintenance soon"));
  rig.reply(&LoginManager::SERVER_WARNING_PUSH, 3002, Bytes().text("play_time_warning"));
  EXPECT_EQ(started->back(), std::make_tuple(true));
  EXPECT_EQ(rig.toasts, std::vector<std::string>{"maintenance soon"});
  EXPECT_EQ(rig.warnings, std::vector<std::string>{"play_time_warning"});
  EXPECT_EQ(timeUp->size(), 1u);
}

TEST_F(LoginManagerRole, ServerActionQuitsOnEitherButton) {
  rig.reply(&LoginManager::SERVER_ACTION_PUSH, 3003, Bytes().u8(2).text("ignored"));
  EXPECT_TRUE(rig.dialogs.empty());
  EXPECT_EQ(rig.lastPosition, 3) << "only the action byte is read";

  rig.reply(&LoginManager::SERVER_ACTION_PUSH, 3003, Bytes().u8(1).text("server_closed"));
  ASSERT_EQ(rig.dialogs.size(), 1u);
  EXPECT_EQ(rig.dialogs[0].text, "server_closed");
  EXPECT_FALSE(rig.dialogs[0].translated);
  // Calling an empty std::function throws, so both buttons are checked before they are pressed.
  ASSERT_TRUE(rig.dialogs[0].cancel && rig.dialogs[0].confirm);
  rig.dialogs[0].cancel();
  rig.dialogs[0].confirm();
  EXPECT_EQ(rig.quits, 2);
  // The dialog may outlive the manager.
  auto confirm = rig.dialogs[0].confirm;
  // The copied callback runs after its manager is destroyed and the count stays at 2, so it has to
  // notice that the manager is gone instead of using a plain pointer to it.
  rig.manager.reset();
  confirm();
  EXPECT_EQ(rig.quits, 2);
}

TEST_F(LoginManagerRole, ColonizeShipSend) {
  auto station = std::make_shared<ColonizeStation>();
  station->uid = 31;
  station->state = Player::CS_FREE;
  player().addColonizeStation(station);
  std::vector<bool> collider;
  StationScene scene;
  scene.planetCollider = [&](bool enabled) { collider.push_back(enabled); };
  setStationScene(scene);
  auto sentShip = rig.listen<>(EGameEvent::E_SendColonizeShip);
  testing_support::LogCapture log;

  // A refusal carries no uid after the flag. The next reply is accepted but names station 99,
  // which the player does not own: that is logged, and neither reply raises the event.
  rig.reply(&LoginManager::COLONIZE_SEND_RSP, 1074, Bytes().b(false));
  rig.reply(&LoginManager::COLONIZE_SEND_RSP, 1074, Bytes().b(true).i32(99));
  EXPECT_TRUE(log.contains("ColonizeShip UID err:99"));
  EXPECT_TRUE(sentShip->empty());

  rig.reply(&LoginManager::COLONIZE_SEND_RSP, 1074, Bytes().b(true).i32(31));
  EXPECT_EQ(station->state, Player::CS_DEFEND_HOME);
  // A single entry also proves that the two earlier replies left the collider alone.
  EXPECT_EQ(collider, std::vector<bool>{true});
  EXPECT_EQ(sentShip->size(), 1u);
}

TEST_F(LoginManagerRole, GiftReminder) {
  testing_support::LogCapture log;
  // The body is one byte, a count byte, then that many 16-bit ids.
  rig.reply(&LoginManager::GiftReminder, 1319, Bytes().u8(0).u8(0));
  EXPECT_EQ(m().giftSid, 0);
  EXPECT_TRUE(pops.empty()) << "an empty list reminds of nothing";
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);

  rig.reply(&LoginManager::GiftReminder, 1319, Bytes().u8(7).u8(2).i16(31));
  EXPECT_EQ(log.count(plat::LogLevel::Error, "reply 1319"), 1) << "a list cut short is refused whole";
  // The first id, 31, was readable before the list ran out, yet nothing is stored. The handler
  // must read the whole list before it changes giftSid.
  EXPECT_EQ(m().giftSid, 0);

  rig.reply(&LoginManager::GiftReminder, 1319, Bytes().u8(7).u8(2).i16(31).i16(32));
  // The gift comes from the first list entry, not from the leading byte 7.
  EXPECT_EQ(m().giftSid, 31);
  EXPECT_EQ(pops, std::vector<std::int32_t>{5});
}

TEST_F(LoginManagerRole, NetworkDelaySamples) {
  auto refreshed = rig.listen<>(EGameEvent::E_RefreshPing);
  struct Case {
    const char* name;
    std::vector<std::int32_t> samples;  // after one sample of 20 that the queue then drops
    bool warns;
  };
  // Slow means above 100, and five slow samples out of ten warn. The second case differs from the
  // first only in its fifth sample, 100 instead of 120, which leaves four.
  const std::vector<Case> cases = {
      {"five slow of ten warn", {101, 300, 999, 150, 120, 10, 20, 30, 40, 50}, true},
      {"four slow of ten do not", {101, 300, 999, 150, 100, 10, 20, 30, 40, 50}, false},
      {"no answer counts as slow", {-1, -1, -1, -1, -1, 10, 20, 30, 40, 50}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m().pingRecordQueue.clear();
    pingWarnings.clear();
    m().NetworkDelay(20);
    for (std::int32_t s : c.samples) m().NetworkDelay(s);
    EXPECT_EQ(m().pingRecordQueue.size(), 10u);
    // In the first case the tenth sample, 40, already fills the queue with five slow entries, but
    // no warning comes yet. The only one arrives with the eleventh, which pushes out the 20, and
    // it holds the queue as it stands after that.
    ASSERT_EQ(pingWarnings.size(), c.warns ? 1u : 0u);
    if (c.warns) {
      EXPECT_EQ(pingWarnings[0], m().pingRecordQueue);
    }
  }
  // This reads the queue left by the last case, whose first sample was -1, so that case has to
  // stay last.
  EXPECT_EQ(m().pingRecordQueue.front(), 999) << "a missing answer is stored as 999";

  m().pingRecordQueue.clear();
  refreshed->clear();
  // The previous delay was 50, so the first 60 is a change and raises the event; the second only
  // joins the queue.
  m().NetworkDelay(60);
  m().NetworkDelay(60);
  EXPECT_EQ(m().NetworkDelay(), 60);
  EXPECT_EQ(m().pingRecordQueue.size(), 2u);
  EXPECT_EQ(refreshed->size(), 1u) << "an unchanged delay is queued but not announced";
}

}  // namespace
