/*
 * Holds the process's shared purchase service, creating a FakePurchaseService on first use.
 */
#include "platform/iap/PurchaseService.h"

#include "platform/iap/FakePurchaseService.h"

namespace plat::iap {

namespace {

std::shared_ptr<PurchaseService>& installedService() {
  static std::shared_ptr<PurchaseService> service = std::make_shared<FakePurchaseService>();
  return service;
}

}  // namespace

std::shared_ptr<PurchaseService> currentPurchaseService() { return installedService(); }

void setCurrentPurchaseService(std::shared_ptr<PurchaseService> service) {
  // Null installs a new fake with no scripted answers, so currentPurchaseService() does not return
  // null.
  installedService() = service ? std::move(service) : std::make_shared<FakePurchaseService>();
}

}  // namespace plat::iap
