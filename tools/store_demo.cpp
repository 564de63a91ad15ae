// The store road against the stand-in game server on loopback, the player "me": the
// store state (3018/19 -> 1293, the tabs printed) and metal bought for coin (3018/1 ->
// 1073). WeChat on a plain channel: the payment pop-up, the order (3007/6 -> 2053), the
// host's "wechatPay" and the pending order; the grant 1011 (pending empty, "buyAction")
// and the same grant again ("grant already applied"). The overseas platform store on
// Android: the order (3007/16 -> 2071, "PurchaseCommodity"), a "GetPurchaseID" without
// "!" (nothing sent), a good one (3007/5 -> 1188). iOS on the fake purchase service:
// the order, the service's receipt (3007/4 -> 1292 with a blueprint). Then a WeChat
// order left in the host and a return after 30 s (3018/18 -> 1293). Every request is
// printed as "MAIN/SUB" with its bytes, every reply by its id with its body, the host
// calls and "PURCHASE_ORDER" after each step. Each step waits on its applied answers,
// never on time: two runs print the same. Exits 0 when the road finished.
#include <any>
#include <cstdio>
#include <functional>
#include <string>

#include "app/HubWiring.h"
#include "net/pump/ClientHooks.h"
#include "net/pump/PauseResume.h"
#include "net/pump/SceneNames.h"
#include "tests/commerce/store/StoreRig.h"
#include "tests/commerce/store/StoreRoadRig.h"
#include "tests/support/ScriptPayloads.h"
#include "tools/RoadDemoStep.h"
#include "tools/ToolHelp.h"

namespace {

using commerce_tests::StoreRoadRig;
using Script = testing_support::StoreScript;

class StoreDemo {
 public:
  bool run() {
    std::printf("== login\n");
    if (!rig_.login()) return fail("the login");
    return step("the store state", 1, 1, [] { StoreViewManager::SendRefreshStore(); }) && printTabs() &&
           step("metal for coin", 1, 1, [this] { buyMetal(); }) && printPlayer() &&
           step("WeChat: the payment pop-up", 0, 0, [this] { payFor(Script::kGems); }) && printPopup() &&
           step("WeChat: pay", 1, 1, [this] { pay(); }) &&
           step("WeChat: the grant", 0, 1, [this] { push(Script::weChatGrant()); }) && printPlayer() &&
           step("WeChat: the same grant again", 0, 1, [this] { push(Script::weChatGrant()); }) &&
           printLog("grant already applied") &&
           step("overseas channel: the store state", 1, 1, [] { overseas(); }) &&
           step("platform store: the order", 1, 1, [this] { payFor(Script::kWorker); }) &&
           step("platform store: a record without \"!\"", 0, 0,
                [this] { rig_.host->inject("GetPurchaseID", "{\"productId\":\"SCVADD\"}"); }) &&
           step("platform store: the record and its signature", 1, 1,
                [this] {
                  rig_.host->inject("GetPurchaseID", "{\"productId\":\"SCVADD\",\"orderId\":\"GPA.0001\"}!c2ln");
                }) &&
           printWorkers() && step("iOS: the store state", 1, 1, [] { ios(); }) &&
           step("iOS: the order and the purchase service", 2, 2, [this] { iosPurchase(); }) && printBlueprints() &&
           step("WeChat order left in the host", 2, 2, [this] { unpaidOrder(); }) &&
           step("back after 30 s", 1, 1, [this] { resume(); });
  }

 private:
  static bool fail(const char* step) {
    std::fprintf(stderr, "store_demo: %s did not finish\n", step);
    return false;
  }

  // The step, then the host calls it made and the pending purchases after it.
  bool step(const char* title, std::size_t requests, std::size_t replies, const std::function<void()>& action) {
    if (!demo_support::RoadDemoStep(rig_.road, shown_, "store_demo", title, requests, replies, action)) return false;
    for (const std::string& call : rig_.takeHostCalls()) std::printf("   host %s\n", call.c_str());
    for (const std::string& call : rig_.service->calls()) std::printf("   purchase service %s\n", call.c_str());
    rig_.service->clearCalls();
    const std::string pending = rig_.pendingText();
    if (pending != pending_) {
      pending_ = pending;
      std::printf("   PURCHASE_ORDER \"%s\"\n", pending.c_str());
    }
    return true;
  }

  void payFor(std::int16_t sid) { Corvane::UI::UITopManager::PopPayView(std::any(rig_.store().GetGoodsBySid(sid))); }
  void push(const std::vector<std::uint8_t>& payload) { rig_.server.push({testing_support::framedPayload(payload)}); }
  void buyMetal() {
    rig_.store().BuyGoods(rig_.store().GetGoodsBySid(Script::kMetal));
    std::printf("   dialog \"%s\" confirmed\n", store_tests::confirmDialog().c_str());
  }
  void pay() {
    if (POP_Pay_Model* popup = rig_.payPopup()) popup->Pay();
  }
  static void overseas() {
    GameComponent::AccountPLATFORM_TYPE = AccountPlatform::haiwai;
    StoreViewManager::SendRefreshStore();
  }
  static void ios() {
    GameFramwork::Platform::Use(GameFramwork::Platform::Run::IOS);
    GameComponent::PLATFORM_TYPE = Platform::IOS;
    StoreViewManager::SendRefreshStore();
  }
  void iosPurchase() {
    rig_.service->scriptReceipt(Script::kIosReceipt);
    payFor(Script::kGift);
  }
  // Back on Android's plain channel: the store state and a WeChat order whose payment never comes.
  void unpaidOrder() {
    GameFramwork::Platform::Use(GameFramwork::Platform::Run::Android);
    GameComponent::PLATFORM_TYPE = Platform::Android;
    GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Brightmoor;
    StoreViewManager::SendRefreshStore();
    rig_.road.settleFor(1, 1);
    payFor(Script::kGems);
    pay();
  }
  // The game pump's resume rule, then its store question as the app wires it.
  void resume() {
    rig_.advance(30.0f);
    using Corvane::Net::PauseResume;
    const auto action = PauseResume::onResume(30.0, !rig_.pendingText().empty(), true,
                                              Corvane::Net::SceneNames::universe);
    std::printf("   resume: %s\n", action == PauseResume::Action::AskStoreOrder ? "ask the store" : "other");
    if (action != PauseResume::Action::AskStoreOrder) return;
    Corvane::Net::ClientHooks hooks;
    WireStorePump(hooks);
    hooks.getLastStoreInfo();
  }

  bool printTabs() {
    for (const auto& [type, list] : rig_.store().m_storeCache) {
      std::printf("   tab %d:", static_cast<int>(type));
      for (const auto& g : list) std::printf(" [%d %s%s]", g->sid, g->name.c_str(), g->isNew ? " new" : "");
      std::printf("\n");
    }
    return true;
  }
  bool printPopup() {
    const POP_Pay_Model* popup = rig_.payPopup();
    if (!popup) return fail("the payment pop-up");
    std::printf("   pop-up \"%s\" \"%s\", channel %d\n", popup->PayTitleProperty.get().c_str(),
                popup->PayPriceProperty.get().c_str(), popup->PaymentProperty.get());
    return true;
  }
  static bool printPlayer() {
    std::printf("   coin %d, metal %d, crystal %d\n", Player::player->Coin(), Player::player->Metal(),
                Player::player->Crystal());
    return true;
  }
  static bool printWorkers() {
    std::printf("   workers %d\n", SCVManager::TotalCount());
    return true;
  }
  static bool printBlueprints() {
    BlueMapManager* blueprints = BlueMapManager::Find();
    std::printf("   blueprint uid 11 %s\n", blueprints && blueprints->GetBlueprintByUid(11) ? "held" : "missing");
    return true;
  }
  bool printLog(const std::string& fragment) {
    for (const auto& line : rig_.log.lines()) {
      if (line.text.find(fragment) != std::string::npos) std::printf("   log \"%s\"\n", line.text.c_str());
    }
    return true;
  }

  StoreRoadRig rig_;
  Corvane::UI::UiTag shown_ = Corvane::UI::UiTag::None;
  std::string pending_;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: store_demo\n"
    "The store road: the store state, a coin purchase, WeChat, the platform store on Android,\n"
    "iOS, an unpaid order and the return after it.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"store_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  StoreDemo demo;
  if (!demo.run()) return 1;
  std::printf("store_demo: done\n");
  return 0;
}
