/*
 * Checks the queue that holds received frames and one error text: frames leave in arrival order,
 * and closing empties it and refuses more.
 */
#include "net/ReceiveQueue.h"

#include <gtest/gtest.h>

namespace {

using namespace Corvane::Net;
using Bytes = std::vector<std::uint8_t>;

std::vector<ByteBuffer> messages(std::initializer_list<Bytes> list) {
  std::vector<ByteBuffer> out;
  for (const auto& b : list) out.emplace_back(Bytes(b));
  return out;
}

TEST(ReceiveQueue, KeepsArrivalOrderAndTheLastError) {
  ReceiveQueue queue;
  auto batch = messages({{1}, {2}});
  EXPECT_TRUE(queue.push(batch));
  // push takes the buffers out of the caller's vector.
  EXPECT_TRUE(batch.empty());
  // With a zero wait this reports what is already there: two frames meet the count of 2.
  EXPECT_TRUE(queue.waitForIncoming(std::chrono::milliseconds(0), 2));
  EXPECT_EQ(queue.pop()->byteArry(), Bytes{1});
  EXPECT_EQ(queue.pop()->byteArry(), Bytes{2});
  EXPECT_FALSE(queue.pop());

  queue.storeError("first");
  queue.storeError("second");
  // A stored error satisfies the wait even with no frame queued.
  EXPECT_TRUE(queue.waitForIncoming(std::chrono::milliseconds(0)));
  EXPECT_EQ(queue.takeError(), "second");
  EXPECT_FALSE(queue.takeError());
  EXPECT_FALSE(queue.waitForIncoming(std::chrono::milliseconds(0)));
}

TEST(ReceiveQueue, CloseDropsEverythingAndRefusesLaterFrames) {
  ReceiveQueue queue;
  auto batch = messages({{1}});
  queue.push(batch);
  queue.storeError("kept until close");
  bool ranLocked = false;
  queue.close([&] { ranLocked = true; });
  EXPECT_TRUE(ranLocked);
  EXPECT_TRUE(queue.closed());
  EXPECT_FALSE(queue.pop());
  EXPECT_FALSE(queue.takeError());

  auto late = messages({{2}});
  EXPECT_FALSE(queue.push(late));
  // Once closed, an error is dropped just as a frame is.
  queue.storeError("late");
  EXPECT_FALSE(queue.pop());
  EXPECT_FALSE(queue.takeError());
}

}  // namespace
