/*
 * Walks one purchase through the store, from the goods offered to the grant. The desktop host
 * stands at the far end: its recorded calls show that the purchase was asked for, and the store's
 * answer is injected into it. Each step waits on the state the one before should bring about, and
 * a wait that fails ends the phase with false.
 */
#include "tools/tour/TourPhases.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "base/workers/SCVManager.h"
#include "commerce/store/POP_Pay_View.h"
#include "commerce/store/StoreViewManager.h"
#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "platform/host/DesktopHost.h"
#include "platform/ui/Localization.h"
#include "tools/tour/TourRoadLines.h"
#include "ui/shell/UITopManager.h"

namespace client_road {
namespace {

// A view in the scene is not enough: its model must also report its UI state as on. Null means no
// pop-up is showing.
POP_Pay_Model* payPopup(plat::Engine& engine) {
  for (POP_Pay_View* view : engine.FindObjectsOfType<POP_Pay_View>()) {
    if (view->model && view->model->UIState()) return view->model.get();
  }
  return nullptr;
}

// The goods' name as its cell shows it: the words of its key.
std::string shownName(const Goods& goods) { return plat::ui::Localization::Get(goods.name); }

// The first goods, in the store's tab order, that the platform store sells.
std::shared_ptr<Goods> platformGoods(StoreViewManager& shop) {
  // A product id marks goods the platform store sells; null entries and goods without an id are
  // passed over.
  for (const auto& [type, list] : shop.m_storeCache) {
    for (const std::shared_ptr<Goods>& goods : list) {
      if (goods && !goods->productId().empty()) return goods;
    }
  }
  return nullptr;
}

}  // namespace

bool store(Runner& run, plat::Engine& engine) {
  // The cast gives null for any other kind of host, which could neither list its calls nor take
  // the injected answer.
  const std::shared_ptr<plat::DesktopHost> host = std::dynamic_pointer_cast<plat::DesktopHost>(plat::currentHost());
  if (!host) {
    say("store", "no desktop host to pay through");
    return false;
  }
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::haiwai;
  StoreViewManager& shop = GeneralManager::GetManager<StoreViewManager>();
  StoreViewManager::SendRefreshStore();
  // One tab with goods is enough to go on, so tabs still empty are skipped in the listing below.
  const auto offered = [&shop] {
    for (const auto& [type, list] : shop.m_storeCache) {
      if (!list.empty()) return true;
    }
    return false;
  };
  if (!run.until("store", "the store state", offered)) return false;
  for (const auto& [type, list] : shop.m_storeCache) {
    if (list.empty()) continue;
    std::string goods;
    for (const std::shared_ptr<Goods>& g : list) goods += " " + std::to_string(g->sid) + " \"" + shownName(*g) + "\"";
    say("store", "tab " + std::to_string(int(type)) + ":" + goods);
  }
  const std::shared_ptr<Goods> goods = platformGoods(shop);
  if (!goods) {
    say("store", "no goods the platform store sells");
    return false;
  }
  // Cleared before the purchase starts, so that a PurchaseCommodity call left from earlier cannot
  // pass for this one.
  host->clearCalls();
  // The count before buying, against which the grant is measured at the end.
  const std::int32_t workers = SCVManager::TotalCount();
  const auto purchaseCall = [&host]() -> const plat::HostCall* {
    for (const plat::HostCall& call : host->calls()) {
      if (call.method == "PurchaseCommodity") return &call;
    }
    return nullptr;
  };
  say("store", "buying " + std::to_string(goods->sid) + " \"" + shownName(*goods) + "\"");
  Corvane::UI::UITopManager::PopPayView(std::any(goods));
  // A channel that asks first shows the payment pop-up; the platform store's goes on to its order.
  if (!run.until("store", "the payment pop-up or the purchase",
                 [&] { return payPopup(engine) != nullptr || purchaseCall() != nullptr; })) {
    return false;
  }
  // Null when the purchase went straight to the host; there is then nothing to confirm.
  if (POP_Pay_Model* popup = payPopup(engine)) {
    say("store", "pop-up \"" + popup->PayTitleProperty.get() + "\" \"" + popup->PayPriceProperty.get() + "\"");
    popup->Pay();
  }
  if (!run.until("store", "the platform store's purchase", [&] { return purchaseCall() != nullptr; })) return false;
  // The product id is taken from the host's call rather than from the goods, so the injected
  // record answers what was really asked for.
  const std::string product = purchaseCall()->args.empty() ? std::string() : purchaseCall()->args.front();
  say("store", "host PurchaseCommodity \"" + product + "\"");
  // The platform store's answer: the purchase record, "!", its signature (base64).
  host->inject("GetPurchaseID", "{\"productId\":\"" + product + "\",\"orderId\":\"TOUR.0001\"}!dG91cg==");
  // The grant is recognised by the worker count moving either way from its first value, so the
  // goods bought must be ones that change it.
  if (!run.until("store", "the grant", [workers] { return SCVManager::TotalCount() != workers; })) return false;
  say("store", "granted: workers " + std::to_string(workers) + " -> " + std::to_string(SCVManager::TotalCount()));
  run.runFor(0.2);
  return true;
}

}  // namespace client_road
