#pragma once
// The purchase service of a desktop or test run: nothing is paid. It records
// every call, loads the records it was given, and answers each purchase with
// the next scripted text (a product with a receipt, a failure, or any text a
// test wants to try); with nothing scripted a purchase fails ("").
#include <deque>
#include <utility>
#include <string>
#include <vector>

#include "platform/iap/PurchaseService.h"

namespace plat::iap {

class FakePurchaseService : public PurchaseService {
 public:
  void setIdentifiers(std::vector<std::string> productIds) override;
  const std::vector<std::string>& identifiers() const override { return identifiers_; }
  // Loads at once and hands the records to `loaded` before it returns.
  void loadStore(ProductsLoaded loaded) override;
  bool productsLoaded() const override { return loaded_; }
  std::vector<ProductRecord> products() const override;
  void purchase(std::string_view productId, PurchaseResult done) override;

  // The records the store load finds (only those of the identifiers are loaded).
  void setCatalogue(std::vector<ProductRecord> records) { catalogue_ = std::move(records); }
  // The text the next purchase answers with, in order.
  void scriptResult(std::string text) { results_.push_back(std::move(text)); }
  // A purchase answered by "<product>,<receipt>".
  void scriptReceipt(const std::string& receipt) { receipts_.push_back(receipt); }

  // "setIdentifiers", "loadStore", "purchase <product>", in call order.
  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

 private:
  std::vector<std::string> identifiers_;
  std::vector<ProductRecord> catalogue_;
  std::deque<std::string> results_;
  std::deque<std::string> receipts_;
  std::vector<std::string> calls_;
  bool loaded_ = false;
};

}  // namespace plat::iap
