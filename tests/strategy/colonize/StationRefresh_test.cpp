/*
 * Checks that sendRefreshRes sends one unwatched request carrying the station's uid, and sends
 * nothing while the static editor flag is set.
 */
#include "strategy/colonize/StationRefresh.h"

#include <gtest/gtest.h>

#include "strategy/colonize/ColonizeManager.h"
#include "tests/support/RequestRecorder.h"

namespace {

TEST(StationRefresh, AsksForTheStockUnwatchedAndNeverWhileTheDefenceEditorIsOpen) {
  testing_support::RequestRecorder requests;
  requests.install();
  ColonizeStation station;
  // Four different bytes make the order visible: the body must hold the lowest byte first.
  station.uid = 0x01020304;
  sendRefreshRes(station);
  ColonizeManager::defendEditIsShow = true;
  sendRefreshRes(station);
  // Cleared before the ASSERT, which could leave the test early with the flag still set.
  ColonizeManager::defendEditIsShow = false;

  ASSERT_EQ(requests.sent.size(), 1u);
  const testing_support::RecordedRequest& sent = requests.sent.front();
  EXPECT_EQ(sent.mainId, 3010);
  EXPECT_EQ(sent.subId, 11);
  EXPECT_FALSE(sent.watched) << "no waiting screen";
  EXPECT_EQ(sent.body, (std::vector<std::uint8_t>{0x04, 0x03, 0x02, 0x01}));
}

}  // namespace
