/*
 * Runs the game client against a real loopback server, with its surroundings replaced by recording
 * hooks. PreConect picks the address, Connect opens the socket, Send writes or queues a request,
 * and Update moves things along: it starts queued writes and hands out received replies, one per
 * call. Much of what is checked here depends on that pacing, and on the state a connection leaves
 * behind when it ends or is replaced. Tests that change hooks call makeClient again before they
 * use the client.
 */
#include "net/GameTcpClient.h"

#include "net/Protocol.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <thread>

#include "platform/sys/MemoryPrefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackPeer.h"

namespace {

using namespace Corvane::Net;
using plat::LogLevel;
using testing_support::LogCapture;
using testing_support::LoopbackPeer;
using Bytes = std::vector<std::uint8_t>;
using std::chrono::milliseconds;

constexpr milliseconds kWait = LoopbackPeer::kWait;


Bytes replyFrame(std::int16_t id, Bytes body = {}) { return LoopbackPeer::frame(LoopbackPeer::reply(id, body)); }

// Builds a payload of five bytes: the main id in bytes 0 and 1, the sub id in byte 2 and the field
// in bytes 3 and 4, low byte first.
ByteBuffer request(std::int16_t mainId, std::int8_t subId, std::int16_t field) {
  ByteBuffer b;
  b.writeShort(mainId);
  b.writeByte(subId);
  b.writeShort(field);
  return b;
}

struct Dispatched {
  std::int16_t id;
  Bytes body;
  bool operator==(const Dispatched&) const = default;
};

// Each test gets its own peer, log and client. The hooks write into the fixture's members, and the
// tests compare those members afterwards.
class GameTcpClientTest : public ::testing::Test {
 protected:
  GameTcpClientTest() {
    hooks.findHandler = [this](std::int16_t id) -> ReplyHandler {
      // Reads eight bytes, so a shorter body makes this handler fail; that is how the tests get a
      // parser error.
      if (id == 1091) return [](std::int16_t, ByteBuffer& body) { body.readLong(); };
      // An empty handler stands for a reply id nobody handles.
      if (id == 1234) return {};
      return [this](std::int16_t replyId, ByteBuffer& body) {
        // Takes what is left after the id, so a recorded body never contains the two id bytes.
        const auto rest = body.readSpan(static_cast<std::size_t>(body.remaining()));
        dispatched.push_back({replyId, Bytes(rest.begin(), rest.end())});
      };
    };
    hooks.protocolAccess = [this](const std::string& key) {
      // The key is the main and sub id joined by an underscore. An empty string means that the
      // request waits for no reply.
      auto it = access.find(key);
      return it == access.end() ? std::string() : it->second;
    };
    hooks.popServerWaiting = [this](bool dropLine) { shows.push_back(dropLine); };
    hooks.hideServerWaiting = [this] { ++hides; };
    hooks.sendTouchEvent = [this](std::int32_t main, std::int32_t sub) { touches.emplace_back(main, sub); };
    hooks.sentWhileDisconnected = [this] { ++dropped; };
    // Names resolve to nothing by default, so no test depends on a real resolver.
    hooks.lookupName = [](const std::string&) -> std::vector<IpAddress> { return {}; };
    makeClient();
  }

  void makeClient(TcpClientSettings settings = {}) {
    // The old client is destroyed before its successor is built, so the two never exist side by
    // side.
    client.reset();
    client = std::make_unique<GameTcpClient>(hooks, settings);
  }

  void connect() {
    ASSERT_EQ(client->PreConect(LoopbackPeer::kHost, peer.portText()), std::nullopt);
    ASSERT_EQ(client->Connect(), std::nullopt);
    // Connect can succeed before this call, because the system completes the handshake for a
    // listening socket; accept then takes the connection on the server side.
    ASSERT_TRUE(peer.accept());
    ASSERT_TRUE(client->isConnected());
  }

  // Runs the pump until done() holds; false when it never does.
  bool pumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      // Waits for at most 20 ms at a time, so that Update and the done() check also run when no
      // data comes, for example after a close.
      client->waitForIncoming(milliseconds(20));
      client->Update();
    }
    return true;
  }

  LogCapture log;
  LoopbackPeer peer;
  NetHooks hooks;
  std::map<std::string, std::string> access;
  std::vector<Dispatched> dispatched;
  std::vector<bool> shows;
  int hides = 0;
  std::vector<std::pair<int, int>> touches;
  int dropped = 0;
  // Declared last and so destroyed first, while the members that the hooks write to still exist.
  std::unique_ptr<GameTcpClient> client;
};

TEST_F(GameTcpClientTest, FramesRequestsAndDispatchesReplies) {
  connect();
  ByteBuffer heartbeat;
  heartbeat.writeShort(Protocol::PING);
  client->Send(heartbeat, 0, 0);
  ByteBuffer login = request(3016, 1, 77);
  client->Send(login, 3016, 1);  // waits behind the heartbeat's write
  // The login was queued behind the first write; this Update starts it.
  client->Update();
  ASSERT_EQ(peer.receiveFrames(2).size(), 2u);
  EXPECT_EQ(peer.received(), (Bytes{0x02, 0, 0, 0, 0xB9, 0x0B, 0x05, 0, 0, 0, 0xC8, 0x0B, 0x01, 0x4D, 0x00}));

  ASSERT_TRUE(peer.sendRaw(replyFrame(1100, {9, 8})));
  ASSERT_TRUE(pumpUntil([&] { return !dispatched.empty(); }));
  EXPECT_EQ(dispatched, (std::vector<Dispatched>{{1100, {9, 8}}}));
}

TEST_F(GameTcpClientTest, AssemblesFramesHoweverTheyArriveOnePerUpdate) {
  const Bytes a = replyFrame(1100, {1, 2, 3});
  const Bytes b = replyFrame(1090, {4});
  const Bytes c = replyFrame(3002);
  struct Case {
    const char* name;
    Bytes bytes;
    std::vector<std::size_t> cuts;
  };
  // The cuts are offsets into the stream. Frame a has 4 + 2 + 3 = 9 bytes: cuts 1 and 3 fall in
  // its length, 5 between the two id bytes, 8 before the last body byte, and 9 + 3 = 12 inside the
  // length of b.
  const std::vector<Case> cases = {
      {"header split across writes", LoopbackPeer::concat({a, b, c}), {2}},
      {"header and payload split", LoopbackPeer::concat({a, b, c}), {1, 3, 5, 8, a.size() + 3}},
      {"many frames in one write", LoopbackPeer::concat({a, b, c}), {}},
      {"zero-length frames are skipped", LoopbackPeer::concat({LoopbackPeer::frame({}), a, LoopbackPeer::frame({}), b, c}), {4}},
  };
  const std::vector<Dispatched> expected = {{1100, {1, 2, 3}}, {1090, {4}}, {3002, {}}};
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.name);
    dispatched.clear();
    connect();
    ASSERT_TRUE(peer.sendSplit(cs.bytes, cs.cuts));
    // Waiting for all three messages first makes the counts below exact; empty frames are not
    // counted.
    ASSERT_TRUE(client->waitForIncoming(kWait, 3));
    client->Update();
    EXPECT_EQ(dispatched.size(), 1u);
    // Three messages arrived and one was dispatched, which leaves two.
    EXPECT_EQ(client->receivedMessages(), 2u);
    client->Update();
    client->Update();
    // A fourth Update finds nothing more to hand out, so the list must stay at three.
    client->Update();
    EXPECT_EQ(dispatched, expected);
  }
}

TEST_F(GameTcpClientTest, BadFrameLengthsDropTheConnectionWithoutAllocating) {
  TcpClientSettings settings;
  settings.maxFrameLength = 1024;
  const std::int32_t lengths[] = {-1, INT32_MIN, 1025, INT32_MAX};
  for (const std::int32_t length : lengths) {
    SCOPED_TRACE(length);
    makeClient(settings);
    // The warning is counted from zero for each length; one left from an earlier round would
    // satisfy the wait too soon.
    log.clear();
    dispatched.clear();
    connect();
    // The frame before the bad header is still delivered.
    ASSERT_TRUE(peer.sendRaw(LoopbackPeer::concat({replyFrame(1100, {5}), LoopbackPeer::header(length), Bytes(8, 0)})));
    // The good reply and the protocol error may show up in different Updates, so the pump runs
    // until both have been seen.
    ASSERT_TRUE(pumpUntil([&] { return dispatched.size() == 1 && log.count(LogLevel::Warning, "protocol error") == 1; }));
    EXPECT_TRUE(log.contains("frame length " + std::to_string(length) + " outside 0..1024"));
    EXPECT_FALSE(client->isConnected());
    EXPECT_TRUE(peer.waitForClose());
  }
}

TEST_F(GameTcpClientTest, ACloseMidFrameDeliversNothingOfTheFrame) {
  connect();
  // The second header announces 10 bytes but only 3 follow: the id 1100 and one body byte. If the
  // partial frame were delivered, it would show as a second 1100.
  ASSERT_TRUE(peer.sendRaw(LoopbackPeer::concat({replyFrame(1100), LoopbackPeer::header(10), Bytes{0x4C, 0x04, 1}})));
  peer.closeClient();
  ASSERT_TRUE(pumpUntil([&] { return log.count(LogLevel::Warning, "closed in the middle of a frame") == 1; }));
  EXPECT_EQ(dispatched, (std::vector<Dispatched>{{1100, {}}}));
  EXPECT_FALSE(client->isConnected());
}

TEST_F(GameTcpClientTest, AServerThatAcceptsLateStillGetsTheRequest) {
  ASSERT_EQ(client->PreConect(LoopbackPeer::kHost, peer.portText()), std::nullopt);
  ASSERT_EQ(client->Connect(), std::nullopt);
  ByteBuffer early = request(3016, 1, 5);
  // The request is sent before the server has accepted; the client counts as connected once its
  // own connect is done, so the request is not dropped.
  client->Send(early, 0, 0);
  ASSERT_TRUE(peer.accept());
  const auto frames = peer.receiveFrames(1);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0], (Bytes{0xC8, 0x0B, 0x01, 0x05, 0x00}));
  ASSERT_TRUE(peer.sendFrame(LoopbackPeer::reply(1090)));
  ASSERT_TRUE(pumpUntil([&] { return dispatched.size() == 1; }));
}

TEST_F(GameTcpClientTest, FailingAndUnknownRepliesAreLoggedAndTheClientGoesOn) {
  connect();
  // The three replies cover a handler that throws, an id without a handler and a normal one. Each
  // needs its own Update, so a failure costs only the message it belongs to.
  ASSERT_TRUE(peer.sendRaw(LoopbackPeer::concat({replyFrame(1091, {1, 2}), replyFrame(1234), replyFrame(1100)})));
  ASSERT_TRUE(client->waitForIncoming(kWait, 3));
  client->Update();
  // The length counts the id as well: 2 id bytes + 2 body bytes = 4.
  EXPECT_EQ(log.count(LogLevel::Log, "msg parser error id: 1091 len: 4  content: \n"), 1);
  client->Update();
  EXPECT_EQ(log.count(LogLevel::Error, "No handler for 1234"), 1);
  client->Update();
  EXPECT_EQ(dispatched, (std::vector<Dispatched>{{1100, {}}}));
  EXPECT_TRUE(client->isConnected());
}

TEST_F(GameTcpClientTest, RequestsWhileDisconnectedAreDroppedNotQueued) {
  ByteBuffer before = request(3016, 1, 1);
  client->Send(before, 3016, 1);
  EXPECT_EQ(dropped, 1);
  EXPECT_FALSE(client->writeInFlight());
  EXPECT_EQ(client->queuedRequests(), 0u);

  connect();
  peer.closeClient();
  // The client notices the close only while it is being pumped, so a Send made before that could
  // still find it connected.
  ASSERT_TRUE(pumpUntil([&] { return !client->isConnected(); }));
  ByteBuffer after = request(3016, 1, 2);
  client->Send(after, 0, 0);
  EXPECT_EQ(dropped, 2);
  EXPECT_FALSE(client->writeInFlight());
}

TEST_F(GameTcpClientTest, QueuedRequestsStartOnePerUpdateInOrder) {
  connect();
  for (std::int16_t i = 1; i <= 4; ++i) {
    ByteBuffer r = request(3016, 1, i);
    client->Send(r, 0, 0);
  }
  EXPECT_TRUE(client->writeInFlight());
  // The first of the four requests is written at once, and the other three wait.
  EXPECT_EQ(client->queuedRequests(), 3u);
  for (std::size_t left = 3; left > 0; --left) {
    client->Update();
    EXPECT_EQ(client->queuedRequests(), left - 1);
  }
  const auto frames = peer.receiveFrames(4);
  ASSERT_EQ(frames.size(), 4u);
  // Byte 3 of a payload is the low byte of the field, which holds 1 to 4 in the order of sending.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(frames[i][3], i + 1);
  // The fourth write was started by the last Update of the loop; one more finds it finished and
  // the queue empty.
  client->Update();
  EXPECT_FALSE(client->writeInFlight());
}

TEST_F(GameTcpClientTest, WatchedRequestsWaitForTheirReplyId) {
  // Request 3016 with sub id 1 now waits for reply 1090.
  access["3016_1"] = "1090";
  connect();
  ByteBuffer first = request(3016, 1, 1);
  ByteBuffer second = request(3016, 1, 2);
  ByteBuffer unnamed = request(3016, 1, 3);
  client->Send(first, 3016, 1);
  client->Send(second, 3016, 1);
  client->Send(unnamed, 0, 0);  // the same request, but its ids were not named
  // A request enters the wait list when its write starts, not when Send is called.
  EXPECT_EQ(client->GetWaitProtocals(), (std::vector<std::string>{"1090"}));  // the second waits in the queue
  client->Update();
  // The same reply id is listed once for each request, so duplicates are kept.
  EXPECT_EQ(client->GetWaitProtocals(), (std::vector<std::string>{"1090", "1090"}));
  EXPECT_EQ(shows, (std::vector<bool>{false, false}));

  ASSERT_TRUE(peer.sendRaw(LoopbackPeer::concat({replyFrame(1100), replyFrame(1090)})));
  ASSERT_TRUE(client->waitForIncoming(kWait, 2));
  client->Update();
  // Reply 1100 hides the waiting screen although no request waits for it, and leaves both 1090
  // entries in place.
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(client->GetWaitProtocals().size(), 2u);
  client->Update();
  EXPECT_EQ(hides, 2);
  // One 1090 reply removes both entries, not just the first.
  EXPECT_TRUE(client->GetWaitProtocals().empty());
}

TEST_F(GameTcpClientTest, DisConnectDropsEverythingOfTheConnection) {
  access["3016_1"] = "1090";
  connect();
  ASSERT_TRUE(peer.sendRaw(LoopbackPeer::concat({replyFrame(1100), replyFrame(1100)})));
  // The two replies must have arrived but not been dispatched when DisConnect runs; otherwise the
  // empty list below would prove nothing.
  ASSERT_TRUE(client->waitForIncoming(kWait, 2));
  ByteBuffer r = request(3016, 1, 1);
  client->Send(r, 3016, 1);
  client->Send(r, 3016, 1);
  client->DisConnect();
  client->Update();
  EXPECT_TRUE(dispatched.empty());
  EXPECT_TRUE(client->GetWaitProtocals().empty());
  EXPECT_EQ(client->queuedRequests(), 0u);
  EXPECT_FALSE(client->isConnected());
  // Asks for two frames, but only the first request was being written before the disconnect.
  EXPECT_EQ(peer.receiveFrames(2).size(), 1u);  // the queued second request never went out
  EXPECT_TRUE(peer.waitForClose());
}

TEST_F(GameTcpClientTest, TheFourBattleRequestsAreReportedAsTouches) {
  connect();
  struct Case {
    const char* name;
    std::int16_t namedMain;
    std::int32_t namedSub;
    Bytes payload;
    std::vector<std::pair<int, int>> touches;
  };
  // With ids of 0 the client reads them from the payload: 0xBE, 0x0B is 3006 and 0x0E is 14. Sub
  // id 5 is not reported even when named, and the heartbeat has no sub id byte at all.
  const std::vector<Case> cases = {
      {"named ids", 3006, 14, {0xBE, 0x0B, 0x0E}, {{3006, 14}}},
      {"ids read from the payload", 0, 0, {0xBE, 0x0B, 0x0E, 0x01}, {{3006, 14}}},
      {"another battle request", 0, 0, {0xBE, 0x0B, 0x1B}, {{3006, 27}}},
      {"not a touch request", 3006, 5, {0xBE, 0x0B, 0x05}, {}},
      {"heartbeat", 0, 0, {0xB9, 0x0B}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    touches.clear();
    ByteBuffer payload{Bytes(c.payload)};
    client->Send(payload, c.namedMain, c.namedSub);
    EXPECT_EQ(touches, c.touches);
  }
}

TEST_F(GameTcpClientTest, PrepareProbesResolvesAndRemembersTheFirstHost) {
  auto prefs = std::make_shared<plat::MemoryPrefs>();
  hooks.prefs = prefs;
  hooks.realtimeSinceStartup = [] { return 12.5f; };
  // The probe answers with an address and a type separated by "&&"; a further part, as in the
  // first answer, is ignored.
  hooks.getIPv6 = [](const std::string& address, const std::string&) {
    if (address == "v6.example") return std::string("::1&&ipv6&&extra");
    if (address == "broken.example") throw std::runtime_error("probe failed");
    return address + "&&ipv4";
  };
  makeClient();
  EXPECT_EQ(client->PreConect("127.0.0.1", "9806"), std::nullopt);
  EXPECT_EQ(log.count(LogLevel::Log, "---->>> newServerIp=127.0.0.1,port=9806,IP Type=InterNetworkTime:12.5"), 1);
  EXPECT_EQ(prefs->GetString(GameTcpClient::HOST), "127.0.0.1");
  EXPECT_EQ(client->GetIp(), "127.0.0.1");

  EXPECT_EQ(client->PreConect("v6.example", "9806"), std::nullopt);
  EXPECT_EQ(client->addressFamily(), AddressFamily::InterNetworkV6);
  EXPECT_EQ(prefs->GetString(GameTcpClient::HOST), "127.0.0.1");  // only the first is kept

  // The exception is caught and logged. The name is not a numeric address and the lookup hook
  // returns nothing, so there is no IP.
  EXPECT_EQ(client->PreConect("broken.example", "9806"), "no IP");
  EXPECT_EQ(log.count(LogLevel::Warning, "GetIPv6 error:probe failed"), 1);
  // The IPv6 family of the previous call does not carry over.
  EXPECT_EQ(client->addressFamily(), AddressFamily::InterNetwork);
  EXPECT_EQ(client->PreConect("", "9806"), "no IP");
  EXPECT_EQ(client->Connect(), "no IP");
}

TEST_F(GameTcpClientTest, ALateConnectWorkerTouchesNothing) {
  ASSERT_EQ(client->PreConect(LoopbackPeer::kHost, peer.portText()), std::nullopt);
  const auto stale = client->currentAttempt();
  // A second PreConect starts a new attempt, so the one held in stale no longer matches.
  ASSERT_EQ(client->PreConect(LoopbackPeer::kHost, peer.portText()), std::nullopt);
  EXPECT_EQ(client->Connect(stale), "connect superseded");
  EXPECT_FALSE(client->isConnected());
  // No wait is needed: a superseded attempt must return before it opens a socket.
  EXPECT_FALSE(peer.accept(milliseconds(0)));

  // The pump's way: the attempt is taken on the main thread, the connect runs on a worker.
  std::optional<std::string> result = "not run";
  const auto attempt = client->currentAttempt();
  std::thread worker([&] { result = client->Connect(attempt); });
  // The join must come before result is read, because the worker writes it.
  worker.join();
  EXPECT_EQ(result, std::nullopt);
  EXPECT_TRUE(client->isConnected());
  ASSERT_TRUE(peer.accept());

  // A drop also supersedes the attempt it ends.
  const auto dropped = client->currentAttempt();
  client->DisConnect();
  EXPECT_EQ(client->Connect(dropped), "connect superseded");
}

TEST_F(GameTcpClientTest, AWorkerThatConnectsAfterANewAttemptClosesItsOwnSocketOnly) {
  LoopbackPeer earlier;
  std::promise<void> entered;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // Atomic because the hook runs on the worker for the first attempt and on the test's thread for
  // the second.
  std::atomic<int> opens{0};
  hooks.openSocket = [&](const IpAddress& address, std::uint16_t port, const TcpSocket::Options& options) {
    // The first attempt's connect is held until the test lets it go.
    if (opens++ == 0) {
      entered.set_value();
      released.wait();
    }
    return TcpSocket::connect(address, port, options);
  };
  makeClient();
  ASSERT_EQ(client->PreConect(LoopbackPeer::kHost, earlier.portText()), std::nullopt);
  const auto first = client->currentAttempt();
  std::optional<std::string> result = "not run";
  std::jthread worker([&] { result = client->Connect(first); });
  // Sets the promise at the end of the block below, which lets the held worker go on.
  struct Release {
    std::promise<void>& promise;
    ~Release() { promise.set_value(); }
  };
  {
    Release letGo{release};  // also on a failed assertion, before the worker is joined
    // The worker must be inside the hook before the second attempt starts; otherwise the second
    // connect could be the one that is held, and block this thread.
    ASSERT_EQ(entered.get_future().wait_for(kWait), std::future_status::ready);
    connect();  // a new attempt, to the other server, made meanwhile
  }
  worker.join();

  // By now the worker has a working socket, but its attempt is no longer current, so it must not
  // replace the client's connection.
  EXPECT_EQ(result, "connect superseded");
  ASSERT_TRUE(earlier.accept());
  EXPECT_TRUE(earlier.waitForClose()) << "the late worker closes the socket it opened";
  EXPECT_TRUE(client->isConnected());
  ByteBuffer ping;
  ping.writeShort(Protocol::PING);
  client->Send(ping, 0, 0);
  EXPECT_EQ(peer.receiveFrames(1).size(), 1u) << "the new attempt's connection stays the current one";
}

TEST_F(GameTcpClientTest, ConnectFailuresAreErrorTexts) {
  // The port of a peer that has just been destroyed: nothing listens there any more, so the system
  // refuses the connection.
  std::string closedPort;
  {
    LoopbackPeer gone;
    closedPort = gone.portText();
  }
  ASSERT_EQ(client->PreConect(LoopbackPeer::kHost, closedPort), std::nullopt);
  EXPECT_EQ(client->Connect(), "Connection refused");
  EXPECT_FALSE(client->isConnected());
  ASSERT_EQ(client->PreConect(LoopbackPeer::kHost, "port"), std::nullopt);
  // The first "port" belongs to the message, the second is the text passed in. PreConect takes it
  // without complaint, and Connect reports it.
  EXPECT_EQ(client->Connect(), "invalid port port");
}

TEST_F(GameTcpClientTest, ProtocolLoggingShowsIdsOnly) {
  hooks.logProtocols = [] { return true; };
  makeClient();
  connect();
  // 0x7A7A is "zz" as text, so the last check would catch payload bytes in the log.
  ByteBuffer r = request(3016, 1, 0x7A7A);
  client->Send(r, 3016, 1);
  EXPECT_EQ(log.count(LogLevel::Log, "protocol send 3016 1"), 1);
  // An unwatched request names no ids to the connection: the log shows its own.
  ByteBuffer unwatched = request(3019, 3, 0x7A7A);
  client->Send(unwatched, 0, 0);
  EXPECT_EQ(log.count(LogLevel::Log, "protocol send 3019 3"), 1);
  EXPECT_EQ(log.count(LogLevel::Log, "protocol send 0 0"), 0);
  EXPECT_FALSE(log.contains("zz"));
}

}  // namespace
