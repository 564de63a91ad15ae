#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (a free port) for tests that run the
// real web client: it answers each path with the bytes, status and damage it
// was given, and 404 for any other path. One connection at a time, each closed
// after its answer. Stops when destroyed.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testing_support {

class FakeHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    // Sends only this many bytes of the body, then closes, while the header
    // announces the whole body.
    std::size_t truncateAt = std::numeric_limits<std::size_t>::max();
    // When set, the header goes out at once and the body in pieces of this
    // many bytes, each only when the test releases it (releasePieces).
    std::size_t pieceBytes = 0;
    std::string contentType = "application/octet-stream";
  };
  struct Request {
    std::string method;
    std::string target;  // path and query as sent
    std::string body;
  };

  FakeHttpServer();
  ~FakeHttpServer();
  FakeHttpServer(const FakeHttpServer&) = delete;
  FakeHttpServer& operator=(const FakeHttpServer&) = delete;

  // Answers requests for `path` (the target without its query) with `reply`.
  void serve(std::string path, Reply reply);
  void serve(std::string path, std::string body) { serve(std::move(path), Reply{200, std::move(body)}); }

  // Lets paced replies send that many more pieces, in the order they come.
  void releasePieces(std::size_t count = 1);

  std::uint16_t port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by the path.
  std::string url(std::string_view path) const;
  // Every request read so far, in arrival order.
  std::vector<Request> requests() const;

 private:
  void run();
  void handle(int connection);
  bool waitFor(int fd, short events);
  // Takes one released piece; false once the server is stopping.
  bool takePiece();

  int listener_ = -1;
  int wake_[2] = {-1, -1};
  std::uint16_t port_ = 0;
  mutable std::mutex mutex_;  // guards replies_, requests_, released_ and stopping_
  std::map<std::string, Reply, std::less<>> replies_;
  std::vector<Request> requests_;
  std::size_t released_ = 0;
  bool stopping_ = false;
  std::condition_variable pieceReleased_;
  std::thread thread_;
};

}  // namespace testing_support
