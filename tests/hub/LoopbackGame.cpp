#include "tests/hub/LoopbackGame.h"

#include <span>
#include <string>

#include "net/ByteBuffer.h"
#include "net/wiring/GameConnection.h"
#include "player/GameRequests.h"

namespace hub_testing {
namespace {
// A request's ids as its payload opens: main id (16 bits, little end first), then sub id.
std::pair<std::int16_t, std::int32_t> requestIds(const Corvane::Net::ByteBuffer& payload) {
  const std::span<const std::uint8_t> bytes = payload.buffer();
  if (payload.length() < 3) return {0, 0};
  // Bytes 0x7C, 0x15 join to 0x157C, which is 5500; the sub id is the single byte after them.
  const auto mainId = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
  return {mainId, bytes[2]};
}
}  // namespace

LoopbackGame::LoopbackGame(testing_support::FakeGameServer& server) : server_(server) {
  Corvane::Net::NetWiring wiring;
  wiring.tables = [] { return std::shared_ptr<const SampleFactory>(); };
  Corvane::Net::wireConnection(*connection, wiring);
  // Both calls give a false value on success, so a failed PreConect skips Connect and leaves
  // connected false.
  connected = !connection->PreConect(testing_support::ScriptedServer::kHost, std::to_string(server_.port())) &&
              !connection->Connect();
  // Held weakly, so the installed sender doesn't keep the connection alive.
  std::weak_ptr<Corvane::Net::GameTcpClient> weak = connection;
  SetGameRequestSender([this, weak](Corvane::Net::ByteBuffer& payload, std::int16_t mainId, std::int32_t subId) {
    handed_.push_back(requestIds(payload));
    if (auto live = weak.lock()) live->Send(payload, mainId, subId);
  });
}

LoopbackGame::~LoopbackGame() {
  // The sender captures this, so it must go before handed_ does.
  SetGameRequestSender({});
  connection->DisConnect();
}

bool LoopbackGame::arrived(std::int16_t mainId, std::int32_t subId, std::size_t count) {
  for (int i = 0; i < 100; ++i) {
    connection->Update();
    if (server_.waitFor(mainId, subId, count, std::chrono::milliseconds(50))) return server_.waitIdle();
  }
  return false;
}

std::size_t LoopbackGame::handedCount(std::int16_t mainId, std::int32_t subId) const {
  std::size_t count = 0;
  for (const auto& ids : handed_) count += ids == std::pair(mainId, subId) ? 1 : 0;
  return count;
}

std::size_t LoopbackGame::sentCount(std::int16_t mainId, std::int32_t subId) const {
  return server_.count(mainId, subId);
}

std::vector<std::uint8_t> LoopbackGame::lastBody(std::int16_t mainId, std::int32_t subId) const {
  std::vector<std::uint8_t> body;
  for (const testing_support::ServerRequest& r : server_.requests()) {
    // Later matches overwrite earlier ones, so the last request's body remains.
    if (r.mainId == mainId && r.subId == subId) body.assign(r.payload.begin() + 3, r.payload.end());
  }
  return body;
}

}  // namespace hub_testing
