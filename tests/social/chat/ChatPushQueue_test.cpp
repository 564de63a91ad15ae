#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "social/chat/ChatPushQueue.h"

namespace {

std::vector<std::string> linesOf(const ChatPushQueue& queue) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < queue.size(); ++i) lines.push_back(queue[i].msg);
  return lines;
}

// Pushes with the number kept at each one ('c' clears), against a plain queue that
// drops its oldest lines the same way.
TEST(ChatPushQueue, KeepsTheNewestLinesInOrderWhateverTheRingsTurns) {
  struct Step {
    std::size_t kept;  // 0: clear
    int pushes;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"fewer than kept", {{5, 3}}},
      {"over kept, wrapping", {{3, 10}}},
      {"kept grows after wrapping", {{3, 4}, {6, 5}}},
      {"kept shrinks below what waits", {{6, 6}, {2, 1}}},
      {"cleared, then refilled past the old size", {{4, 7}, {0, 0}, {5, 8}}},
  };
  for (const Case& c : cases) {
    ChatPushQueue queue;
    std::deque<std::string> expected;
    int n = 0;
    for (const Step& step : c.steps) {
      if (step.kept == 0 && step.pushes == 0) {
        queue.clear();
        expected.clear();
        continue;
      }
      for (int i = 0; i < step.pushes; ++i, ++n) {
        ChatEntry& entry = queue.push(step.kept);
        entry.msg = "line " + std::to_string(n);
        while (expected.size() >= step.kept) expected.pop_front();
        expected.push_back(entry.msg);
      }
    }
    EXPECT_EQ(linesOf(queue), std::vector<std::string>(expected.begin(), expected.end())) << c.name;
    if (!expected.empty()) {
      EXPECT_EQ(queue.back().msg, expected.back()) << c.name;
    }
  }

  // Nothing kept still keeps the newest line.
  ChatPushQueue zero;
  zero.push(0).msg = "a";
  zero.push(0).msg = "b";
  EXPECT_EQ(linesOf(zero), std::vector<std::string>{"b"});

  // A swap trades the lines; the one left empty takes new lines in the other's storage.
  ChatPushQueue a, b;
  a.push(3).msg = "x";
  a.push(3).msg = "y";
  a.swap(b);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(linesOf(b), (std::vector<std::string>{"x", "y"}));
  a.push(3).msg = "z";
  EXPECT_EQ(linesOf(a), std::vector<std::string>{"z"});
}

}  // namespace
