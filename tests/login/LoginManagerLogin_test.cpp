/*
 * Covers the login itself: the bytes of each login request, the channel text that fills the
 * protobuf login, the watchdog that reconnects when no player data arrives, and the replies that
 * grant or refuse a login. The path runs from a login request, which starts the watchdog, through
 * the reply naming the game servers and the connect to one of them, to the player data reply that
 * stops it. A test enters this path at the point it needs by calling a handler through rig.reply,
 * then reads what the Rig recorded. Most tables build a new Rig per row, so their rows do not
 * affect each other.
 */
#include <gtest/gtest.h>

#include "proto/kesSdkProto.pb.h"
#include "tests/login/LoginManagerRig.h"

namespace loginmgr_tests {
namespace {

using testing_support::LoopbackPeer;

// Starts a request with the 16-bit main id and the one-byte sub id. It returns by value so that a
// row can go on appending fields.
Bytes head(std::int16_t mainId, std::uint8_t subId) {
  Bytes b;
  b.i16(mainId).u8(subId);
  return b;
}

TEST(LoginManagerLogin, RequestBytes) {
  struct Case {
    const char* name;
    // Takes the manager so that a row can set fields on it before it sends.
    std::function<void(LoginManager&)> send;
    Bytes expected;
    // The watched sub id, with 0 for a request that is not watched. The expected main id follows
    // from it: 9001 when it is set, otherwise 0.
    std::int32_t watchedSub;
  };
  // This body and the next are built ahead of the table because deviceFields appends to an
  // existing object and the system version has to follow it.
  Bytes email = head(9001, 8).i16(1).i16(0).text("pilot@example.com").text("pw").text("EN").text("Pixel");
  email.u8(2).u8(2).text("fa").text("");
  Rig::deviceFields(email).text("Android 13");
  Bytes center = head(9001, 6).i16(1).i16(0).text("G:1").text("visitor7").text("Pixel").text("EN").u8(2).u8(2);
  center.text("fa").text("");
  Rig::deviceFields(center).text("Android 13");
  const std::vector<Case> cases = {
      {"email", [](LoginManager& m) { m.Login("pilot@example.com", "pw"); }, email, 8},
      {"guest", [](LoginManager& m) { m.TouristLogin(); }, head(9001, 2).text("ANDROID").text("EN").u8(2), 0},
      {"temp", [](LoginManager& m) { m.TempUserLogin("tmp-9"); },
       head(9001, 5).i16(1).i16(0).text("tmp-9").text("ANDROID").text("EN").u8(2).u8(2).text("fa").text(""), 0},
      {"gamecenter",
       [](LoginManager& m) {
         // The request carries the guest number right behind the sign-in id, so it is filled
         // first. The name "Ace" does not appear in the expected bytes.
         m.touristNumber = "visitor7";
         m.LoginSuccessCallback("G:1", "Ace");
       },
       center, 0},
      {"url", [](LoginManager& m) { m.GetUrl(); }, head(3039, 3).u8(2).u8(2).text("EN").text("ANDROID"), 0},
  };
  for (const Case& c : cases) {
    Rig rig;
    c.send(*rig.manager);
    ASSERT_EQ(rig.sent.size(), 1u) << c.name;
    EXPECT_EQ(rig.sent[0].bytes, c.expected.data()) << c.name;
    EXPECT_EQ(rig.sent[0].watchSub, c.watchedSub) << c.name;
    EXPECT_EQ(rig.sent[0].watchMain, c.watchedSub ? 9001 : 0) << c.name;
  }
}

TEST(LoginManagerLogin, PlayerDataRequestBytes) {
  for (const bool pendingOrder : {false, true}) {
    Rig rig;
    rig.playerExists = true;
    // A stored purchase order turns the boolean in the request from true to false; nothing else in
    // the body may change.
    if (pendingOrder) rig.prefs.SetString("PURCHASE_ORDER", "order-1");
    rig.manager->UserId = "u-1";
    rig.manager->m_egg = "egg";
    // These three values travel at the very end of the request, channel id before user id before
    // country.
    rig.manager->quickChannelUid = "ch";
    rig.manager->quickUserUid = "cu";
    rig.manager->countryID = "CN";
    rig.manager->Req_PlayerData();
    Bytes expected;
    // Main id 3000 goes out without a sub id byte: the user id follows it directly.
    expected.i16(3000).text("u-1").text("Pixel").text("EN").b(!pendingOrder).u8(2).u8(2).text("").text("fa");
    Rig::deviceFields(expected).text("egg").text("Android 13").text("ch").text("cu").text("CN");
    ASSERT_EQ(rig.sent.size(), 1u);
    EXPECT_EQ(rig.sent[0].bytes, expected.data());
    EXPECT_EQ(rig.sent[0].watchMain, 0);
  }
}

// The watchdog looks at loginState only when it fires. In state 2 it does nothing; in the other
// two states it connects to the certify server again.
TEST(LoginManagerLogin, WatchdogReconnectsUnlessTheSnapshotArrived) {
  for (const std::int32_t state : {0, 1, 2}) {
    Rig rig;
    rig.manager->CenterServerUrl = {"certify.test:18880"};
    rig.manager->Login("a@b.c", "pw");
    rig.manager->Login("a@b.c", "pw");  // a second login replaces the first's watchdog
    EXPECT_EQ(rig.timers.size(), 1u);
    rig.manager->loginState = state;
    // 4.9 seconds must pass quietly, and the next 0.1 reaches the limit of five.
    rig.advance(4.9);
    EXPECT_TRUE(rig.connects.empty());
    rig.advance(0.1);
    EXPECT_EQ(rig.connects.size(), state == 2 ? 0u : 1u) << state;
    if (state != 2) {
      // The watchdog's connect ends in the version check and does not repeat the login by itself.
      rig.connectSucceeds();
      EXPECT_EQ(rig.sentAs(9001, 11).size(), 1u);
    }
  }
}

TEST(LoginManagerLogin, ChannelTextFillsTheLoginMessageByChannel) {
  {
    Rig rig;
    Proto::CLIENT_LOGIC_LOGIN message;
    // For this channel the three parts are read as token, channel id and user id, and ts stays
    // empty.
    ASSERT_TRUE(rig.manager->GetLoginMsg("A,B,C", message));
    EXPECT_EQ(message.sdk_token(), "A");
    EXPECT_EQ(message.channel_id(), "B");
    EXPECT_EQ(message.channel_u_id(), "C");
    EXPECT_EQ(message.ts(), "");
    // GetLoginMsg also stores the ids in the manager, from where the later player data request
    // takes them.
    EXPECT_EQ(rig.manager->quickChannelUid, "B");
    EXPECT_EQ(rig.manager->quickUserUid, "C");
    EXPECT_EQ(message.platform(), 2);
    EXPECT_EQ(message.account_platform(), 2);
    EXPECT_EQ(message.imei(), "sn");
    EXPECT_EQ(message.androidid(), "ai");
    EXPECT_EQ(message.lang(), "EN");
  }
  {
    Rig rig;
    GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Qlm;
    // The trailing carriage return must not reach the server; the message is expected to say
    // "1.3".
    rig.manager->version = "1.3\r";
    rig.manager->version_MAIN = 1;
    rig.manager->version_SUB = 3;
    Proto::CLIENT_LOGIC_LOGIN message;
    ASSERT_TRUE(rig.manager->GetLoginMsg("A,B,C", message));
    // This channel orders the same text differently: user id, ts, token. "A" is therefore the user
    // and not the token, and no channel id is set.
    EXPECT_EQ(message.channel_u_id(), "A");
    EXPECT_EQ(message.ts(), "B");
    EXPECT_EQ(message.sdk_token(), "C");
    EXPECT_EQ(message.channel_id(), "");
    EXPECT_EQ(message.version(), "1.3");
    EXPECT_EQ(message.s_ver(), 3);
    EXPECT_EQ(rig.manager->quickUserUid, "A");
  }
}

TEST(LoginManagerLogin, ShortOrIllFormedChannelTextSendsNothingAndChangesNothing) {
  Rig rig;
  // Values from an earlier login, put in place to show that a refused text does not overwrite
  // them.
  rig.manager->channelLoginInfo = "old,kept,text";
  rig.manager->quickUserUid = "kept";
  // A text that is not UTF-8 would put bytes the server cannot read into the request's text fields.
  for (const char* text : {"", "A", "A,B", "to\xFFk,chan,user", "tok,ch\xC3,user"}) {
    rig.manager->QuickLoginSuc(text);
    rig.manager->QuickChangeAcountSuc(text);
    Proto::CLIENT_LOGIC_LOGIN message;
    EXPECT_FALSE(rig.manager->GetLoginMsg(text, message));
  }
  EXPECT_TRUE(rig.sent.empty());
  // No timer means that the watchdog is not started for a login that was never sent.
  EXPECT_TRUE(rig.timers.empty());
  EXPECT_EQ(rig.manager->channelLoginInfo, "old,kept,text");
  EXPECT_EQ(rig.manager->quickUserUid, "kept");
}

TEST(LoginManagerLogin, ChannelLoginSubIdsAndFraming) {
  struct Case {
    AccountPlatform channel;
    std::uint8_t loginSub;
    std::int32_t reloginSub;  // -1: the host logs in instead
  };
  for (const Case& c : {Case{AccountPlatform::TapTap, 9, 10}, Case{AccountPlatform::mumu, 14, 15},
                        Case{AccountPlatform::Qlm, 16, -1}}) {
    Rig rig;
    GameComponent::AccountPLATFORM_TYPE = c.channel;
    rig.manager->QuickLoginSuc("tok,chan,user");
    ASSERT_EQ(rig.sent.size(), 1u);
    Proto::CLIENT_LOGIC_LOGIN message;
    // The expected message comes from the method under test, so this test covers sub ids and
    // framing only; the fields are checked in ChannelTextFillsTheLoginMessageByChannel.
    rig.manager->GetLoginMsg("tok,chan,user", message);
    const std::string body = message.SerializeAsString();
    // A login puts a 32-bit size between the head and the message.
    Bytes sized = head(9001, c.loginSub).i32(static_cast<std::int32_t>(body.size()));
    sized.append(std::vector<std::uint8_t>(body.begin(), body.end()));
    EXPECT_EQ(rig.sent[0].bytes, sized.data());
    EXPECT_EQ(rig.timers.size(), 1u);  // the watchdog

    // Takes no text and so depends on the one kept by QuickLoginSuc above.
    rig.manager->QuickRelogin();
    if (c.reloginSub < 0) {
      EXPECT_EQ(rig.sent.size(), 1u);
      EXPECT_EQ(rig.hostCalls(), std::vector<std::string>{"quickLogin"});
    } else {
      ASSERT_EQ(rig.sent.size(), 2u);
      // The relogin has the same message but no size in front of it. The two framings differ and
      // must not be unified.
      Bytes unsized = head(9001, static_cast<std::uint8_t>(c.reloginSub));
      unsized.append(std::vector<std::uint8_t>(body.begin(), body.end()));
      EXPECT_EQ(rig.sent[1].bytes, unsized.data());
    }
  }
}

// With no kept text there is nothing to repeat, so neither the server nor the host is asked.
TEST(LoginManagerLogin, ReloginWithoutAKeptChannelTextSendsNothing) {
  Rig rig;
  rig.manager->QuickRelogin();
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_TRUE(rig.hostCalls().empty());
}

TEST(LoginManagerLogin, SecretsStayOutOfTheLog) {
  Rig rig;
  // The sign-in callback acts only in the login scene, so without this line its logging would not
  // be exercised.
  rig.scene = "login";
  rig.manager->Login("pilot@example.com", "hunter2");
  rig.manager->QuickLoginSuc("secret-token,chan,user-77");
  rig.manager->LoginSuccessCallBack("apple-id-5,Ace");
  rig.manager->GameCenterAuthentication(true, "gc-id-6", "Bee");
  // Goes through the captured lines whatever their level, so a value written at debug level would
  // be found as well.
  for (const auto& line : rig.log.lines()) {
    for (const char* secret : {"pilot@example.com", "hunter2", "secret-token", "user-77", "apple-id-5", "gc-id-6"}) {
      EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
  }
}

TEST(LoginManagerLogin, SignInCallbackNeedsIdAndNameInTheLoginScene) {
  Rig rig;
  // One part is not enough: the callback needs both id and name, logs an error and sends nothing.
  rig.manager->LoginSuccessCallBack("only-an-id");
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_EQ(rig.log.count(plat::LogLevel::Error, "LoginSuccessCallBack"), 1);
  // A complete text in another scene is ignored. The one that counts is the third call, after the
  // scene is set back.
  rig.scene = "universe";
  rig.manager->LoginSuccessCallBack("id,name");
  EXPECT_TRUE(rig.sent.empty());
  rig.scene = "login";
  rig.manager->LoginSuccessCallBack("id,name");
  EXPECT_EQ(rig.prefs.GetString("APPLE_USER_ID"), "id");
  EXPECT_EQ(rig.prefs.GetString("APPLE_USER_NAME"), "name");
  EXPECT_EQ(rig.sentAs(9001, 6).size(), 1u);
}

// A successful login reply naming the servers.
Bytes grant(const std::vector<std::pair<std::string, std::string>>& servers, bool withCountry = true) {
  Bytes b;
  // The number of servers is a single byte, followed by that many host and port texts. The port is
  // a text, which is why a reply can hold "70x".
  b.b(true).text("u-1").u8(static_cast<std::uint8_t>(servers.size()));
  for (const auto& [host, port] : servers) b.text(host).text(port);
  b.b(true);
  // The country comes last and may be missing; the reply is still valid then, and countryID stays
  // empty.
  if (withCountry) b.text("CN");
  return b;
}

TEST(LoginManagerLogin, LoginReplyWithOneServerConnectsItWithoutTiming) {
  Rig rig;
  auto heard = rig.listen<bool, std::int32_t>(EGameEvent::E_PLAYER_LOGIN_RSP);
  rig.reply(&LoginManager::CONNECT_PORT_RSP, 1026, grant({{"game.test", "7000"}}, false));
  // With one server there is nothing to compare, so it is connected without a probe.
  EXPECT_TRUE(rig.probed.empty());
  ASSERT_EQ(rig.connects.size(), 1u);
  EXPECT_EQ(rig.connects[0].host, "game.test");
  EXPECT_EQ(rig.manager->UserId, "u-1");
  EXPECT_TRUE(rig.manager->showIosProgress);
  EXPECT_EQ(rig.manager->countryID, "");
  EXPECT_EQ(rig.hostCalls(), std::vector<std::string>{"SetUserID u-1"});
  EXPECT_EQ(*heard, (std::vector<std::tuple<bool, std::int32_t>>{{true, 0}}));
}

TEST(LoginManagerLogin, LoginReplyWithSeveralServersTakesTheFirstFastEnough) {
  Rig rig;
  LoopbackPeer a, b, c;
  std::vector<std::pair<std::string, std::string>> servers;
  // 0.3 is too slow to settle the choice and 0.08 is quick enough, so the search ends there. The
  // third peer would have been quicker at 0.05 but is never tried, hence two probes.
  for (auto [peer, delay] : {std::pair{&a, 0.3}, std::pair{&b, 0.08}, std::pair{&c, 0.05}}) {
    servers.emplace_back(LoopbackPeer::kHost, peer->portText());
    rig.delays[std::string(LoopbackPeer::kHost) + ":" + peer->portText()] = delay;
  }
  rig.reply(&LoginManager::CONNECT_PORT_RSP, 1026, grant(servers));
  EXPECT_EQ(rig.probed.size(), 2u);
  ASSERT_EQ(rig.connects.size(), 1u);
  EXPECT_EQ(rig.connects[0].port, b.portText());
  EXPECT_EQ(rig.manager->countryID, "CN");
  // The complete list is kept, including the server that was not probed.
  EXPECT_EQ(rig.manager->gameServerURLs.size(), 3u);
}

TEST(LoginManagerLogin, MalformedLoginReplyFailsTheLoginWithoutThrowing) {
  // "cut short" announces two servers but ends after the first host, so it runs out of bytes in
  // the middle of the list.
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"no servers", grant({})},
      {"bad port", grant({{"game.test", "70x"}})},
      {"empty host", grant({{"", "7000"}})},
      {"cut short", Bytes().b(true).text("u-1").u8(2).text("game.test")},
      {"empty body", Bytes()},
  };
  for (const auto& [name, body] : cases) {
    Rig rig;
    // Most of these bodies hold a readable "u-1". An id other than "before" would show that the
    // reply had been applied in part.
    rig.manager->UserId = "before";
    auto heard = rig.listen<bool, std::int32_t>(EGameEvent::E_PLAYER_LOGIN_RSP);
    EXPECT_NO_THROW(rig.reply(&LoginManager::CONNECT_PORT_RSP, 1026, body)) << name;
    EXPECT_TRUE(rig.connects.empty()) << name;
    EXPECT_EQ(rig.manager->UserId, "before") << name;
    EXPECT_EQ(rig.warnings, std::vector<std::string>{"LoginFail"}) << name;
    EXPECT_EQ(*heard, (std::vector<std::tuple<bool, std::int32_t>>{{false, 0}})) << name;
    EXPECT_EQ(rig.log.count(plat::LogLevel::Error, "CONNECT_PORT_RSP"), 1) << name;
  }
}

TEST(LoginManagerLogin, LoginRefusalCodes) {
  struct Case {
    std::int8_t code;
    // What follows the code, which depends on the code: a text, a 32-bit number or nothing.
    Bytes rest;
    std::vector<std::string> warnings;
    std::vector<std::tuple<bool, std::int32_t>> events;
  };
  // Codes 2 to 4 bring their own text, which is shown as the warning. 5 and 9 bring none, so
  // "LoginFail" is shown. 6 shows no warning and passes its number on, so 42 arrives as the
  // event's second value.
  const std::vector<Case> cases = {
      {2, Bytes().text("banned"), {"banned"}, {{false, 0}}},
      {3, Bytes().text("full"), {"full"}, {{false, 0}}},
      {4, Bytes().text("closed"), {"closed"}, {{false, 0}}},
      {5, Bytes(), {"LoginFail"}, {{false, 0}}},
      {9, Bytes(), {"LoginFail"}, {{false, 0}}},
      {6, Bytes().i32(42), {}, {{false, 42}}},
  };
  for (const Case& c : cases) {
    Rig rig;
    auto heard = rig.listen<bool, std::int32_t>(EGameEvent::E_PLAYER_LOGIN_RSP);
    Bytes body;
    body.b(false).i8(c.code).append(c.rest.data());
    rig.reply(&LoginManager::CONNECT_PORT_RSP, 1026, body);
    EXPECT_EQ(rig.warnings, c.warnings) << int(c.code);
    EXPECT_EQ(*heard, c.events) << int(c.code);
    // Only code 1 opens a dialog, and it has its own test.
    EXPECT_TRUE(rig.dialogs.empty());
  }
}

TEST(LoginManagerLogin, NewerPackageRefusalSendsThePlayerToTheAddress) {
  for (const AccountPlatform channel : {AccountPlatform::TapTap, AccountPlatform::Brightmoor}) {
    Rig rig;
    GameComponent::AccountPLATFORM_TYPE = channel;
    auto heard = rig.listen<bool, std::int32_t>(EGameEvent::E_PLAYER_LOGIN_RSP);
    rig.reply(&LoginManager::CONNECT_PORT_RSP, 1026, Bytes().b(false).i8(1).text("https://new.test").text("need_new"));
    EXPECT_EQ(rig.appUrl, "https://new.test");
    ASSERT_EQ(rig.dialogs.size(), 1u);
    EXPECT_EQ(rig.dialogs[0].text, "need_new");
    // The text is displayed as the server sent it, not looked up as a translation key, and the
    // player gets no cancel choice.
    EXPECT_FALSE(rig.dialogs[0].translated);
    EXPECT_FALSE(rig.dialogs[0].cancel);
    // Pressing confirm is what leads to the address. The channel decides how: through a host call
    // on the first one, by opening the address on the other.
    rig.dialogs[0].confirm();
    if (channel == AccountPlatform::TapTap) {
      EXPECT_EQ(rig.hostCalls(), std::vector<std::string>{"ToTapTap https://new.test"});
    } else {
      EXPECT_EQ(rig.opened, std::vector<std::string>{"https://new.test"});
    }
    // This refusal is not announced as a failed login; the dialog takes its place.
    EXPECT_TRUE(heard->empty());
  }
}

// The dialog still appears with the server's text, but confirming it does nothing unless the
// address is a web address.
TEST(LoginManagerLogin, ARefusalNamingANonWebAddressOpensNothing) {
  for (const AccountPlatform channel : {AccountPlatform::TapTap, AccountPlatform::Brightmoor}) {
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd"}) {
      Rig rig;
      GameComponent::AccountPLATFORM_TYPE = channel;
      rig.reply(&LoginManager::CONNECT_PORT_RSP, 1026, Bytes().b(false).i8(1).text(address).text("need_new"));
      ASSERT_EQ(rig.dialogs.size(), 1u);
      rig.dialogs[0].confirm();
      EXPECT_TRUE(rig.hostCalls().empty()) << address;
      EXPECT_TRUE(rig.opened.empty()) << address;
    }
  }
}

TEST(LoginManagerLogin, LoginQueueRetriesThroughAnOpenPopupOnly) {
  for (const bool shown : {false, true}) {
    Rig rig;
    // The interval between automatic attempts is set here so that the timer's moment is known.
    rig.settings.自动登录间隔 = 3.0f;
    int logins = 0;
    auto popup = std::make_shared<EmailLoginHandle>();
    popup->isShown = [shown] { return shown; };
    popup->runLogin = [&logins] { ++logins; };
    rig.manager->emailLoginView = popup;
    rig.reply(&LoginManager::CONNECT_PORT_RSP, 1026, Bytes().b(false).i8(6).i32(30));
    rig.advance(2.9);
    EXPECT_EQ(logins, 0);
    rig.advance(0.1);
    // Whether the pop-up is shown is asked when the timer fires. A hidden one gets no login,
    // although its handle still exists.
    EXPECT_EQ(logins, shown ? 1 : 0);
  }
  // A closed pop-up is simply gone when the timer fires.
  Rig rig;
  auto popup = std::make_shared<EmailLoginHandle>();
  rig.manager->emailLoginView = popup;
  rig.reply(&LoginManager::CONNECT_PORT_RSP, 1026, Bytes().b(false).i8(6).i32(30));
  // The test gives up its handle while the timer is still pending, so the timer must cope with a
  // pop-up that no longer exists.
  popup.reset();
  EXPECT_NO_THROW(rig.advance(10));
}

TEST(LoginManagerLogin, PlayerDataReply) {
  {
    Rig rig;
    auto loaded = rig.listen<>(EGameEvent::E_OnPlayerLoaded);
    rig.manager->Login("a@b.c", "pw");
    rig.reply(&LoginManager::PLAYER_LOGIN_RSP, 1001, Bytes().b(false).text("no player"));
    EXPECT_TRUE(rig.log.contains("no player"));
    EXPECT_EQ(rig.snapshotsRead, 0);
    // The watchdog started by Login is still running, so a refused player data reply leads to a
    // reconnect later.
    EXPECT_EQ(rig.timers.size(), 1u);
    EXPECT_TRUE(loaded->empty());
  }
  {
    Rig rig;
    GameComponent::isQuick = true;
    auto loaded = rig.listen<>(EGameEvent::E_OnPlayerLoaded);
    int hidden = 0;
    auto popup = std::make_shared<EmailLoginHandle>();
    popup->hide = [&hidden] { ++hidden; };
    rig.manager->emailLoginView = popup;
    rig.manager->Login("a@b.c", "pw");
    rig.reply(&LoginManager::PLAYER_LOGIN_RSP, 1001, Bytes().b(true));
    // Here the reply succeeds and removes the watchdog before reading the snapshot, closing the
    // pop-up and announcing the player.
    EXPECT_TRUE(rig.timers.empty());
    EXPECT_EQ(rig.snapshotsRead, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(loaded->size(), 1u);
    // Expected because isQuick is set above: the host is told about the character too.
    EXPECT_EQ(rig.hostCalls(), std::vector<std::string>{"quickUpdateCharacter role"});
  }
}

TEST(LoginManagerLogin, UnreadableSnapshotLeavesTheLoginToBeTriedAgain) {
  Rig rig;
  rig.snapshotFails = true;
  auto loaded = rig.listen<>(EGameEvent::E_OnPlayerLoaded);
  // Needed at the end, where the watchdog must have a server to connect to.
  rig.manager->CenterServerUrl = {"certify.test:18880"};
  rig.manager->Login("a@b.c", "pw");
  rig.reply(&LoginManager::PLAYER_LOGIN_RSP, 1001, Bytes().b(true));
  EXPECT_TRUE(loaded->empty());
  // The state must not claim a snapshot that was not read, because the watchdog would then stay
  // quiet and the login would hang.
  EXPECT_NE(rig.manager->loginState, LoginManager::kSnapshotRead);
  EXPECT_TRUE(rig.log.contains("player snapshot unreadable"));
  rig.advance(LoginManager::kWatchdogSeconds);
  EXPECT_EQ(rig.connects.size(), 1u);
}

TEST(LoginManagerLogin, HeartbeatAnswerResetsThePumpsPing) {
  Rig rig;
  // The body is empty: the answer's arrival is all that counts.
  rig.reply(&LoginManager::PING_RSP, 1100, Bytes());
  EXPECT_EQ(rig.pingResets, 1);
}

TEST(LoginManagerLogin, UrlReplyIsBroadcast) {
  Rig rig;
  auto heard = rig.listen<bool, std::string>(EGameEvent::E_URL_RSP);
  rig.reply(&LoginManager::GET_URL_RSP, 1248, Bytes().b(true).text("https://x.test"));
  // The second reply lacks its text. It must neither throw nor be broadcast, so the list below
  // still has one entry.
  EXPECT_NO_THROW(rig.reply(&LoginManager::GET_URL_RSP, 1248, Bytes().b(true)));
  EXPECT_EQ(*heard, (std::vector<std::tuple<bool, std::string>>{{true, "https://x.test"}}));
}

}  // namespace
}  // namespace loginmgr_tests
