// The store road against the stand-in game server on loopback: the store state and a
// metal purchase, then the real-money road on WeChat, the overseas platform store on
// Android and the purchase service on iOS, and a return from the background with an
// order pending. Each step waits on its answers, never on time.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "base/workers/SCVManager.h"
#include "net/pump/PauseResume.h"
#include "net/pump/SceneNames.h"
#include "tests/commerce/store/StoreRig.h"
#include "tests/commerce/store/StoreRoadRig.h"
#include "tests/support/ScriptPayloads.h"

namespace {

using commerce_tests::StoreRoadRig;
using Script = testing_support::StoreScript;
using Strings = std::vector<std::string>;
using Ids = std::vector<std::int16_t>;

class StoreRoadTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(rig.login()); }

  // Runs the action, settles until the requests and replies came and checks them.
  void step(const char* name, const Strings& wantRequests, const Ids& wantReplies,
            const std::function<void()>& action) {
    action();
    ASSERT_TRUE(rig.road.settleFor(wantRequests.size(), wantReplies.size())) << name;
    EXPECT_EQ(std::exchange(rig.road.requests, {}), wantRequests) << name;
    EXPECT_EQ(std::exchange(rig.road.replies, {}), wantReplies) << name;
    rig.road.requestHex.clear();
    rig.road.replyHex.clear();
  }
  void payFor(std::int16_t sid) { Corvane::UI::UITopManager::PopPayView(std::any(rig.store().GetGoodsBySid(sid))); }
  void pushReply(const std::vector<std::uint8_t>& payload) { rig.server.push({testing_support::framedPayload(payload)}); }
  // The goods row id of the last such request the server read; 0 for none.
  std::int16_t sentRow(std::int16_t mainId, std::int32_t subId) const {
    std::int16_t row = 0;
    for (const auto& r : rig.server.requests()) {
      if (r.mainId == mainId && r.subId == subId && r.payload.size() >= 5) {
        row = static_cast<std::int16_t>(r.payload[3] | (r.payload[4] << 8));
      }
    }
    return row;
  }
  Strings names(StoreType type) {
    Strings out;
    if (const auto* list = rig.store().GetStoreGoods(type)) {
      for (const auto& g : *list) out.push_back(g->name);
    }
    return out;
  }

  StoreRoadRig rig;
};

TEST_F(StoreRoadTest, StoreStateAndACoinPurchase) {
  step("store state", {"3018/19"}, {1293}, [] { StoreViewManager::SendRefreshStore(); });
  EXPECT_EQ(names(StoreType::COIN), (Strings{"goods_gems", "goods_month_card"})) << "by sortId";
  EXPECT_EQ(names(StoreType::RES), Strings{"goods_metal"});
  EXPECT_EQ(names(StoreType::OTHER), (Strings{"goods_worker_rmb", "goods_gift"}));
  step("metal", {"3018/1"}, {1073}, [this] {
    rig.store().BuyGoods(rig.store().GetGoodsBySid(Script::kMetal));
    EXPECT_EQ(store_tests::confirmDialog(), "metal_order") << "the order dialog of metal";
  });
  EXPECT_EQ(Player::player->Metal(), 500);
  EXPECT_EQ(Player::player->Coin(), 940);
}

TEST_F(StoreRoadTest, WeChatPlatformStoreAndPurchaseServiceRoads) {
  step("store state", {"3018/19"}, {1293}, [] { StoreViewManager::SendRefreshStore(); });
  // WeChat on a plain channel: the pop-up, the order, the host, the grant once.
  step("WeChat order", {"3007/6"}, {2053}, [this] {
    payFor(Script::kGems);
    ASSERT_NE(rig.payPopup(), nullptr);
    rig.payPopup()->Pay();
  });
  EXPECT_EQ(rig.takeHostCalls(), (Strings{"payPre:me,goods_gems,6,0", "wechatPay:appid=demo&prepay=wx1"}));
  EXPECT_EQ(rig.pendingText(), Script::kWeChatOrder);
  step("WeChat grant", {}, {1011}, [this] { pushReply(Script::weChatGrant()); });
  EXPECT_EQ(rig.pendingText(), "");
  EXPECT_EQ(rig.takeHostCalls(), (Strings{"buyAction:me,goods_gems,6,2,CNY,6.00 yuan",
                                          "SetPurchase:True,goods_gems,2010,WeiXin,6"}));
  EXPECT_EQ(Player::player->Coin(), 1000);
  step("the same grant", {}, {1011}, [this] { pushReply(Script::weChatGrant()); });
  EXPECT_TRUE(rig.takeHostCalls().empty());
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "grant already applied (goods 2010, "), 1);

  // The overseas platform store on Android: a malformed record sends nothing.
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::haiwai;
  step("overseas store state", {"3018/19"}, {1293}, [] { StoreViewManager::SendRefreshStore(); });
  step("platform order", {"3007/16"}, {2071}, [this] { payFor(Script::kWorker); });
  EXPECT_EQ(rig.takeHostCalls(), Strings{std::string("PurchaseCommodity:") + Script::kWorkerProduct});
  rig.host->inject("GetPurchaseID", "{\"productId\":\"SCVADD\"}");
  step("record without a signature", {}, {}, [] {});
  EXPECT_EQ(rig.road.warning(), "unkownError");
  GameCenterManager::sid = 0;  // the row comes from the record's product
  step("platform receipt", {"3007/5"}, {1188},
       [this] { rig.host->inject("GetPurchaseID", "{\"productId\":\"SCVADD\",\"orderId\":\"GPA.0001\"}!c2ln"); });
  EXPECT_EQ(sentRow(3007, 5), Script::kWorker);
  EXPECT_EQ(SCVManager::TotalCount(), 3);
  EXPECT_FALSE(rig.log.contains("c2ln")) << "no signature in the log";

  // iOS: the purchase service's receipt, the gift with its blueprint.
  GameFramwork::Platform::Use(GameFramwork::Platform::Run::IOS);
  GameComponent::PLATFORM_TYPE = Platform::IOS;
  step("iOS store state", {"3018/19"}, {1293}, [] { StoreViewManager::SendRefreshStore(); });
  rig.service->scriptReceipt(Script::kIosReceipt);
  step("iOS purchase", {"3007/16", "3007/4"}, {2071, 1292}, [this] { payFor(Script::kGift); });
  EXPECT_EQ(rig.service->calls().back(), std::string("purchase ") + Script::kGiftProduct);
  EXPECT_EQ(sentRow(3007, 4), Script::kGift)
      << "the receipt's row found by its product among the cached goods";
  EXPECT_EQ(rig.pendingText(), "") << "the grant names the receipt";
  ASSERT_NE(BlueMapManager::Find(), nullptr);
  EXPECT_NE(BlueMapManager::Find()->GetBlueprintByUid(11), nullptr);
  EXPECT_FALSE(rig.log.contains(Script::kIosReceipt)) << "no receipt in the log";
}

TEST_F(StoreRoadTest, AResumeWithAnOrderPendingAsksTheStoreState) {
  step("store state", {"3018/19"}, {1293}, [] { StoreViewManager::SendRefreshStore(); });
  step("WeChat order", {"3007/6"}, {2053}, [this] {
    payFor(Script::kGems);
    ASSERT_NE(rig.payPopup(), nullptr);
    rig.payPopup()->Pay();
  });
  ASSERT_EQ(rig.pendingText(), Script::kWeChatOrder);
  rig.advance(30.0f);
  using Corvane::Net::PauseResume;
  ASSERT_EQ(PauseResume::onResume(30.0, true, true, Corvane::Net::SceneNames::universe),
            PauseResume::Action::AskStoreOrder);
  step("resume", {"3018/18"}, {1293}, [this] { rig.store().orders.OnResume(); });
  EXPECT_EQ(rig.pendingText(), Script::kWeChatOrder) << "kept until its grant comes";
}

// The rig puts back what it installed: a later road without the defence's managers
// still reads its login snapshot (a turret reader left behind failed it).
TEST(StoreRoadRigTeardown, ALaterRoadWithoutTheDefenceLogsIn) {
  {
    StoreRoadRig rig;
    ASSERT_TRUE(rig.login());
  }
  commerce_tests::StoreOrdersRig plain;
  testing_support::FakeGameServer server{testing_support::SnapshotValues{}};
  testing_support::RecordedRoad road{server, [&plain] { plain.frame(); }};
  EXPECT_TRUE(road.login());
  road.close();
}

}  // namespace
