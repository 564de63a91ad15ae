#include "net/wiring/GameConnection.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "net/waiting/ServerWaitOverlay.h"
#include "platform/sys/MemoryPrefs.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackPeer.h"

namespace {

using namespace Corvane::Net;
using testing_support::LoopbackPeer;

// The request-to-reply table from its fixture (3009_1 awaits 1040).
std::shared_ptr<const SampleFactory> accessTable() {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, [](std::string_view name) -> std::optional<std::string> {
    std::ifstream in(std::string(CORVANE_TEST_DATA_DIR) + "/tables/" + std::string(name) + ".xml");
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  });
  tables->protocalAccessSample = tables->LoadTable<protocalAccess>("sample.protocalaccess.xml", false);
  tables->InitProtocalAccessDic();
  return tables;
}

class GameConnectionTest : public ::testing::Test {
 protected:
  GameConnectionTest() {
    GeneralManager::ResetForTests();
    NetWiring wiring;
    wiring.tables = [this] { return tables; };
    wiring.waiting = waiting;
    wiring.prefs = prefs;
    wireConnection(*connection, wiring);
  }
  ~GameConnectionTest() override {
    connection->DisConnect();
    GeneralManager::ResetForTests();
  }

  void connect() {
    ASSERT_FALSE(connection->PreConect(LoopbackPeer::kHost, peer.portText()));
    ASSERT_FALSE(connection->Connect());
    ASSERT_TRUE(peer.accept());
  }
  void send(std::int16_t mainId, std::int8_t subId) {
    ByteBuffer request;
    request.writeShort(mainId);
    request.writeByte(subId);
    connection->Send(request, mainId, subId);
  }
  void reply(std::int16_t id) {
    const std::size_t queued = connection->receivedMessages();
    ASSERT_TRUE(peer.sendFrame(LoopbackPeer::reply(id)));
    ASSERT_TRUE(connection->waitForIncoming(LoopbackPeer::kWait, queued + 1));
    connection->Update();
  }
  void wait(float seconds) {
    h.advance(seconds);
    waiting->Tick();
  }
  bool masked() const { return waiting->IsShowServerWaiting(); }

  testing_support::Harness h;
  testing_support::LogCapture log;
  LoopbackPeer peer;
  std::shared_ptr<const SampleFactory> tables = accessTable();
  std::shared_ptr<plat::MemoryPrefs> prefs = std::make_shared<plat::MemoryPrefs>();
  std::shared_ptr<GameTcpClient> connection = std::make_shared<GameTcpClient>();
  std::shared_ptr<ServerWaitOverlay> waiting = makeWaitingScreen(connection);
};

TEST_F(GameConnectionTest, AWatchedRequestMasksTheScreenUntilTheNextMessage) {
  connect();
  send(3009, 1);
  EXPECT_TRUE(masked());
  EXPECT_EQ(connection->GetWaitProtocals(), std::vector<std::string>{"1040"});
  reply(1234);
  EXPECT_FALSE(masked());
  EXPECT_EQ(connection->GetWaitProtocals(), std::vector<std::string>{"1040"});
  EXPECT_EQ(log.count(plat::LogLevel::Error, "No handler for 1234"), 1);
}

TEST_F(GameConnectionTest, TheMaskLastsASecondAtMost) {
  connect();
  send(3009, 1);
  wait(0.9f);
  EXPECT_TRUE(masked());
  wait(0.2f);
  EXPECT_FALSE(masked());
}

TEST_F(GameConnectionTest, RepliesGoToTheRegisteredHandlerAndEndTheirWait) {
  int handled = 0;
  GeneralManager::RegistProtocal(1040, [&](std::int16_t id, ByteBuffer&) { handled += id == 1040; });
  connect();
  send(3009, 1);
  send(3100, 2);  // not in the table: not watched
  reply(1040);
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(connection->GetWaitProtocals().empty());
}

TEST_F(GameConnectionTest, WithoutLoadedTablesNoRequestIsWatched) {
  tables = nullptr;
  connect();
  send(3009, 1);
  EXPECT_FALSE(masked());
  EXPECT_TRUE(connection->GetWaitProtocals().empty());
}

TEST_F(GameConnectionTest, TheFirstServerAddressIsStored) {
  connect();
  EXPECT_EQ(prefs->GetString(GameTcpClient::HOST), LoopbackPeer::kHost);
}

TEST_F(GameConnectionTest, TheDropLineButtonDropsTheConnection) {
  connect();
  waiting->PopServerWaiting(true);
  auto* popup = static_cast<HeadlessServerWaitPopup*>(waiting->popup());
  ASSERT_TRUE(popup->showsDropLine());
  popup->PressClose();
  EXPECT_FALSE(connection->isConnected());
  EXPECT_TRUE(peer.waitForClose());
}

}  // namespace
