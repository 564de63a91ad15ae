/*
 * Runs the curl client against servers on the loopback address and checks what a request reports:
 * status, body, error text and progress. LoopbackHttpServer works on its own thread, records each
 * complete request as raw bytes and sends back what its handler, here route(), returns for the
 * path. FakeHttpServer serves the progress test, since it can hold back parts of a body. Requests
 * finish in the background, so tests wait with a time bound before reading results, except where a
 * request must already be done. The server's pipe lets its destructor wake the thread from any
 * wait.
 */
#include "platform/web/CurlHttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/FakeHttpServer.h"

namespace {

using plat::web::CurlHttpClient;
using plat::web::FormField;
using plat::web::HttpRequest;
using plat::web::HttpSettings;

// A one-connection-at-a-time HTTP server on 127.0.0.1 that answers each
// request with the raw bytes its handler returns; an empty answer keeps the
// connection open unanswered until the server stops.
class LoopbackHttpServer {
 public:
  using Handler = std::function<std::string(const std::string& path)>;

  explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one. getsockname then writes it into the
    // same structure, from where port_ is read.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || ::pipe(stopPipe_) != 0) {
      // A constructor cannot use the ASSERT macros, so the failure is recorded and the thread
      // simply not started; the destructor checks for that before it joins.
      ADD_FAILURE() << "loopback server could not start";
      return;
    }
    port_ = ntohs(address.sin_port);
    // Started last, because serve() at once uses the listener and the pipe that were set up above.
    thread_ = std::thread([this] { serve(); });
  }

  ~LoopbackHttpServer() {
    if (thread_.joinable()) {
      // The byte is never read, so the pipe stays readable and every later wait ends too, not just
      // the current one. The join must come before the descriptors are closed, as the thread still
      // uses them until then.
      [[maybe_unused]] auto written = ::write(stopPipe_[1], "x", 1);
      thread_.join();
    }
    ::close(listener_);
    ::close(stopPipe_[0]);
    ::close(stopPipe_[1]);
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Returns a copy made under the lock, since the server thread may be adding a request at the
  // same moment.
  std::vector<std::string> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  static constexpr std::size_t kMaxRequestBytes = 1 << 20;
  static constexpr int kMaxConnections = 32;

  // Waits for fd to be readable; false once the server is told to stop.
  bool waitReadable(int fd) const {
    // Watches the pipe beside fd with no time limit. If both are readable the stop wins and the
    // result is false; a failed poll counts as a stop as well.
    pollfd fds[2] = {{fd, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) <= 0) return false;
    return (fds[1].revents & POLLIN) == 0;
  }

  void serve() {
    for (int served = 0; served < kMaxConnections; ++served) {
      if (!waitReadable(listener_)) return;
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) return;
      const bool keepServing = answer(connection);
      ::close(connection);
      if (!keepServing) return;
    }
  }

  // Reads one request, records it and sends the reply. False means that the server should stop,
  // true that it may take the next connection, even if this client hung up early.
  bool answer(int connection) {
    std::string request;
    char chunk[4096];
    std::size_t headerEnd = std::string::npos;
    std::size_t wanted = 0;
    while (request.size() < kMaxRequestBytes) {
      // The end of the headers is searched for until found, and then the full length is worked out
      // once. With the blank line at 80 and a Content-Length of 20, wanted is 80 + 4 + 20 = 104
      // bytes.
      if (headerEnd == std::string::npos && (headerEnd = request.find("\r\n\r\n")) != std::string::npos) {
        const auto at = request.find("Content-Length: ");
        // A missing header gives npos, which is not below headerEnd, and neither is a match inside
        // the body, so both count as no body. The 16 skips the header's name, colon and space.
        const std::size_t bodyLength = at < headerEnd ? std::stoul(request.substr(at + 16)) : 0;
        wanted = headerEnd + 4 + bodyLength;
      }
      if (headerEnd != std::string::npos && request.size() >= wanted) break;
      if (!waitReadable(connection)) return false;
      const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
      // The client closed or failed before its request was complete. That request is not recorded,
      // and the server goes on.
      if (got <= 0) return true;
      request.append(chunk, static_cast<std::size_t>(got));
    }
    {
      // The inner block ends the lock before the handler runs and the reply is sent, so requests()
      // is not held up by a silent or slow answer.
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    // The path lies between the first two spaces: in "GET /ok HTTP/1.1" it starts at 4, the next
    // space is at 7, and the three characters between are "/ok".
    const auto pathStart = request.find(' ') + 1;
    const std::string reply = handler_(request.substr(pathStart, request.find(' ', pathStart) - pathStart));
    if (reply.empty()) {
      waitReadable(stopPipe_[0]);  // until the server stops
      return false;
    }
    std::size_t sent = 0;
    // send may take only part of the data, so the loop goes on from where it stopped.
    while (sent < reply.size()) {
      // Without MSG_NOSIGNAL, writing to a client that has already hung up could end the whole
      // test program with a signal. A client that refuses a large body may do just that.
      const ssize_t n = ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  Handler handler_;
  int listener_ = -1;
  int stopPipe_[2] = {-1, -1};
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

// Extra headers must each end in a line break, since the blank line that closes the header block
// follows them directly. The length is taken from the body, so the two agree.
std::string response(int status, const std::string& body, const std::string& headers = {}) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

// The worker answers on its own; a generous bound keeps a broken build from hanging.
void waitDone(const HttpRequest& request) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!request.isDone() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
  // Ends only this helper on failure; the calling test carries on with its own checks.
  ASSERT_TRUE(request.isDone());
}

// Spins until the condition holds; the bound only keeps a broken build from hanging.
template <class Condition>
bool spinUntil(Condition condition) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
  // Asks once more after the loop, so a condition that came true right at the time limit still
  // counts.
  return condition();
}

constexpr std::size_t kLimit = 1024;

std::string route(const std::string& path) {
  // 4 * 1024 = 4096 bytes, well above the limit set in smallLimits().
  const std::string big(4 * kLimit, 'z');
  if (path == "/ok") return response(200, "1.2.3.4");
  if (path == "/missing") return response(404, "gone");
  if (path == "/broken") return response(500, "oops");
  if (path == "/moved") return response(302, "", "Location: /ok\r\n");
  if (path == "/to-ftp") return response(302, "", "Location: ftp://127.0.0.1:1/x\r\n");
  if (path == "/big") return response(200, big);
  // Gives no length in advance, so the client can notice the size only while the bytes come in.
  // The path "/big" announces it in its headers.
  if (path == "/big-unsized") return "HTTP/1.1 200 X\r\nConnection: close\r\n\r\n" + big;
  if (path == "/silent") return {};
  return response(200, "echo");
}

HttpSettings smallLimits() {
  HttpSettings settings;
  settings.maxResponseBytes = kLimit;
  return settings;
}

// A redirect to "/ok" is followed and ends with that page's status and body. One to ftp is refused
// and keeps the 302. Bodies over the limit fail although the server answered 200, so the status
// alone does not tell success.
TEST(CurlHttpClient, GetAnswersByStatus) {
  struct Case {
    const char* path;
    long status;
    const char* body;
    const char* error;
  };
  const Case cases[] = {
      {"/ok", 200, "1.2.3.4", ""},
      {"/missing", 404, "gone", "HTTP 404"},
      {"/broken", 500, "oops", "HTTP 500"},
      {"/moved", 200, "1.2.3.4", ""},
      {"/to-ftp", 302, "", "unsupported URL scheme"},
      {"/big", 200, "", "response larger than 1024 bytes"},
      {"/big-unsized", 200, "", "response larger than 1024 bytes"},
  };
  LoopbackHttpServer server(route);
  CurlHttpClient client(smallLimits());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto request = client.Get(server.url(c.path));
    waitDone(*request);
    EXPECT_EQ(request->status(), c.status);
    EXPECT_EQ(request->error(), c.error);
    EXPECT_EQ(request->failed(), *c.error != '\0');
    // The body is compared for successes and for HTTP error pages, which must still hand over
    // their text. For a refused redirect or an oversized answer it is left open.
    if (*c.error == '\0' || c.status >= 400) {
      EXPECT_EQ(request->body(), c.body);
    }
  }
}

TEST(CurlHttpClient, ProgressCountsTheBodyAsItArrives) {
  testing_support::FakeHttpServer server;
  testing_support::FakeHttpServer::Reply reply{200, std::string(3000, 'p')};
  reply.pieceBytes = 1000;
  server.serve("/slow", reply);
  CurlHttpClient client;
  auto request = client.Get(server.url("/slow"));
  for (std::int64_t piece = 1; piece <= 2; ++piece) {
    SCOPED_TRACE(piece);
    // Lets out one piece of 1000 bytes at a time. After the second, 2000 of 3000 are in and the
    // last is still held back, so the request cannot be done yet.
    server.releasePieces(1);
    ASSERT_TRUE(spinUntil([&] { return request->progress().received == piece * 1000; }));
    EXPECT_EQ(request->progress().expected, 3000);
    EXPECT_FALSE(request->isDone());
  }
  server.releasePieces(1);
  waitDone(*request);
  EXPECT_EQ(request->body(), reply.body);
  EXPECT_EQ(request->progress().received, 3000);
}

TEST(CurlHttpClient, PostFormSendsTextAndBinaryParts) {
  LoopbackHttpServer server(route);
  CurlHttpClient client;
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // The four bytes must arrive unchanged.
  const std::string bytes("a\0b\xff", 4);
  auto request = client.PostForm(server.url("/upload"), {{"fileName", "log.txt", false}, {"content", bytes, true}});
  waitDone(*request);
  ASSERT_FALSE(request->failed()) << request->error();
  ASSERT_EQ(server.requests().size(), 1u);
  // The request is recorded before the reply goes out, so it is there once the client is done.
  const std::string sent = server.requests()[0];
  EXPECT_EQ(sent.rfind("POST /upload ", 0), 0u);
  EXPECT_NE(sent.find("multipart/form-data"), std::string::npos);
  EXPECT_NE(sent.find("name=\"fileName\"\r\n\r\nlog.txt\r\n"), std::string::npos);
  // The part marked as binary must carry a filename and the octet-stream type, while the text part
  // above has its value right after its name.
  EXPECT_NE(sent.find("name=\"content\"; filename="), std::string::npos);
  EXPECT_NE(sent.find("application/octet-stream\r\n\r\n" + bytes + "\r\n"), std::string::npos);
}

TEST(CurlHttpClient, OtherSchemesAreRefusedWithoutTraffic) {
  LoopbackHttpServer server(route);
  CurlHttpClient client;
  // Cutting off the scheme and host leaves a colon and the port. Most of the addresses below
  // therefore point at this server, and a connection that sends a full request would show up in
  // requests().
  const std::string port = server.url("").substr(std::string("http://127.0.0.1").size());
  for (const std::string& url : {std::string("file:///etc/passwd"), "ftp://127.0.0.1" + port + "/x",
                                 "gopher://127.0.0.1" + port + "/", "127.0.0.1" + port + "/ok", std::string()}) {
    SCOPED_TRACE(url);
    auto request = client.Get(url);
    // Checked without waiting: a refused address must be done by the time Get returns.
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "unsupported URL scheme");
    auto post = client.PostForm(url, {});
    ASSERT_TRUE(post->isDone());
    EXPECT_TRUE(post->failed());
  }
  auto upper = client.Get("HTTP://127.0.0.1" + port + "/ok");
  waitDone(*upper);
  EXPECT_EQ(upper->body(), "1.2.3.4");
  // Only the request with the upper-case scheme reached the server, which also shows that the case
  // of the scheme does not matter.
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST(CurlHttpClient, SilentServerTimesOut) {
  LoopbackHttpServer server(route);
  HttpSettings settings;
  // The server never answers "/silent", so only this limit can end the request.
  settings.timeout = std::chrono::milliseconds(200);
  CurlHttpClient client(settings);
  auto request = client.Get(server.url("/silent"));
  waitDone(*request);
  EXPECT_EQ(request->error(), "timed out");
}

TEST(CurlHttpClient, ClientGoneEndsUnfinishedRequestsAsCancelled) {
  LoopbackHttpServer server(route);
  std::shared_ptr<HttpRequest> request;
  {
    CurlHttpClient client;
    request = client.Get(server.url("/silent"));
  }
  // The client is gone and there is no wait, so its destructor has to finish open requests before
  // it returns. The shared pointer keeps the request readable afterwards.
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "cancelled");
}

TEST(CurlHttpClient, NoListenerFails) {
  std::string url;
  {
    LoopbackHttpServer closed(route);
    // The server stops at the end of this block, which leaves an address whose port was free to
    // use a moment ago but has no listener now.
    url = closed.url("/ok");
  }
  CurlHttpClient client;
  auto request = client.Get(url);
  waitDone(*request);
  EXPECT_TRUE(request->failed());
  // No HTTP answer arrived at all, so there is no status to report and it stays 0.
  EXPECT_EQ(request->status(), 0);
}

}  // namespace
