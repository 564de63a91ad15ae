/*
 * Tests how LoginManager chooses a server and connects to it: timing the two configured lists,
 * connecting to the certify server, retrying after a failure, following a redirect, logging in
 * again and moving on to the game server. The rig records connects, sends and timers instead of
 * letting them take effect. A test then decides the outcome with connectSucceeds or connectFails
 * and moves the clock with rig.advance. The usual order is GetFastServer, then a connect, then the
 * action that was stored for its success.
 */
#include <gtest/gtest.h>

#include "net/Protocol.h"
#include "proto/CertifyProto.pb.h"
#include "tests/login/LoginManagerRig.h"

namespace loginmgr_tests {
namespace {

using testing_support::LoopbackPeer;

// A scripted server of a probe list: 'A' answers, 'R' refuses at once, 'S'
// stays silent past the limit, 'X' does not resolve.
struct Entry {
  char kind;
  // The time the probe is made to report. The table uses only binary fractions such as 0.25 and
  // 0.0625, which a double holds exactly, so ties are real ties.
  double delay;
};

struct ProbeCase {
  const char* name;
  std::vector<Entry> domestic;
  std::vector<Entry> overseas;
  // Index of the entry that should be kept for this list. It is set even when nothing answers, and
  // is then 0.
  std::size_t domesticPick;
  std::size_t overseasPick;
  bool domesticWins;
  // Sockets tried over both lists together, which shows whether a list was left early.
  std::size_t probes;
};

class ProbeChoice : public ::testing::TestWithParam<ProbeCase> {
 protected:
  // Turns the entries into address texts and tells the rig how each probe should end. The texts
  // come back in the order of the entries, so the indexes in ProbeCase fit them.
  std::vector<std::string> script(const std::vector<Entry>& entries) {
    std::vector<std::string> servers;
    for (const Entry& e : entries) {
      std::string server;
      if (e.kind == 'A') {
        // The peers are held by the fixture because their ports must stay open until the probes
        // have run, after this method has returned.
        peers_.push_back(std::make_unique<LoopbackPeer>());
        server = std::string(LoopbackPeer::kHost) + ":" + peers_.back()->portText();
      } else {
        server = std::string(LoopbackPeer::kHost) + ":" + std::to_string(closedPort());
        // Only silence and an unresolvable name need a scripted outcome; a refusal comes from the
        // closed port itself.
        if (e.kind == 'S') rig.outcomes[server] = ProbeResult::TimedOut;
        if (e.kind == 'X') rig.outcomes[server] = std::nullopt;
      }
      rig.delays[server] = e.delay;
      servers.push_back(server);
    }
    return servers;
  }

  Rig rig;
  std::vector<std::unique_ptr<LoopbackPeer>> peers_;
};

TEST_P(ProbeChoice, PicksTheQuickestAnsweringServer) {
  const ProbeCase& c = GetParam();
  const std::vector<std::string> domestic = script(c.domestic);
  const std::vector<std::string> overseas = script(c.overseas);
  rig.settings.服务器地址 = domestic;
  rig.settings.海外版服务器地址 = overseas;

  const std::string pick = rig.manager->GetFastServer();

  // The best server of each list is kept, domestic first, whichever of the two wins. The redirect
  // test further down picks from this pair by region.
  const std::vector<std::string> chosen{domestic[c.domesticPick], overseas[c.overseasPick]};
  EXPECT_EQ(rig.manager->ChooseCenterServerUrl, chosen);
  EXPECT_EQ(rig.probed.size(), c.probes);
  if (c.domesticWins) {
    EXPECT_EQ(pick, chosen[0]);
    // The winner's list shrinks to the chosen server and the other list is emptied, so the lists
    // themselves tell the next connect where to go.
    EXPECT_EQ(rig.manager->CenterServerUrl, std::vector<std::string>{chosen[0]});
    EXPECT_TRUE(rig.manager->CenterServerUrl2.empty());
  } else {
    EXPECT_EQ(pick, chosen[1]);
    EXPECT_TRUE(rig.manager->CenterServerUrl.empty());
    EXPECT_EQ(rig.manager->CenterServerUrl2, std::vector<std::string>{chosen[1]});
  }
  // Checks that the pick is really used: the connect must go to the address that GetFastServer
  // returned.
  rig.manager->ConnectCenterServer();
  ASSERT_EQ(rig.connects.size(), 1u);
  EXPECT_EQ(rig.connects[0].host + ":" + rig.connects[0].port, pick);
}

// In the first row 0.0625 is quick enough to end its own list, so the 0.03125 entry is never tried
// and the probes are 1 + 1. In QuickRefusalNeverWins the refusal takes only 0.015625, yet entry 1
// is kept and its 0.25 beats 0.5. In the last row an equal 0.25 replaces nothing, 0.125 does, and
// 3 + 1 probes are made. On equal times the overseas server wins.
INSTANTIATE_TEST_SUITE_P(
    Table, ProbeChoice,
    ::testing::Values(
        ProbeCase{"FastFirstStopsItsListOnly", {{'A', 0.0625}, {'A', 0.03125}}, {{'A', 0.5}}, 0, 0, true, 2},
        ProbeCase{"TieGoesOverseas", {{'A', 0.25}}, {{'A', 0.25}}, 0, 0, false, 2},
        ProbeCase{"NoneAnswersFirstEntries", {{'S', 1.0}, {'R', 0.125}}, {{'S', 1.0}, {'X', 0.0}}, 0, 0, false, 4},
        ProbeCase{"QuickRefusalNeverWins", {{'R', 0.015625}, {'A', 0.25}}, {{'A', 0.5}}, 1, 0, true, 3},
        ProbeCase{"OnlyStrictlyQuickerReplaces", {{'A', 0.25}, {'A', 0.25}, {'A', 0.125}}, {{'S', 1.0}}, 2, 0, true,
                  4}),
    [](const ::testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.name); });

TEST(LoginManagerConnect, MalformedOrUnresolvableServersTimeAsNoAnswer) {
  Rig rig;
  const std::string unresolvable = "nowhere.test:80";
  rig.outcomes[unresolvable] = std::nullopt;
  for (const std::string& server : {std::string("no-port"), std::string("host:abc"), std::string(":80"),
                                   std::string("host:70000"), std::string("host:"), unresolvable}) {
    // A text that cannot be used gives the same value as a silent server, so a caller comparing
    // times needs no special case. Port 70000 is refused because it is above 65535.
    EXPECT_EQ(rig.manager->Connect(server), LoginManager::kNoAnswer) << server;
  }
  EXPECT_TRUE(rig.log.contains("nowhere.test:80 close,time:"));
  EXPECT_TRUE(rig.log.contains("exception"));
  EXPECT_EQ(rig.probed.size(), 1u);  // malformed texts never reach a socket
}

TEST(LoginManagerConnect, FailedCertifyConnectRetriesAfterTwoSecondsWithANewProbe) {
  Rig rig;
  LoopbackPeer peer;
  const std::string server = std::string(LoopbackPeer::kHost) + ":" + peer.portText();
  // The same server stands in both lists, so one run of GetFastServer costs two probes; the count
  // after the retry depends on this.
  rig.settings.服务器地址 = {server};
  rig.settings.海外版服务器地址 = {server};
  // Has to come before SetPlatForm, which connects to the server chosen here.
  rig.manager->GetFastServer();
  rig.manager->SetPlatForm("2,2");
  ASSERT_EQ(rig.connects.size(), 1u);
  rig.connectFails();
  EXPECT_EQ(rig.manager->connectintServerIp, LoopbackPeer::kHost);  // kept until the retry

  const std::size_t probesBefore = rig.probed.size();
  rig.advance(1.9);
  // Nothing may happen at 1.9 seconds; the remaining 0.1 completes the two seconds.
  EXPECT_EQ(rig.connects.size(), 1u);
  rig.advance(0.1);
  // Two more probes show that the retry times the servers again and does not simply reuse the
  // earlier choice.
  EXPECT_EQ(rig.probed.size(), probesBefore + 2);
  ASSERT_EQ(rig.connects.size(), 2u);

  rig.connectSucceeds();
  EXPECT_EQ(rig.sentAs(9001, 11).size(), 1u);  // the retry's action is the version check alone
  EXPECT_TRUE(rig.sentAs(9001, 17).empty());

  // A second failure arms one retry again, never two.
  rig.connectFails();
  rig.connectFails();
  EXPECT_EQ(rig.timers.size(), 1u);
}

// Unusable entries in the configuration must end in the ordinary retry: no exception, no connect
// and one timer.
TEST(LoginManagerConnect, MalformedConfiguredServersTakeTheRetryPath) {
  for (const std::vector<std::string>& list : {std::vector<std::string>{"", "no-port"},
                                               std::vector<std::string>{"certify.test:port"}}) {
    Rig rig;
    rig.settings.服务器地址 = list;
    rig.settings.海外版服务器地址 = list;
    EXPECT_NO_THROW(rig.manager->GetFastServer());
    EXPECT_NO_THROW(rig.manager->SetPlatForm("2,2"));
    EXPECT_TRUE(rig.connects.empty());
    EXPECT_EQ(rig.timers.size(), 1u);  // the 2 s retry
    // A lower bound, because the number of error lines is not part of what is tested.
    EXPECT_GE(rig.log.count(plat::LogLevel::Error), 1);
  }
}

TEST(LoginManagerConnect, SetPlatFormConnectsThenSendsVersionCheckAndCountryRequest) {
  Rig rig;
  rig.manager->CenterServerUrl = {"certify.test:18880"};
  // The text holds the platform and the account platform as numbers. Here 27 selects a channel
  // that also switches isQuick on.
  rig.manager->SetPlatForm("2,27");
  EXPECT_EQ(GameComponent::PLATFORM_TYPE, Platform::Android);
  EXPECT_EQ(GameComponent::AccountPLATFORM_TYPE, AccountPlatform::Qlm);
  EXPECT_TRUE(GameComponent::isQuick);
  ASSERT_EQ(rig.connects.size(), 1u);
  EXPECT_EQ(rig.connects[0].host, "certify.test");
  EXPECT_EQ(rig.connects[0].port, "18880");

  rig.connectSucceeds();
  // Nothing is sent before the connect succeeds. Then the version check with sub id 11 goes first
  // and the country request second.
  ASSERT_EQ(rig.sent.size(), 2u);
  EXPECT_EQ(subIdOf(rig.sent[0]), 11);
  // 9001/17: the empty message behind a size of 0, not watched.
  EXPECT_EQ(rig.sent[1].bytes, (std::vector<std::uint8_t>{0x29, 0x23, 0x11, 0, 0, 0, 0}));
  EXPECT_EQ(rig.sent[1].watchMain, 0);
}

TEST(LoginManagerConnect, SetPlatFormRefusesTextsWithoutTwoNumbers) {
  Rig rig;
  rig.manager->CenterServerUrl = {"certify.test:18880"};
  // Too few parts and parts that are not numbers are refused, and so are numbers outside the
  // accepted values, as "2,999" and "-1,2" show.
  for (const char* text : {"2", "", "a,b", "2,999", "-1,2"}) {
    rig.manager->SetPlatForm(text);
  }
  EXPECT_TRUE(rig.connects.empty());
  // A refused text must leave the account platform as it was.
  EXPECT_EQ(GameComponent::AccountPLATFORM_TYPE, AccountPlatform::TapTap);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Error, "SetPlatForm"), 5);
}

// connectintServerIp acts as the guard: while it names a host, a further connect is dropped, not
// queued, so the second address leaves no trace.
TEST(LoginManagerConnect, ConnectGuardHoldsWhileAConnectIsInFlight) {
  Rig rig;
  rig.manager->ConnectServer("a.test:1", {}, {});
  rig.manager->ConnectServer("b.test:2", {}, {});
  ASSERT_EQ(rig.connects.size(), 1u);
  EXPECT_EQ(rig.manager->connectintServerIp, "a.test");
}

TEST(LoginManagerConnect, FailedGameServerConnectClearsTheGuard) {
  for (const bool emailLogin : {false, true}) {
    Rig rig;
    rig.settings.邮箱登录 = emailLogin;
    rig.manager->CenterServerUrl = {"certify.test:18880"};
    rig.manager->ConnectGameServer("game.test:7000");
    // The address is saved when the connect starts, not when it succeeds. The debug relogin reads
    // it from this key.
    EXPECT_EQ(rig.prefs.GetString("GAMESERVER_URL"), "game.test:7000");
    rig.connectFails();
    // With email login the manager goes straight back to the certify server, so the guard is taken
    // again by that second connect; without it the guard is simply empty.
    EXPECT_TRUE(emailLogin ? rig.manager->connectintServerIp == "certify.test"
                           : rig.manager->connectintServerIp.empty());
    ASSERT_EQ(rig.connects.size(), emailLogin ? 2u : 1u);

    // A later connect (the debug login's retry) can start.
    rig.manager->connectintServerIp.clear();
    rig.manager->ConnectGameServer("game.test:7001");
    EXPECT_EQ(rig.connects.back().port, "7001");
  }
}

TEST(LoginManagerConnect, GameServerConnectRequestsPlayerDataAndAnnouncesIt) {
  Rig rig;
  auto heard = rig.listen<>(EGameEvent::E_OnConnectGameServer);
  rig.manager->ConnectGameServer("game.test:7000");
  rig.connectSucceeds();
  ASSERT_EQ(rig.sent.size(), 1u);
  // 3000 is the main id of the player data request, sent as soon as the connect succeeds.
  EXPECT_EQ(mainIdOf(rig.sent[0]), 3000);
  EXPECT_EQ(heard->size(), 1u);
}

struct RedirectCase {
  std::int32_t region;
  std::string expected;
};

// With region 0 the connect follows the redirect. Region 1 takes the first entry of
// ChooseCenterServerUrl and region 2 the second, so a player whose region is known stays on the
// server chosen for it.
TEST(LoginManagerConnect, RedirectFollowsTheAddressOnlyWhileTheRegionIsUnknown) {
  for (const RedirectCase& c : {RedirectCase{0, "moved.test:9100"}, RedirectCase{1, "dom.test:1"},
                                RedirectCase{2, "ovs.test:2"}}) {
    Rig rig;
    rig.manager->region = c.region;
    // Starts at 1 so that the reset to 0 can be seen.
    rig.manager->loginState = 1;
    rig.manager->ChooseCenterServerUrl = {"dom.test:1", "ovs.test:2"};
    Proto::CERTIFY_CLIENT_REDIRECT_AUTH redirect;
    redirect.set_url("moved.test");
    redirect.set_port("9100");
    rig.replyMessage(&LoginManager::ChangeCenterSever, 1370, redirect);
    // The new address is stored for each region, even where the connect below goes to the regional
    // server.
    EXPECT_EQ(rig.manager->CenterServerUrl, std::vector<std::string>{"moved.test:9100"});
    EXPECT_EQ(rig.manager->loginState, 0);
    ASSERT_EQ(rig.connects.size(), 1u);
    EXPECT_EQ(rig.connects[0].host + ":" + rig.connects[0].port, c.expected);
    rig.connectSucceeds();
    EXPECT_EQ(rig.sentAs(9001, 11).size(), 1u);
  }
}

TEST(LoginManagerConnect, MalformedRedirectIsLoggedAndChangesNothing) {
  Rig rig;
  rig.manager->CenterServerUrl = {"dom.test:1"};
  rig.manager->loginState = 1;
  Proto::CERTIFY_CLIENT_REDIRECT_AUTH redirect;
  redirect.set_url("moved.test");
  redirect.set_port("ninety");
  EXPECT_NO_THROW(rig.replyMessage(&LoginManager::ChangeCenterSever, 1370, redirect));
  // The size announces 40 bytes and nothing follows. Together with the bad port this makes the two
  // logged errors expected below.
  EXPECT_NO_THROW(rig.reply(&LoginManager::ChangeCenterSever, 1370, Bytes().i32(40)));
  EXPECT_EQ(rig.manager->CenterServerUrl, std::vector<std::string>{"dom.test:1"});
  EXPECT_EQ(rig.manager->loginState, 1);
  EXPECT_TRUE(rig.connects.empty());
  EXPECT_EQ(rig.log.count(plat::LogLevel::Error, "ChangeCenterSever"), 2);
}

TEST(LoginManagerConnect, ReloginRepeatsTheLastLoginOnTheChosenServer) {
  {
    Rig rig;
    rig.manager->CenterServerUrl = {"certify.test:18880"};
    rig.prefs.SetString("Email", "pilot@example.com");
    // The password comes from the rig's own store and not from the prefs that hold the mail
    // address.
    rig.password = "hunter2";
    rig.manager->ReloginInit();
    rig.connectSucceeds();
    ASSERT_EQ(rig.sentAs(9001, 8).size(), 1u);
    EXPECT_EQ(rig.manager->emailCache, "pilot@example.com");
    // Logging in again replaces the version check as the action after the connect; the two are not
    // both sent.
    EXPECT_TRUE(rig.sentAs(9001, 11).empty());
  }
  {
    Rig rig;
    GameComponent::isQuick = true;
    GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Qlm;
    rig.manager->CenterServerUrl = {"certify.test:18880"};
    rig.manager->ReloginInit();
    rig.connectSucceeds();
    // On this channel the host runs the login, so the connect leads to a host call and no packet.
    EXPECT_TRUE(rig.sent.empty());
    EXPECT_EQ(rig.hostCalls(), std::vector<std::string>{"quickLogin"});
  }
  {
    Rig rig;
    // In debug mode the certify server is skipped and the saved game server is connected directly.
    GameComponent::IS_DEBUG = true;
    rig.prefs.SetString("GAMESERVER_URL", "game.test:7000");
    rig.manager->ReloginInit();
    ASSERT_EQ(rig.connects.size(), 1u);
    EXPECT_EQ(rig.connects[0].host, "game.test");
  }
}

TEST(LoginManagerConnect, NoConnectWhileTheWholeConfiguredListIsStillInPlace) {
  Rig rig;
  rig.settings.服务器地址 = {"a.test:1", "b.test:2"};
  rig.manager->Init();
  // GetFastServer has not run, so the list still has two entries and no server has been chosen.
  // Connecting has to wait for that choice.
  rig.manager->ConnectCenterServer();
  EXPECT_TRUE(rig.connects.empty());
}

}  // namespace
}  // namespace loginmgr_tests
