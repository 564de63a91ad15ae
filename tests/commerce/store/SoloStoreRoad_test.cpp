// The match store on the solo road over loopback: opened from the matching screen
// (5505/1 with the store type 1), its goods listed unlocked first, the exchange page
// of the first goods with "Add" held, the exchange (5505/3) and its answer's count.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "player/match3v3/SoloManager.h"
#include "tests/commerce/store/SoloStoreRoadRig.h"

namespace {

using match_testing::UiTag;
using solo_road_testing::SoloStoreRoadRig;
using testing_support::SoloScript;

TEST(SoloRoad, TheMatchStoreFromTheMatchingScreen) {
  SoloStoreRoadRig rig;
  ASSERT_NO_FATAL_FAILURE(rig.enterMatching());
  auto* matching = rig.screen<MatchingInterface_View>(UiTag::MatchingInterface);

  matching->Invoke("Store");
  ASSERT_TRUE(rig.settleFor(1, 1));
  EXPECT_EQ(rig.requestHex.at(0).substr(rig.requestHex.at(0).size() - 2), "01") << "the store type";
  rig.expectStep({"5505/1"}, {1371}, UiTag::MatchingInterface, "store");
  POP_MatchStore_Model* store = rig.store();
  ASSERT_NE(store, nullptr);
  std::vector<std::int32_t> order;
  for (const auto& cell : store->StoreItemList.items()) order.push_back(cell->m_corpsStore->sid());
  EXPECT_EQ(order, (std::vector<std::int32_t>{2, 4, 1, 3})) << "B, D, A, C";
  EXPECT_EQ(store->HaveCountProperty.get(), 450);

  ASSERT_TRUE(rig.ui.click(SoloStoreRoadRig::storePath("StoreItemList/ConStoreItem")));
  rig.frame();
  ASSERT_TRUE(store->ShowExchangeProperty.get());
  ASSERT_TRUE(rig.hold("ExchangePanel/Add", 60));
  const std::int32_t held = store->ExchangeCountProperty.get();
  EXPECT_GT(held, 1) << "the held button repeats";
  EXPECT_LE(held, 10) << "never above the count left";
  EXPECT_EQ(store->NeedCountProperty.get(), 20 * held);

  ASSERT_TRUE(rig.ui.click(SoloStoreRoadRig::storePath("ExchangePanel/SureExchange")));
  rig.expectStep({"5505/3"}, {1372}, UiTag::MatchingInterface, "exchange");
  EXPECT_EQ(store->StoreItemList.at(0)->m_corpsStore->count(), SoloScript::kGoodsBLeft);
  EXPECT_EQ(store->ExchangeCountProperty.get(), 0);
}

}  // namespace
