/*
 * Checks how a fake AR session passes anchor notices to its handlers: only while it runs, and with
 * handlers free to remove one another during a notice.
 */
#include "platform/ar/ArSession.h"

#include <gtest/gtest.h>

namespace {

TEST(ArSession, NoticesReachHandlersOnlyWhileRunningAndSurviveRemovalDuringANotice) {
  auto session = std::make_shared<plat::ar::FakeArSession>();
  plat::ar::SetCurrentSession(session);
  EXPECT_EQ(plat::ar::CurrentSession(), session.get());
  int first = 0, second = 0;
  // Captured by reference, since the first handler is added before the second one's handle exists.
  std::int32_t secondHandle = 0;
  const std::int32_t firstHandle = session->anchorAdded.Add([&](const plat::ar::PlaneAnchor&) {
    ++first;
    session->anchorAdded.Remove(secondHandle);
  });
  secondHandle = session->anchorAdded.Add([&](const plat::ar::PlaneAnchor&) { ++second; });
  session->DeliverAnchor({"a", {}});
  EXPECT_EQ(first, 0) << "nothing arrives before the session runs";
  session->Run({}, true, false);
  session->DeliverAnchor({"a", {}});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0) << "removed by the first handler during the same notice";
  EXPECT_EQ(session->anchorAdded.size(), 1u);
  session->anchorAdded.Remove(firstHandle);
  // An unknown handle is ignored.
  session->anchorAdded.Remove(999);
  session->Pause();
  EXPECT_FALSE(session->running);
  EXPECT_EQ(session->pauses, 1);
  // The current session is process-wide, so it is cleared before the test ends.
  plat::ar::SetCurrentSession(nullptr);
  EXPECT_EQ(plat::ar::CurrentSession(), nullptr);
}

}  // namespace
