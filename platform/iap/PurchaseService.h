#pragma once
// The phone's in-app purchase service: the product identifiers the store asks
// about, the load of its store with a record per product (id, local price text),
// and a purchase by product id whose result is the product id and the receipt
// joined by "," ("" when the purchase failed or was cancelled). The result only
// hands over a receipt: what it grants is the game server's to decide.
// Main thread only; results arrive on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat::iap {

struct ProductRecord {
  std::string productId;
  std::string localPrice;

  friend bool operator==(const ProductRecord&, const ProductRecord&) = default;
};

using PurchaseResult = std::function<void(const std::string& result)>;
// The records of a finished store load (none when it failed).
using ProductsLoaded = std::function<void(const std::vector<ProductRecord>& records)>;

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;

  virtual void setIdentifiers(std::vector<std::string> productIds) = 0;
  virtual const std::vector<std::string>& identifiers() const = 0;
  // Asks the service for the records of the identifiers; they go to `loaded`
  // once, later or at once.
  virtual void loadStore(ProductsLoaded loaded) = 0;
  virtual bool productsLoaded() const = 0;
  virtual std::vector<ProductRecord> products() const = 0;
  // The result goes to `done` once, later or at once.
  virtual void purchase(std::string_view productId, PurchaseResult done) = 0;
};

// The service of this process; a FakePurchaseService until the app installs another.
std::shared_ptr<PurchaseService> currentPurchaseService();
void setCurrentPurchaseService(std::shared_ptr<PurchaseService> service);

}  // namespace plat::iap
