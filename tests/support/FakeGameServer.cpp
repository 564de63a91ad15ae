/*
 * Runs a scripted TCP server on one background thread. Its poll loop accepts connections, cuts the
 * byte stream into length-prefixed frames, records each request and answers it with the reply
 * registered for its ids. Test threads register replies, queue pushes and wait on the record;
 * mutex_ guards what they share with the loop, and a pipe wakes the loop for pushes and shutdown.
 * Outgoing frames pass through disguise(), which damages them when a hostile mode is set.
 * FakeGameServer adds the login and ping replies.
 */
#include "tests/support/FakeGameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace testing_support {
namespace {

constexpr std::size_t kHeaderBytes = 4;
// Claimed by an oversized frame: far above any client's frame limit.
constexpr std::uint32_t kOversizedLength = 0x7FFFFFF0u;

// Lengths go out lowest byte first whatever the host's byte order: 258 becomes 02 01 00 00.
void putLength(std::uint8_t* to, std::uint32_t n) {
  to[0] = static_cast<std::uint8_t>(n);
  to[1] = static_cast<std::uint8_t>(n >> 8);
  to[2] = static_cast<std::uint8_t>(n >> 16);
  to[3] = static_cast<std::uint8_t>(n >> 24);
}

std::uint32_t getLength(const std::uint8_t* from) {
  // The top byte is cast before the shift because it would otherwise be shifted into the sign bit
  // of an int.
  return from[0] | (from[1] << 8) | (from[2] << 16) | (static_cast<std::uint32_t>(from[3]) << 24);
}

// The claimed length is separate from the payload so that a hostile frame can announce more bytes
// than it carries.
Frame withHeader(std::span<const std::uint8_t> payload, std::uint32_t claimed) {
  Frame out(kHeaderBytes);
  putLength(out.data(), claimed);
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

// send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a closed
// peer into an error return, where a SIGPIPE would end the whole test process.
bool sendAll(int fd, const Frame& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// Matches the whole text, case included; on an unknown name mode keeps its value.
bool parseHostile(const std::string& text, Hostile& mode) {
  static const std::pair<const char*, Hostile> kNames[] = {{"none", Hostile::None},
                                                           {"garbage", Hostile::Garbage},
                                                           {"oversized", Hostile::Oversized},
                                                           {"truncated", Hostile::Truncated},
                                                           {"close", Hostile::CloseMidFrame}};
  for (const auto& [name, value] : kNames) {
    if (text == name) {
      mode = value;
      return true;
    }
  }
  return false;
}

// Owns its socket and closes it when destroyed. The server holds connections by unique_ptr, so
// their addresses stay fixed while the vector grows or shrinks.
struct ScriptedServer::Connection {
  int fd = -1;
  std::size_t id = 0;
  std::vector<std::uint8_t> pending;  // bytes of frames not yet complete
  ~Connection() {
    if (fd >= 0) ::close(fd);
  }
};

ScriptedServer::ScriptedServer(std::uint16_t port) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) throw std::runtime_error("fake server: no socket");
  // Lets a fixed port be bound again while old connections on it are still in TIME_WAIT.
  const int on = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  ::inet_pton(AF_INET, kHost, &address.sin_addr);
  // Both pipe ends are non-blocking: the loop can drain it until it is empty, and a writer cannot
  // hang on a full pipe. On failure the listener is closed by hand, since a constructor that
  // throws gets no destructor call.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listener_, 16) != 0 || ::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
    ::close(listener_);
    throw std::runtime_error("fake server: cannot listen on 127.0.0.1:" + std::to_string(port));
  }
  // With port 0 the system picks a free port, so the real number has to be read back.
  socklen_t length = sizeof(address);
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  // Started last, because the loop uses the listener and the pipe at once.
  thread_ = std::thread([this] { serve(); });
}

// The thread must be joined first; it works on the connections and descriptors released below.
ScriptedServer::~ScriptedServer() {
  stop();
  connections_.clear();
  for (int fd : {listener_, wake_[0], wake_[1]}) {
    if (fd >= 0) ::close(fd);
  }
}

// A second call finds the thread no longer joinable and returns, so derived destructors and this
// class can both call it. The flag is set before the byte is written, so the woken loop sees it.
void ScriptedServer::stop() {
  if (!thread_.joinable()) return;
  stopping_ = true;
  const std::uint8_t byte = 0;
  [[maybe_unused]] const ssize_t n = ::write(wake_[1], &byte, 1);
  thread_.join();
}

std::string ScriptedServer::address() const { return std::string(kHost) + ":" + std::to_string(port_); }

// Registering any sub id makes handle() read the third payload byte of that main id as its sub id
// from then on. A second registration for the same pair replaces the first.
void ScriptedServer::on(std::int16_t mainId, std::int32_t subId, Reply reply) {
  std::lock_guard lock(mutex_);
  if (subId != ServerRequest::kNoSub) subMains_.insert(mainId);
  script_[{mainId, subId}] = std::move(reply);
}

void ScriptedServer::onFrames(std::int16_t mainId, std::int32_t subId, std::vector<Frame> frames) {
  on(mainId, subId, [frames = std::move(frames)](const ServerRequest&) { return frames; });
}

// Only queues the frames; the serving thread sends them to the connections it holds at that
// moment. With no connection they are dropped, so wait for the client to connect first.
void ScriptedServer::push(const std::vector<Frame>& frames) {
  {
    std::lock_guard lock(mutex_);
    pushes_.push_back(frames);
  }
  const std::uint8_t byte = 0;
  [[maybe_unused]] const ssize_t n = ::write(wake_[1], &byte, 1);
}

void ScriptedServer::setHostile(Hostile mode) {
  std::lock_guard lock(mutex_);
  hostile_ = mode;
}

std::vector<ServerRequest> ScriptedServer::requests() const {
  std::lock_guard lock(mutex_);
  return record_;
}

std::size_t ScriptedServer::count(std::int16_t mainId, std::int32_t subId) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(record_.begin(), record_.end(), [&](const ServerRequest& r) {
    return r.mainId == mainId && (subId == ServerRequest::kNoSub || r.subId == subId);
  }));
}

// Wanted is a total over the whole record, not a number of new requests. To wait for one more,
// pass the current count plus one.
bool ScriptedServer::waitFor(std::int16_t mainId, std::int32_t subId, std::size_t wanted,
                             std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return arrived_.wait_for(lock, limit, [&] {
    const auto n = std::count_if(record_.begin(), record_.end(), [&](const ServerRequest& r) {
      return r.mainId == mainId && (subId == ServerRequest::kNoSub || r.subId == subId);
    });
    return static_cast<std::size_t>(n) >= wanted;
  });
}

// The length covers the id and the body but not the header itself. Id 1026 is 0x0402, so with an
// empty body the frame is 02 00 00 00 02 04.
Frame ScriptedServer::reply(std::int16_t id, std::span<const std::uint8_t> body) {
  const auto u = static_cast<std::uint16_t>(id);
  std::vector<std::uint8_t> payload{static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8)};
  payload.insert(payload.end(), body.begin(), body.end());
  return withHeader(payload, static_cast<std::uint32_t>(payload.size()));
}

// Needs the message type linked into the program, and throws if it is unknown or the text does not
// parse. The encoded message gets its own length in front, inside the frame: 10 encoded bytes make
// a body of 14, a payload of 16 and a frame of 20.
Frame ScriptedServer::protoReply(std::int16_t id, const std::string& fullName, const std::string& text) {
  const std::string name = fullName.rfind("Proto.", 0) == 0 ? fullName : "Proto." + fullName;
  const auto* descriptor = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(name);
  if (descriptor == nullptr) throw std::runtime_error("fake server: no generated message " + name);
  std::unique_ptr<google::protobuf::Message> message(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
  if (!google::protobuf::TextFormat::ParseFromString(text, message.get())) {
    throw std::runtime_error("fake server: " + name + " does not parse \"" + text + "\"");
  }
  const std::string encoded = message->SerializeAsString();
  std::vector<std::uint8_t> body(kHeaderBytes);
  putLength(body.data(), static_cast<std::uint32_t>(encoded.size()));
  body.insert(body.end(), encoded.begin(), encoded.end());
  return reply(id, body);
}

void ScriptedServer::serve() {
  while (!stopping_) {
    // Rebuilt every round with the pipe and the listener in the first two slots, so connection i
    // is at slot i + 2. Only this thread changes connections_ while it runs, which is why it may
    // read the vector without the lock; its changes take the lock for waitIdle().
    std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    {
      std::lock_guard lock(mutex_);
      for (const auto& c : connections_) fds.push_back({c->fd, POLLIN, 0});
    }
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    {
      std::lock_guard lock(mutex_);
      // Set before any work is taken, so waitIdle() does not report idle while pushes are swapped
      // out or bytes are read but not yet handled.
      busy_ = true;
    }
    if (fds[0].revents != 0) {
      std::uint8_t drain[64];
      while (::read(wake_[0], drain, sizeof(drain)) > 0) {
      }
      std::vector<std::vector<Frame>> pushes;
      {
        std::lock_guard lock(mutex_);
        // Taken out under the lock and sent without it, because send() locks the same mutex
        // through disguise().
        pushes.swap(pushes_);
      }
      for (const auto& frames : pushes) {
        for (auto& c : connections_) send(*c, frames);
      }
    }
    if (stopping_) return;
    if (fds[1].revents & POLLIN) accept();
    // Connections accepted just now are polled from the next round on.
    std::vector<Connection*> closing;
    for (std::size_t i = 2; i < fds.size(); ++i) {
      // Errors and hang-ups count too; the read that follows finds out what happened.
      if (fds[i].revents == 0) continue;
      Connection& c = *connections_[i - 2];
      // Removal waits until the loop is over, since erasing here would shift the indexes that
      // match the poll slots.
      if (!readFrom(c)) closing.push_back(&c);
    }
    {
      std::lock_guard lock(mutex_);
      std::erase_if(connections_, [&](const std::unique_ptr<Connection>& c) {
        return std::find(closing.begin(), closing.end(), c.get()) != closing.end();
      });
      busy_ = false;
    }
    arrived_.notify_all();
  }
}

bool ScriptedServer::waitIdle(std::chrono::milliseconds limit) const { return waitIdle(0, limit); }

// Idle means nothing queued, in work, waiting to be accepted or unread in a socket, and at least
// this many requests read since the start. The last condition covers a request the client has yet
// to send, when everything else already looks quiet.
bool ScriptedServer::waitIdle(std::size_t requests, std::chrono::milliseconds limit) const {
  const auto idle = [this, requests] {
    if (busy_ || !pushes_.empty()) return false;  // a push not yet sent is work to come
    if (requestsRead_.load() < requests) return false;
    pollfd pending{listener_, POLLIN, 0};
    if (::poll(&pending, 1, 0) > 0) return false;
    for (const auto& c : connections_) {
      int unread = 0;
      if (::ioctl(c->fd, FIONREAD, &unread) == 0 && unread > 0) return false;
    }
    return true;
  };
  std::unique_lock lock(mutex_);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!idle()) {
    // Bytes can arrive without the server waking this wait, so it looks again every millisecond.
    if (arrived_.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(1))) ==
            std::cv_status::timeout &&
        std::chrono::steady_clock::now() >= deadline) {
      return idle();
    }
  }
  return true;
}

void ScriptedServer::accept() {
  const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return;
  // Sends small frames at once, without waiting to merge them with later ones.
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
  auto c = std::make_unique<Connection>();
  c->fd = fd;
  c->id = ++accepted_;
  std::lock_guard lock(mutex_);
  connections_.push_back(std::move(c));
}

// Reads once per round, at most 16 KiB; poll reports any rest again. False tells the loop to drop
// the connection.
bool ScriptedServer::readFrom(Connection& c) {
  std::uint8_t chunk[16 * 1024];
  const ssize_t n = ::recv(c.fd, chunk, sizeof(chunk), MSG_DONTWAIT);
  if (n < 0) return errno == EAGAIN || errno == EINTR;
  if (n == 0) return false;  // closed, a probe's connect-and-close among them
  c.pending.insert(c.pending.end(), chunk, chunk + n);
  std::size_t at = 0;
  bool open = true;
  // One read may hold several frames or part of one. With 10 bytes pending and a first length of
  // 2, six bytes are consumed and the other four stay as the next header.
  while (open && c.pending.size() - at >= kHeaderBytes) {
    const std::uint32_t length = getLength(c.pending.data() + at);
    // Checked before the body has arrived, so a huge claimed length is refused and not buffered
    // for.
    if (length > kMaxRequestBytes) {
      std::fprintf(stderr, "fake server: refused a request of %u bytes\n", length);
      return false;
    }
    if (c.pending.size() - at - kHeaderBytes < length) break;
    const auto begin = c.pending.begin() + static_cast<std::ptrdiff_t>(at + kHeaderBytes);
    std::vector<std::uint8_t> payload(begin, begin + length);
    at += kHeaderBytes + length;
    ++requestsRead_;
    open = handle(c, std::move(payload));
  }
  c.pending.erase(c.pending.begin(), c.pending.begin() + static_cast<std::ptrdiff_t>(at));
  return open;
}

bool ScriptedServer::handle(Connection& c, std::vector<std::uint8_t> payload) {
  // Too short to hold an id: ignored and not recorded, though already counted in requestsRead_.
  if (payload.size() < 2) return true;
  ServerRequest request;
  request.mainId = static_cast<std::int16_t>(payload[0] | (payload[1] << 8));
  request.connection = c.id;
  Reply reply;
  {
    std::lock_guard lock(mutex_);
    if (subMains_.count(request.mainId) && payload.size() >= 3) {
      request.subId = static_cast<std::int8_t>(payload[2]);
    }
    auto found = script_.find({request.mainId, request.subId});
    // An exact pair wins; otherwise the reply registered for the main id without a sub id applies.
    if (found == script_.end()) found = script_.find({request.mainId, ServerRequest::kNoSub});
    // Copied so that it can run after the lock is released; a reply may then call the server's own
    // locking methods, and on() may replace it meanwhile.
    if (found != script_.end()) reply = found->second;
    request.payload = std::move(payload);
    // The oldest request goes first once the record is full, so count() and waitFor() see only
    // those still kept.
    if (record_.size() >= kMaxRecorded) record_.erase(record_.begin());
    record_.push_back(request);
  }
  // Waiters wake before the reply is sent. A test that needs the reply to have gone out should use
  // waitIdle().
  arrived_.notify_all();
  if (!reply) return true;
  std::vector<Frame> frames;
  // An exception leaving the thread would end the process, so a failing script only costs its
  // reply.
  try {
    frames = reply(request);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fake server: the script for %d failed: %s\n", request.mainId, e.what());
    return true;
  }
  return send(c, frames);
}

bool ScriptedServer::send(Connection& c, const std::vector<Frame>& frames) {
  bool closeAfter = false;
  for (const Frame& frame : disguise(frames, closeAfter)) {
    if (!sendAll(c.fd, frame)) return false;
    ++framesSent_;
  }
  return !closeAfter;
}

std::vector<Frame> ScriptedServer::disguise(const std::vector<Frame>& frames, bool& closeAfter) const {
  Hostile mode;
  {
    std::lock_guard lock(mutex_);
    mode = hostile_;
  }
  if (mode == Hostile::None) return frames;
  std::vector<Frame> out;
  // The same start value on each call makes the garbage repeatable for the same frames.
  std::uint32_t junk = 0x9E3779B9u;
  for (const Frame& frame : frames) {
    if (frame.size() < kHeaderBytes + 2) continue;
    const std::span<const std::uint8_t> payload(frame.data() + kHeaderBytes, frame.size() - kHeaderBytes);
    switch (mode) {
      case Hostile::Garbage: {
        // Keeps the id and the length so that the client routes the frame and fails only on its
        // content: a payload of 10 becomes 2 id bytes and 8 junk bytes. An empty body gets 16 junk
        // bytes.
        Frame bad(payload.begin(), payload.begin() + 2);
        const std::size_t bodyBytes = payload.size() > 2 ? payload.size() - 2 : 16;
        for (std::size_t i = 0; i < bodyBytes; ++i) {
          junk = junk * 1664525u + 1013904223u;
          bad.push_back(static_cast<std::uint8_t>(junk >> 24));
        }
        out.push_back(withHeader(bad, static_cast<std::uint32_t>(bad.size())));
        break;
      }
      case Hostile::Oversized:
        // Nothing can follow this frame, as the client would count later bytes as part of its
        // body.
        out.push_back(withHeader(payload, kOversizedLength));
        return out;
      case Hostile::Truncated: {
        // The header states the shortened size, so the frame is complete but its message is cut: a
        // payload of 10 is sent as 5 with length 5. At least the id is kept.
        const auto half = payload.first(std::max<std::size_t>(2, payload.size() / 2));
        out.push_back(withHeader(half, static_cast<std::uint32_t>(half.size())));
        break;
      }
      case Hostile::CloseMidFrame:
        // Here the header keeps the full size: it says 10 and only 5 bytes follow. For a reply,
        // closeAfter then makes send() return false, and the loop closes the connection.
        out.push_back(withHeader(payload.first(payload.size() / 2), static_cast<std::uint32_t>(payload.size())));
        closeAfter = true;
        return out;
      case Hostile::None:
        break;
    }
  }
  return out;
}

FakeGameServer::FakeGameServer(SnapshotValues snapshot, std::uint16_t port) : ScriptedServer(port) {
  onFrames(kPlayerLoginReq, ServerRequest::kNoSub, {loginReply(snapshot)});
  onFrames(kPing, ServerRequest::kNoSub, {reply(kPingRsp)});
  // An empty reply leaves the request unanswered but recorded. Registering it also makes the sub
  // id of this main id readable, so it can be counted separately.
  on(kSystemSetting, kClientEntered, nullptr);
}

// Ends the thread before the derived part of the object is gone.
FakeGameServer::~FakeGameServer() { stop(); }

Frame FakeGameServer::loginReply(const SnapshotValues& snapshot) {
  Bytes body;
  body.b(true).append(writeSnapshot(snapshot));
  return reply(kPlayerLoginRsp, body.data());
}

}  // namespace testing_support
