// Store prices in the running client: the goods' product ids of a store state go to the
// process's purchase service, and the records it loads price the goods and the extra worker.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/HubRun.h"
#include "commerce/store/StoreViewManager.h"
#include "core/EGameEvent.h"
#include "core/boot/GameComponent.h"
#include "core/Messenger.h"
#include "platform/iap/FakePurchaseService.h"
#include "tests/hub/HubRoadRig.h"
#include "tests/support/StoreWire.h"

namespace {

TEST(StorePrices, AStoreStatePricesItsGoodsByThePurchaseServicesRecords) {
  hub_testing::HubRoad r(true);
  ASSERT_TRUE(r.started);
  ASSERT_TRUE(r.runUntil([&] { return r.road->finished(); }));
  ASSERT_TRUE(HubRun::MainScreenFirst());

  auto service = std::make_shared<plat::iap::FakePurchaseService>();
  service->setCatalogue({{"SCVADD", "$0.99"}});
  plat::iap::setCurrentPurchaseService(service);
  std::vector<std::string> prices;
  const Messenger::Subscription heard(Messenger::AddListener(
      EGameEvent::E_SCVPriceChange,
      Listener<std::string>(&prices, "prices", [&prices](const std::string& p) { prices.push_back(p); })));

  // The real-money worker on the other page, its product id under the running client's channel
  // (not the one of the host's price list) and platform.
  ASSERT_NE(GameComponent::AccountPLATFORM_TYPE, AccountPlatform::Qlm);
  testing_support::GoodsWire worker = testing_support::goodsOf(2090, "goods_worker_rmb", 3, Goods::SUB_RMB, 1);
  worker.productIdStr = std::to_string(static_cast<int>(GameComponent::AccountPLATFORM_TYPE)) + "_" +
                        std::to_string(static_cast<int>(GameComponent::PLATFORM_TYPE)) + "_w,SCVADD";
  r.game.push({testing_support::FakeGameServer::reply(1293, testing_support::shopRefresh({worker}).data())});
  const bool priced = r.runUntil([&] { return !prices.empty(); }, 300);
  plat::iap::setCurrentPurchaseService(nullptr);
  ASSERT_TRUE(priced) << "no worker price was broadcast";

  EXPECT_EQ(prices, std::vector<std::string>{"$0.99"});
  EXPECT_EQ(service->identifiers(), std::vector<std::string>{"SCVADD"});
  StoreViewManager* store = StoreViewManager::Find();
  ASSERT_NE(store, nullptr);
  const std::shared_ptr<Goods> goods = store->GetGoodsBySid(2090);
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(goods->costStr, "$0.99");
  EXPECT_EQ(store->GetSCVPrice(), "$0.99");
}

}  // namespace
