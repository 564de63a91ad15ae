/*
 * Plays a store in memory: setIdentifiers() chooses the products, loadStore() makes the matching
 * catalogue records visible, and purchase() answers at once from scripted queues.
 */
#include "platform/iap/FakePurchaseService.h"

#include <algorithm>
#include <utility>

namespace plat::iap {

void FakePurchaseService::setIdentifiers(std::vector<std::string> productIds) {
  identifiers_ = std::move(productIds);
  // products() is empty again until the next loadStore().
  loaded_ = false;
  calls_.push_back("setIdentifiers");
}

void FakePurchaseService::loadStore(ProductsLoaded loaded) {
  calls_.push_back("loadStore");
  loaded_ = true;
  if (loaded) loaded(products());
}

std::vector<ProductRecord> FakePurchaseService::products() const {
  std::vector<ProductRecord> found;
  if (!loaded_) return found;
  for (const ProductRecord& record : catalogue_) {
    if (std::find(identifiers_.begin(), identifiers_.end(), record.productId) != identifiers_.end()) {
      found.push_back(record);
    }
  }
  return found;
}

void FakePurchaseService::purchase(std::string_view productId, PurchaseResult done) {
  calls_.push_back("purchase " + std::string(productId));
  std::string result;
  // Receipts go before results: with receipt "r1" and result "x" queued, buying "gem" answers
  // "gem,r1", and the next purchase answers "x".
  if (!receipts_.empty()) {
    result = std::string(productId) + "," + receipts_.front();
    receipts_.pop_front();
  } else if (!results_.empty()) {
    result = std::move(results_.front());
    results_.pop_front();
  }
  if (done) done(result);
}

}  // namespace plat::iap
