#pragma once
// The least of the worker pool: its two counts, announced on every set, and
// whether the extra worker was bought. Main thread only.
#include <cstdint>
#include <vector>

class SCVManager {
 public:
  SCVManager() = delete;

  static std::int32_t TotalCount() { return total_; }
  static void TotalCount(std::int32_t total);
  static std::int32_t AvaliableCount() { return free_; }
  static void AvaliableCount(std::int32_t free);
  static bool IsGetAllScv() { return total_ > 3; }
  static bool IsSCVWorking() { return free_ < total_; }
  static bool haveSCV() { return free_ > 0; }

  static inline bool m_isAlreadyBuyScv = false;
  // The next worker's price: all owned warns "scv_full" and gives 0; beyond the
  // table gives 0 and, outside the store, opens the store's OTHER page.
  static std::int32_t GetSCVCost(bool isInStore);

  static void ResetForTests();

 private:
  static inline std::int32_t total_ = 1;
  static inline std::int32_t free_ = 1;
};
