/*
 * Drives SendQueue with a scripted socket: start makes the first write, advance continues it,
 * finish ends it and takeNext hands over the oldest waiting request. A failed write is dropped,
 * and its text comes back from start or through the out parameter of advance.
 */
#include "net/SendQueue.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace Corvane::Net;
using Bytes = std::vector<std::uint8_t>;

NetSendData request(Bytes bytes) { return {ByteBuffer(std::move(bytes)), 0, 0}; }

// A socket stand-in that takes a scripted number of bytes per call.
struct FakeSocket {
  // Each entry caps one call, so {2, 0} takes two bytes, then none, then whatever is offered.
  std::deque<std::size_t> takes;  // bytes accepted per call; empty: all
  std::string failWith;
  Bytes written;
  TcpSocket::WriteResult operator()(std::span<const std::uint8_t> bytes) {
    if (!failWith.empty()) return {0, failWith};
    std::size_t n = bytes.size();
    if (!takes.empty()) {
      n = std::min(n, takes.front());
      takes.pop_front();
    }
    written.insert(written.end(), bytes.begin(), bytes.begin() + n);
    return {n, {}};
  }
};

TEST(SendQueue, OneWriteInFlightLaterOnesWaitInOrder) {
  FakeSocket socket;
  // std::ref makes the writer use this very socket; a copy would miss later changes to takes and
  // failWith.
  const SendQueue::Writer write = std::ref(socket);
  SendQueue queue;
  std::string error;
  socket.takes = {2, 0};
  EXPECT_EQ(queue.start(request({1, 2, 3, 4}), write), "");
  queue.enqueue(request({5}));
  queue.enqueue(request({6}));
  EXPECT_TRUE(queue.inFlight());
  EXPECT_EQ(queue.waiting(), 2u);
  // start wrote 1 and 2, this call writes nothing, and the next writes 3 and 4 and completes.
  EXPECT_FALSE(queue.advance(write, error));  // the socket took nothing more
  EXPECT_TRUE(queue.advance(write, error));
  EXPECT_EQ(error, "");
  EXPECT_EQ(socket.written, (Bytes{1, 2, 3, 4}));
  queue.finish();
  auto next = queue.takeNext();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->m_data.byteArry(), Bytes{5});
  EXPECT_EQ(queue.waiting(), 1u);
}

TEST(SendQueue, AWriteErrorDropsTheWrite) {
  FakeSocket socket;
  const SendQueue::Writer write = std::ref(socket);
  SendQueue queue;
  socket.failWith = "Broken pipe";
  EXPECT_EQ(queue.start(request({1}), write), "Broken pipe");
  EXPECT_FALSE(queue.inFlight());

  socket.failWith.clear();
  socket.takes = {0};
  queue.start(request({1, 2}), write);
  socket.failWith = "Connection reset by peer";
  std::string error;
  EXPECT_FALSE(queue.advance(write, error));
  // The text tells a failure from a socket that is merely full, as advance returns false for both.
  EXPECT_EQ(error, "Connection reset by peer");
  EXPECT_FALSE(queue.inFlight());

  queue.enqueue(request({3}));
  queue.clear();
  EXPECT_EQ(queue.waiting(), 0u);
}

}  // namespace
