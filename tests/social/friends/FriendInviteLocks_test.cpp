/*
 * Checks the two waiting times of the invite screen, on searching and on changing, by passing the
 * clock in as seconds, so no test has to wait.
 */
#include "social/friends/FriendInviteLocks.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(FriendInviteLocksTest, SearchIsThrottledForFiveSeconds) {
  FriendInviteLocks locks;
  EXPECT_TRUE(locks.TrySearch(10.0f));
  EXPECT_FALSE(locks.TrySearch(14.9f)) << "a second press within 5 s";
  EXPECT_TRUE(locks.TrySearch(15.0f));
}

TEST(FriendInviteLocksTest, ChangeCountsDownFromFiveAndEndsOnItsEndTimeEvenUnwatched) {
  FriendInviteLocks locks;
  ASSERT_TRUE(locks.TryChange(100.0f));
  struct Case {
    float at;
    std::optional<std::string> caption;
    bool canChange;
  };
  // Pressed at 100, the lock ends at 106. The caption is 6 minus the whole seconds passed: at
  // 105.5 that is 6 - 5 = "1s".
  const Case cases[] = {
      {100.5f, std::nullopt, false},  // the caption is left as it was
      {101.0f, "5s", false}, {102.0f, "4s", false}, {103.0f, "3s", false},
      {104.0f, "2s", false}, {105.5f, "1s", false}, {106.0f, std::nullopt, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(locks.ChangeCaption(c.at), c.caption) << c.at;
    EXPECT_EQ(locks.canChange(c.at), c.canChange) << c.at;
  }
  // The loop has already seen 106 as free, yet 103 is still refused, since only the time passed in
  // counts.
  EXPECT_FALSE(locks.TryChange(103.0f)) << "a second press within 6 s";
  // Nobody looked between the press and much later (the screen was closed): not locked.
  EXPECT_TRUE(locks.TryChange(500.0f));
  EXPECT_EQ(locks.ChangeCaption(503.0f), "3s") << "a reopened screen picks the count up";
}

}  // namespace
