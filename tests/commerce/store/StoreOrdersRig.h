#pragma once
// The store's real-money orders on the shell's UI: the overlay with its warning
// banner, dialog and payment pop-up from the test package, a recording host and
// purchase service, stored settings in memory, a player "u1", the requests
// recorded and the payment events heard. Android on a plain channel unless a
// test sets another.
#include <memory>
#include <string>
#include <vector>

#include "commerce/store/GameCenterManager.h"
#include "commerce/store/POP_Pay_View.h"
#include "commerce/store/StoreOrders.h"
#include "commerce/store/StoreViewManager.h"
#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "core/boot/Platform.h"
#include "platform/host/DesktopHost.h"
#include "platform/iap/FakePurchaseService.h"
#include "platform/sys/MemoryPrefs.h"
#include "player/Player.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/BytesBuffer.h"
#include "tests/support/HeardEvents.h"
#include "tests/support/ProbeView.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/StoreOrderWire.h"
#include "tests/support/UiRig.h"

namespace commerce_tests {

class PaymentEvents : public testing_support::HeardEvents {
 public:
  PaymentEvents() {
    on<bool>(EGameEvent::E_InRmbPay, "InRmbPay", [](bool v) { return v ? "true" : "false"; });
    on<bool>(EGameEvent::E_PURCHASE_RSP, "PURCHASE_RSP", [](bool v) { return v ? "true" : "false"; });
    on<>(EGameEvent::E_RECHARGE_WECHAT_UNIFIEDORDER, "RECHARGE", [] { return std::string(); });
    on<>(EGameEvent::E_BUY_BUFFBOX_COMMAND, "BUFFBOX", [] { return std::string(); });
    on<std::int16_t>(EGameEvent::E_BuyGift_Success, "BuyGift", [](std::int16_t sid) { return std::to_string(sid); });
    on<std::int32_t>(EGameEvent::E_coinChange, "coin", [](std::int32_t v) { return std::to_string(v); });
  }
};

class StoreOrdersRig : public testing_support::UiRig {
 public:
  // Registers more managers (before the managers are made); none: the store's alone.
  using InstallMore = void (*)();

  explicit StoreOrdersRig(InstallMore installMore = nullptr)
      : UiRig(&StoreOrdersRig::resetOwn), orders(registeredOrders(installMore)) {
    processServices().prefs = prefs;
    plat::setCurrentHost(host);
    plat::iap::setCurrentPurchaseService(service);
    Player::player = std::make_shared<Player>();
    Player::player->UserId("u1");
    POP_Pay_View::Register();
    requests.install();
    orders.sources.now = [this] { return now; };
    start();
    orders.Install();
    events = std::make_unique<PaymentEvents>();
  }
  ~StoreOrdersRig() {
    events.reset();
    stop();
    plat::setCurrentHost(std::make_shared<plat::DesktopHost>());
    plat::iap::setCurrentPurchaseService({});
  }

  static void resetOwn() {
    Player::player.reset();
    GeneralManager::ResetForTests();
    StoreViewManager::ResetForTests();
    GameCenterManager::ResetForTests();
    GameFramwork::Platform::Use(GameFramwork::Platform::Run::Android);
    GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Brightmoor;
    GameComponent::PLATFORM_TYPE = Platform::Android;
    GameComponent::isQuick = false;
  }

  // The store manager registered as the client registers it; its orders.
  static StoreOrders& registeredOrders(InstallMore installMore) {
    StoreViewManager::Install();
    if (installMore) installMore();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    return GeneralManager::GetManager<StoreViewManager>().orders;
  }

  // The panel manager started on a probe main screen, the blueprint reveal a probe too.
  void startWithRevealProbe() {
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    addProbePanel("MainScreen", "Probe_View");
    addProbePanel("POP_ExtractBlueprint", "Probe_View");
    startManager();
  }

  // "method:argument" of each host call, then forgotten.
  std::vector<std::string> takeHostCalls() {
    std::vector<std::string> calls;
    for (const plat::HostCall& call : host->calls()) {
      calls.push_back(call.method + ":" + (call.args.empty() ? std::string() : call.args.front()));
    }
    host->clearCalls();
    return calls;
  }
  std::vector<std::string> takeEvents() { return std::exchange(events->heard, {}); }
  std::string pendingText() const { return prefs->GetString("PURCHASE_ORDER"); }

  std::shared_ptr<plat::MemoryPrefs> prefs = std::make_shared<plat::MemoryPrefs>();
  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  std::shared_ptr<plat::iap::FakePurchaseService> service = std::make_shared<plat::iap::FakePurchaseService>();
  testing_support::RequestRecorder requests;
  // The registered store manager's orders.
  StoreOrders& orders;
  std::unique_ptr<PaymentEvents> events;
  std::int64_t now = 1'000'000;
};

}  // namespace commerce_tests
