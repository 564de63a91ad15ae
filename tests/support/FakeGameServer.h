#pragma once
// Stand-in servers on 127.0.0.1 that answer the client by a script, each on a
// thread of its own so that the client's frames can run on the test thread.
// `ScriptedServer` holds the shared machinery (listening, framing, the
// script, the record of requests, the hostile modes); `FakeGameServer`
// scripts the game server's side of the login road.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/SnapshotWriter.h"

namespace testing_support {

using Frame = std::vector<std::uint8_t>;

// One request as the server read it.
struct ServerRequest {
  static constexpr std::int32_t kNoSub = -1;
  std::int16_t mainId = 0;
  std::int32_t subId = kNoSub;  // kNoSub for requests whose main id carries none
  std::vector<std::uint8_t> payload;  // the whole payload, ids included
  std::size_t connection = 0;         // 1 for the first accepted connection
};

// What the server does to each scripted reply.
enum class Hostile {
  None,
  Garbage,        // the reply id kept, its body replaced by junk of the same length
  Oversized,      // a frame header claiming far more than any client accepts
  Truncated,      // a whole frame holding only the first half of the reply
  CloseMidFrame,  // the reply's header and half its payload, then the connection closed
};
// "garbage", "oversized", "truncated", "close" or "none"; false for any other text.
bool parseHostile(const std::string& text, Hostile& mode);

class ScriptedServer {
 public:
  static constexpr const char* kHost = "127.0.0.1";
  static constexpr std::chrono::milliseconds kWait{5000};
  // A request longer than this is refused and its connection closed.
  static constexpr std::uint32_t kMaxRequestBytes = 1024 * 1024;
  // At most this many requests are kept in the record (the oldest go first).
  static constexpr std::size_t kMaxRecorded = 4096;

  using Reply = std::function<std::vector<Frame>(const ServerRequest&)>;

  // Listens on the given port (0: an ephemeral one); throws when it cannot.
  explicit ScriptedServer(std::uint16_t port = 0);
  virtual ~ScriptedServer();
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  std::uint16_t port() const { return port_; }
  // "127.0.0.1:PORT".
  std::string address() const;

  // Answers the request by `reply` (it runs on the server's thread). A sub id
  // makes the server read the byte after the main id as the sub id of every
  // request with that main id. A later script for the same ids replaces it.
  void on(std::int16_t mainId, std::int32_t subId, Reply reply);
  // The same frames for every such request.
  void onFrames(std::int16_t mainId, std::int32_t subId, std::vector<Frame> frames);
  // Sends to every open connection now.
  void push(const std::vector<Frame>& frames);
  void setHostile(Hostile mode);

  // Thread-safe views of what arrived.
  std::vector<ServerRequest> requests() const;
  std::size_t count(std::int16_t mainId, std::int32_t subId = ServerRequest::kNoSub) const;
  // Waits until `count` requests with these ids have arrived; false when the limit passes.
  bool waitFor(std::int16_t mainId, std::int32_t subId = ServerRequest::kNoSub, std::size_t count = 1,
               std::chrono::milliseconds limit = kWait) const;
  // Connections accepted so far, probes that closed at once included.
  std::size_t connections() const { return accepted_.load(); }
  // Frames written to clients so far (after the hostile mode's changes).
  std::size_t framesSent() const { return framesSent_.load(); }
  // Waits until every byte that clients have sent has been read and answered
  // and no connection waits to be accepted; false when the limit passes.
  bool waitIdle(std::chrono::milliseconds limit = kWait) const;
  // Waits until at least `requests` whole requests have been read, then as waitIdle: a
  // request the client has written can still be on its way through the loopback when
  // waitIdle looks, most often on a loaded machine.
  bool waitIdle(std::size_t requests, std::chrono::milliseconds limit = kWait) const;
  // Whole requests read from clients so far.
  std::size_t requestsRead() const { return requestsRead_.load(); }

  // The reply frame: 32-bit length, 16-bit id, body.
  static Frame reply(std::int16_t id, std::span<const std::uint8_t> body = {});
  // A reply whose body is the 32-bit size and the encoding of the generated
  // message `fullName` ("Proto.X" or "X"), filled from protobuf text form.
  // Throws when no linked schema defines it or the text does not parse.
  static Frame protoReply(std::int16_t id, const std::string& fullName, const std::string& text);

 protected:
  // Stops the thread; derived classes call it first in their destructor so
  // that no script runs on a half-destroyed object.
  void stop();

 private:
  struct Connection;
  void serve();
  void accept();
  // Reads what is there; false when the connection is to be closed.
  bool readFrom(Connection& connection);
  bool handle(Connection& connection, std::vector<std::uint8_t> payload);
  bool send(Connection& connection, const std::vector<Frame>& frames);
  std::vector<Frame> disguise(const std::vector<Frame>& frames, bool& closeAfter) const;

  int listener_ = -1;
  int wake_[2] = {-1, -1};
  std::uint16_t port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<std::size_t> accepted_{0};
  std::atomic<std::size_t> framesSent_{0};
  std::atomic<std::size_t> requestsRead_{0};

  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  std::map<std::pair<std::int16_t, std::int32_t>, Reply> script_;
  std::set<std::int16_t> subMains_;
  std::vector<ServerRequest> record_;
  std::vector<std::vector<Frame>> pushes_;
  Hostile hostile_ = Hostile::None;
  // Changed by the server thread under mutex_, so waitIdle sees each socket
  // either holding unread bytes or being handled.
  std::vector<std::unique_ptr<Connection>> connections_;
  bool busy_ = false;
};

// The game server of the login road: 3000 answered by 1001 with a player
// snapshot, the heartbeat 3001 by 1100, and 3015 (the client's "entered"
// 3015/4 among them) recorded without an answer.
class FakeGameServer : public ScriptedServer {
 public:
  static constexpr std::int16_t kPlayerLoginReq = 3000;
  static constexpr std::int16_t kPing = 3001;
  static constexpr std::int16_t kSystemSetting = 3015;
  static constexpr std::int32_t kClientEntered = 4;
  static constexpr std::int16_t kPlayerLoginRsp = 1001;
  static constexpr std::int16_t kPingRsp = 1100;

  explicit FakeGameServer(SnapshotValues snapshot = {}, std::uint16_t port = 0);
  ~FakeGameServer() override;

  // The 1001 reply: success and the snapshot.
  static Frame loginReply(const SnapshotValues& snapshot);
};

}  // namespace testing_support
