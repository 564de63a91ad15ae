/*
 * Runs one thread that accepts a connection, reads a whole request, records it, sends the reply
 * set for its path and closes. Each wait on a socket goes through waitFor, which also polls a
 * pipe; the destructor writes one byte there and nothing reads it, so every later wait ends as
 * well. Replies, recorded requests and the count of released pieces are shared with the test's
 * thread under one mutex. The reply is copied out under that lock, so none is held while bytes are
 * sent.
 */
#include "tests/support/FakeHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace testing_support {

namespace {

// A request's header is a few hundred bytes; anything longer is not from our client.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
// Compared with the announced length, so a larger request is dropped without an answer or a
// record.
constexpr std::size_t kMaxRequestBody = 16 * 1024 * 1024;

const char* reasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

std::string lowered(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The value of a header line in `head` (names compared in any case); empty when absent.
std::string headerValue(std::string_view head, std::string_view name) {
  const std::string lower = lowered(head);
  // The leading line break ties the match to the start of a line: "Length" is not found inside
  // "Content-Length", and the request line itself cannot match.
  const std::string key = "\r\n" + lowered(name) + ":";
  const std::size_t at = lower.find(key);
  if (at == std::string::npos) return {};
  std::size_t begin = at + key.size();
  // The last header line has no line break after it, because the head is cut before the blank
  // line. `end` is then npos and substr takes the rest of the text.
  const std::size_t end = head.find("\r\n", begin);
  while (begin < end && head[begin] == ' ') ++begin;
  return std::string(head.substr(begin, end - begin));
}

}  // namespace

FakeHttpServer::FakeHttpServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The address leaves the port at 0, so bind picks a free one and getsockname reads it back into
  // `address`.
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      ::pipe2(wake_, O_CLOEXEC) != 0) {
    // The destructor does not run when the constructor throws, so the socket is closed here.
    if (listener_ >= 0) ::close(listener_);
    throw std::runtime_error("the test HTTP server cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  // Started last, because the thread uses the listener and the pipe at once.
  thread_ = std::thread([this] { run(); });
}

FakeHttpServer::~FakeHttpServer() {
  {
    // The server thread can be blocked in takePiece or in poll, so both are woken before the join.
    // Setting the flag under the lock keeps takePiece from missing it between its test and its
    // sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  pieceReleased_.notify_all();
  const char stop = 1;
  [[maybe_unused]] const ssize_t n = ::write(wake_[1], &stop, 1);
  thread_.join();
  ::close(listener_);
  ::close(wake_[0]);
  ::close(wake_[1]);
}

void FakeHttpServer::serve(std::string path, Reply reply) {
  std::lock_guard lock(mutex_);
  replies_.insert_or_assign(std::move(path), std::move(reply));
}

void FakeHttpServer::releasePieces(std::size_t count) {
  {
    std::lock_guard lock(mutex_);
    released_ += count;
  }
  pieceReleased_.notify_all();
}

// Releases are counted, not tied to a reply: releasePieces(3) before the request arrives lets its
// first three pieces go without a wait, and unused ones stay for the next paced reply. Stopping
// wins over pieces still released.
bool FakeHttpServer::takePiece() {
  std::unique_lock lock(mutex_);
  pieceReleased_.wait(lock, [this] { return stopping_ || released_ > 0; });
  if (stopping_) return false;
  --released_;
  return true;
}

std::string FakeHttpServer::url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<FakeHttpServer::Request> FakeHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Waits until `fd` is ready for `events`; false once the server is stopping.
bool FakeHttpServer::waitFor(int fd, short events) {
  for (;;) {
    pollfd fds[2] = {{wake_[0], POLLIN, 0}, {fd, events, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (fds[0].revents != 0) return false;
    // Errors and hang-ups count as ready too; the accept, send or recv that follows then reports
    // them.
    if (fds[1].revents != 0) return true;
  }
}

void FakeHttpServer::run() {
  while (waitFor(listener_, POLLIN)) {
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    handle(connection);
    ::close(connection);
  }
}

void FakeHttpServer::handle(int connection) {
  auto sendAll = [&](std::string_view bytes) {
    while (!bytes.empty() && waitFor(connection, POLLOUT)) {
      // send may take only part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL
      // turns a client that has gone into an error result instead of a SIGPIPE that would end the
      // test process.
      const ssize_t n = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return bytes.empty();
  };
  std::string data;
  auto readMore = [&] {
    char buffer[16 * 1024];
    if (!waitFor(connection, POLLIN)) return false;
    const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    data.append(buffer, static_cast<std::size_t>(n));
    return true;
  };

  std::size_t headEnd = std::string::npos;
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
    // The size is tested before each read, so the data can pass the limit by at most one 16 KB
    // read.
    if (data.size() > kMaxHeaderBytes || !readMore()) return;
  }
  const std::string head = data.substr(0, headEnd);
  Request request;
  const std::size_t methodEnd = head.find(' ');
  // Without a first space, npos + 1 wraps to 0 and the search is still valid, so both results can
  // be tested together. "GET /a?x=1 HTTP/1.1" gives the method "GET" and the target "/a?x=1".
  const std::size_t targetEnd = head.find(' ', methodEnd + 1);
  if (methodEnd == std::string::npos || targetEnd == std::string::npos) return;
  request.method = head.substr(0, methodEnd);
  request.target = head.substr(methodEnd + 1, targetEnd - methodEnd - 1);

  const std::string lengthText = headerValue(head, "Content-Length");
  std::size_t bodyLength = 0;
  if (!lengthText.empty()) {
    // The whole value must be a number that fits: "12x" stops before its end and an overflow sets
    // `failure`, and both drop the connection unanswered.
    const auto [end, failure] = std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), bodyLength);
    if (failure != std::errc() || end != lengthText.data() + lengthText.size()) return;
  }
  if (bodyLength > kMaxRequestBody) return;
  // A client that sends this header may hold its body back until it gets the interim answer, which
  // would stall the read below.
  if (lowered(headerValue(head, "Expect")) == "100-continue" && !sendAll("HTTP/1.1 100 Continue\r\n\r\n")) return;
  // The 4 is the blank line's "\r\n\r\n". With headEnd 100 and a body of 30 bytes, reading goes on
  // until `data` holds 134; part of the body may have come with the header.
  while (data.size() - (headEnd + 4) < bodyLength) {
    if (!readMore()) return;
  }
  request.body = data.substr(headEnd + 4, bodyLength);

  Reply reply{404, "not found"};
  {
    std::lock_guard lock(mutex_);
    // Without a '?' find gives npos and the whole target is the path; "/a?x=1" is looked up as
    // "/a".
    const std::string path = request.target.substr(0, request.target.find('?'));
    if (auto found = replies_.find(path); found != replies_.end()) reply = found->second;
    // Recorded before the answer goes out, so a test that has the answer also finds the request in
    // requests().
    requests_.push_back(std::move(request));
  }
  const std::string header = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) +
                             "\r\nContent-Type: " + reply.contentType +
                             "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
  if (!sendAll(header)) return;
  std::string_view body = std::string_view(reply.body).substr(0, std::min(reply.truncateAt, reply.body.size()));
  if (reply.pieceBytes == 0) {
    sendAll(body);
    return;
  }
  // The last, shorter piece needs a release as well: 10 bytes with pieceBytes 4 go out as 4, 4 and
  // 2, for three releases.
  while (!body.empty() && takePiece()) {
    const std::string_view piece = body.substr(0, reply.pieceBytes);
    if (!sendAll(piece)) return;
    body.remove_prefix(piece.size());
  }
}

}  // namespace testing_support
