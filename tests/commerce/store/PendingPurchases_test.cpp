#include "commerce/store/PendingPurchases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sys/MemoryPrefs.h"

namespace {

// Counts the saves and keeps the pending text as each save found it.
class SavingPrefs : public plat::MemoryPrefs {
 public:
  bool Save() override {
    saved.push_back(GetString("PURCHASE_ORDER"));
    return true;
  }
  std::vector<std::string> saved;
};

constexpr const char* kLongReceipt = "pidA,MIIT-receipt-0123456789abcdef-tail";

TEST(PendingPurchases, DeleteMatchesExactlyAndTheEmptyIdNamesNothing) {
  struct Case {
    const char* name;
    const char* stored;
    const char* id;
    const char* left;
  };
  const Case cases[] = {
      {"order equal", "o-1&o-12&o-123", "o-12", "o-1&o-123"},
      {"order part is no match", "o-123", "o-12", "o-123"},
      {"empty id", "o-1&pidA,r1", "", "o-1&pidA,r1"},
      {"receipt equal", "pidA,r1&pidB,r12", "r1", "pidB,r12"},
      {"short part of a receipt", "pidA,r12", "r1", "pidA,r12"},
      {"16+ characters inside a receipt", kLongReceipt, "0123456789abcdef", ""},
      {"product id is no receipt", "pidA,r1", "pidA", "pidA,r1"},
      {"repeats all go", "o-1&o-1", "o-1", ""},
      {"&& parts skipped", "&&o-1&&o-2&", "o-1", "o-2"},
  };
  for (const Case& c : cases) {
    SavingPrefs prefs;
    prefs.SetString("PURCHASE_ORDER", c.stored);
    PendingPurchases(prefs).Delete(c.id);
    EXPECT_EQ(prefs.GetString("PURCHASE_ORDER"), c.left) << c.name;
  }
}

TEST(PendingPurchases, AddKeepsOneCopyAndSavesEachChangeAtOnce) {
  SavingPrefs prefs;
  PendingPurchases pending(prefs);
  EXPECT_FALSE(pending.Pending());
  EXPECT_TRUE(pending.Add("o-1", 100));
  EXPECT_FALSE(pending.Add("o-1", 200)) << "present already";
  EXPECT_FALSE(pending.Add("", 200));
  EXPECT_FALSE(pending.Add("a&b", 200)) << "would split into two entries";
  EXPECT_TRUE(pending.Add("pidA,r1", 300));
  EXPECT_EQ(prefs.GetString("PURCHASE_ORDER"), "o-1&pidA,r1");
  EXPECT_EQ(prefs.saved, (std::vector<std::string>{"o-1", "o-1&pidA,r1"}));
  EXPECT_EQ(prefs.GetString("PURCHASE_ORDER_TIME"), "100,o-1") << "receipts carry no stamp";
  pending.Delete("o-1");
  pending.Delete("r1");
  EXPECT_TRUE(prefs.HasKey("PURCHASE_ORDER"));
  EXPECT_FALSE(pending.Pending()) << "an empty text is nothing pending";
  EXPECT_EQ(prefs.saved.back(), "");
}

TEST(PendingPurchases, OrdersExpireAfterADayReceiptsNever) {
  SavingPrefs prefs;
  PendingPurchases pending(prefs);
  pending.Add("old", 0);
  pending.Add("pidA,r1", 0);
  pending.Add("fresh", 50'000);
  prefs.SetString("PURCHASE_ORDER", prefs.GetString("PURCHASE_ORDER") + "&unstamped");
  EXPECT_TRUE(pending.DropExpired(86'400).empty()) << "exactly a day is kept";
  EXPECT_EQ(pending.DropExpired(86'401), std::vector<std::string>{"old"});
  EXPECT_EQ(prefs.GetString("PURCHASE_ORDER"), "pidA,r1&fresh&unstamped");
  EXPECT_EQ(pending.DropExpired(86'401 + 86'401), (std::vector<std::string>{"fresh", "unstamped"}))
      << "an entry found without a stamp is stamped when first seen";
  EXPECT_EQ(prefs.GetString("PURCHASE_ORDER"), "pidA,r1");
}

TEST(PendingPurchases, AMangledTimeTextIsIgnored) {
  SavingPrefs prefs;
  prefs.SetString("PURCHASE_ORDER", "o-1");
  prefs.SetString("PURCHASE_ORDER_TIME", "x,o-1&&5&99999999999999999999,o-1&10");
  PendingPurchases pending(prefs);
  EXPECT_TRUE(pending.DropExpired(100).empty());
  EXPECT_EQ(prefs.GetString("PURCHASE_ORDER_TIME"), "100,o-1");
}

}  // namespace
