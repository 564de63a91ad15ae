// The scripted servers that the login road's end-to-end tests run against.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "proto/versionCheck.pb.h"
#include "tests/support/FakeCertifyServer.h"
#include "tests/support/FakeGameServer.h"

namespace {

using testing_support::FakeCertifyServer;
using testing_support::FakeGameServer;
using testing_support::Frame;
using testing_support::Hostile;
using testing_support::ServerRequest;

// A blocking client socket with bounded reads.
class RawClient {
 public:
  // A fatal gtest assertion cannot be used in a constructor, so the outcome of connect is kept for
  // the test to check through connected().
  explicit RawClient(std::uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~RawClient() { ::close(fd_); }
  bool connected() const { return connected_; }

  // Puts the length header in front of the payload; sendRaw writes the bytes as given, for tests
  // that need a header of their own.
  void send(const std::vector<std::uint8_t>& payload) { sendRaw(ServerRequestFrame(payload)); }
  void sendRaw(const std::vector<std::uint8_t>& bytes) {
    // MSG_NOSIGNAL turns a write to a closed peer into a failed assertion; without it SIGPIPE
    // could end the whole test process.
    ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
  }
  // Reads until `count` bytes have come, the peer closes or the wait passes.
  std::vector<std::uint8_t> read(std::size_t count) {
    std::vector<std::uint8_t> out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (out.size() < count && std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd_, POLLIN, 0};
      // Polling in steps of 100 ms brings the loop back to its deadline check, so a silent server
      // costs about five seconds instead of blocking forever.
      if (::poll(&p, 1, 100) <= 0) continue;
      std::uint8_t chunk[4096];
      const ssize_t n = ::recv(fd_, chunk, sizeof(chunk), 0);
      // Zero means an orderly close and a negative result an error such as a reset; both count as
      // closed by the peer.
      if (n <= 0) {
        closedByPeer_ = true;
        break;
      }
      // The chunk is appended whole, so the result can be longer than count. Comparing it with the
      // exact expected bytes therefore also catches surplus bytes that arrived with them.
      out.insert(out.end(), chunk, chunk + n);
    }
    return out;
  }
  bool closedByPeer() const { return closedByPeer_; }

  // Writes the payload length low byte first into a four-byte header. Only the lower two bytes are
  // filled, so a payload must stay below 65536 bytes. A three-byte request becomes 03 00 00 00 and
  // then its bytes.
  static Frame ServerRequestFrame(const std::vector<std::uint8_t>& payload) {
    Frame out{static_cast<std::uint8_t>(payload.size()), static_cast<std::uint8_t>(payload.size() >> 8), 0, 0};
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
  bool closedByPeer_ = false;
};

// Builds the id low byte first, then the sub id: 3015 with sub id 4 gives C7 0B 04.
std::vector<std::uint8_t> request(std::int16_t mainId, std::int8_t subId) {
  const auto u = static_cast<std::uint16_t>(mainId);
  return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(subId)};
}

// TCP keeps no frame boundaries, so several replies are compared as one run of bytes, which checks
// their order as well.
std::vector<std::uint8_t> concat(const std::vector<Frame>& frames) {
  std::vector<std::uint8_t> out;
  for (const Frame& f : frames) out.insert(out.end(), f.begin(), f.end());
  return out;
}

}  // namespace

TEST(LoginRoadServers, CertifyServerAnswersTheRoadAndRecordsEveryRequest) {
  testing_support::CertifyScript script;
  script.latestVersion = "1.2.0";
  script.gameServers = {"127.0.0.1:4000", "127.0.0.1:4001"};
  FakeCertifyServer certify(script);
  { RawClient probe(certify.port()); }  // a probe connects and closes at once

  RawClient client(certify.port());
  ASSERT_TRUE(client.connected());
  client.send(request(FakeCertifyServer::kConnectPortReq, 11));
  client.send(request(FakeCertifyServer::kConnectPortReq, 17));
  client.send(request(FakeCertifyServer::kConnectPortReq, 9));
  // Three requests draw four frames, so one request is answered with two.
  const std::vector<Frame> expected = {FakeCertifyServer::versionReply(script), FakeCertifyServer::regionReply(1),
                                       FakeCertifyServer::nationReply(script), FakeCertifyServer::loginReply(script)};
  const std::vector<std::uint8_t> all = concat(expected);
  EXPECT_EQ(client.read(all.size()), all);

  // The version reply is the generated message after its 32-bit size.
  const Frame& version = expected[0];
  // The message starts at offset 10: four header bytes, two for the id and four for the size.
  ASSERT_GE(version.size(), 10u);
  EXPECT_EQ(version[4] | (version[5] << 8), FakeCertifyServer::kUpdatePackageRsp);
  Proto::CERTIFY_CLIENT_CHECK_VERSION parsed;
  ASSERT_TRUE(parsed.ParseFromArray(version.data() + 10, static_cast<int>(version.size() - 10)));
  EXPECT_EQ(parsed.latest_version(), "1.2.0");
  EXPECT_TRUE(parsed.update_url().empty());

  ASSERT_TRUE(certify.waitForLogin());
  // The probe is the first connection even though it sent nothing, which is why the client's
  // requests are recorded under connection 2.
  EXPECT_EQ(certify.connections(), 2u);
  const std::vector<ServerRequest> seen = certify.requests();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].subId, 11);
  EXPECT_EQ(seen[1].subId, 17);
  EXPECT_EQ(seen[2].subId, 9);
  EXPECT_EQ(seen[2].connection, 2u);
}

TEST(LoginRoadServers, GameServerAnswersLoginAndHeartbeatAndRecordsTheEnteredNotice) {
  FakeGameServer game;
  RawClient client(game.port());
  ASSERT_TRUE(client.connected());
  client.send({0xB8, 0x0B, 'u'});  // 3000 with a body the script does not read
  client.send(request(FakeGameServer::kSystemSetting, FakeGameServer::kClientEntered));
  client.send({0xB9, 0x0B});  // 3001
  // Three requests but two replies: the entered notice is not answered. A reply to it would land
  // between these two and break the comparison.
  const std::vector<std::uint8_t> all =
      concat({FakeGameServer::loginReply({}), FakeGameServer::reply(FakeGameServer::kPingRsp)});
  EXPECT_EQ(client.read(all.size()), all);
  // With no reply to read, the server's own record is the only sign that the notice arrived, so
  // the test waits on that.
  EXPECT_TRUE(game.waitFor(FakeGameServer::kSystemSetting, FakeGameServer::kClientEntered));
  EXPECT_EQ(game.count(FakeGameServer::kPlayerLoginReq), 1u);
}

TEST(LoginRoadServers, HostileModesMangleEveryReply) {
  const Frame honest = FakeGameServer::reply(FakeGameServer::kPingRsp, std::vector<std::uint8_t>(10, 7));
  struct Case {
    Hostile mode;
    std::size_t bytes;        // what arrives
    bool closes;              // the server closes after it
  };
  // The honest frame has 4 + 2 + 10 = 16 bytes. The first two modes keep that length and alter the
  // content; the other two stop after the header and 6 of the 12 payload bytes.
  const Case cases[] = {{Hostile::Garbage, honest.size(), false},
                        {Hostile::Oversized, honest.size(), false},
                        {Hostile::Truncated, 4 + 6, false},
                        {Hostile::CloseMidFrame, 4 + 6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    testing_support::ScriptedServer server;
    server.onFrames(3001, ServerRequest::kNoSub, {honest});
    server.setHostile(c.mode);
    RawClient client(server.port());
    client.send({0xB9, 0x0B});
    // Past the expected bytes only when the server is to close, so no case waits out the limit.
    const std::vector<std::uint8_t> got = client.read(c.closes ? honest.size() : c.bytes);
    ASSERT_EQ(got.size(), c.bytes);
    EXPECT_EQ(got[4], honest[4]);  // the reply id survives
    EXPECT_EQ(got[5], honest[5]);
    // The cut replies differ by length, the full-length ones only by their bytes.
    EXPECT_NE(got, honest);
    EXPECT_EQ(client.closedByPeer(), c.closes);
  }
}

TEST(LoginRoadServers, AnOversizedRequestClosesOnlyItsConnection) {
  FakeGameServer game;
  RawClient bad(game.port());
  // Read low byte first, this header announces 0x7FFFFFFF bytes, over two billion, with only two
  // behind it. The server has to hang up without replying.
  bad.sendRaw({0xFF, 0xFF, 0xFF, 0x7F, 0xB9, 0x0B});
  EXPECT_TRUE(bad.read(1).empty());
  EXPECT_TRUE(bad.closedByPeer());
  // A second connection to the same server still gets its ping answered, so the refusal did not
  // stop the server.
  RawClient good(game.port());
  good.send({0xB9, 0x0B});
  const Frame pong = FakeGameServer::reply(FakeGameServer::kPingRsp);
  EXPECT_EQ(good.read(pong.size()), pong);
}
