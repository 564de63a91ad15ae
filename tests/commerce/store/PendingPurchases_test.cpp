/*
 * Checks the list of unfinished purchases, kept in the settings as one text of entries joined by
 * "&", with a second text of "time,order" stamps beside it. An entry such as "o-1" is an order and
 * gets a stamp; one with a comma, such as "pidA,r1", is a receipt behind its product id and gets
 * none. Several PendingPurchases objects may work on the same settings, so the tests compare the
 * stored texts with what other objects read. Add, Delete and DropExpired are each followed from
 * their return value to the text they leave.
 */
#include "commerce/store/PendingPurchases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sys/FilePrefs.h"
#include "platform/sys/MemoryPrefs.h"
#include "tests/support/TempDir.h"

namespace {

// Counts the saves and keeps the pending text as each save found it.
class SavingPrefs : public plat::MemoryPrefs {
 public:
  // The text is read inside the save, so a save made before the new text was set would show up
  // here as the old one.
  bool Save() override {
    saved.push_back(GetString("PURCHASE_ORDER"));
    return true;
  }
  std::vector<std::string> saved;
};

// The run 0123456789abcdef is exactly 16 characters, the shortest part of a receipt that the cases
// below accept as naming it.
constexpr const char* kLongReceipt = "pidA,MIIT-receipt-0123456789abcdef-tail";

TEST(PendingPurchases, DeleteMatchesExactlyAndTheEmptyIdNamesNothing) {
  struct Case {
    const char* name;
    const char* stored;
    const char* id;
    const char* left;
  };
  // An order must equal the id as a whole, and a receipt is compared by what follows its comma.
  // "o-12" therefore leaves both "o-1" and "o-123" alone. Rewriting the list also drops empty
  // parts: "&&o-1&&o-2&" without "o-1" becomes "o-2".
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
    // A temporary object is enough, because the new text is in the settings by the time Delete
    // returns.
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
  // Five calls to Add made two saves: a refused entry saves nothing.
  EXPECT_EQ(prefs.saved, (std::vector<std::string>{"o-1", "o-1&pidA,r1"}));
  EXPECT_EQ(prefs.GetString("PURCHASE_ORDER_TIME"), "100,o-1") << "receipts carry no stamp";
  pending.Delete("o-1");
  pending.Delete("r1");
  // Deleting the last entry leaves the key with an empty text, so Pending has to judge the text
  // and not the key's presence.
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
  // Written past the object, so this order enters the list without a stamp.
  prefs.SetString("PURCHASE_ORDER", prefs.GetString("PURCHASE_ORDER") + "&unstamped");
  EXPECT_TRUE(pending.DropExpired(86'400).empty()) << "exactly a day is kept";
  // The age must exceed 86400 seconds. "old", stamped 0, is now 86401 old, while "fresh" is 86401
  // - 50000 = 36401 old and stays.
  EXPECT_EQ(pending.DropExpired(86'401), std::vector<std::string>{"old"});
  EXPECT_EQ(prefs.GetString("PURCHASE_ORDER"), "pidA,r1&fresh&unstamped");
  // The first DropExpired stamped "unstamped" with 86400, so at 172802 it is 86402 old and goes.
  // The receipt dates from 0 and still stays.
  EXPECT_EQ(pending.DropExpired(86'401 + 86'401), (std::vector<std::string>{"fresh", "unstamped"}))
      << "an entry found without a stamp is stamped when first seen";
  EXPECT_EQ(prefs.GetString("PURCHASE_ORDER"), "pidA,r1");
}

TEST(PendingPurchases, AMangledTimeTextIsIgnored) {
  SavingPrefs prefs;
  prefs.SetString("PURCHASE_ORDER", "o-1");
  // No piece yields a stamp: a time that is no number, an empty piece, two without an order, and a
  // number too large for 64 bits. The order then counts as first seen at 100.
  prefs.SetString("PURCHASE_ORDER_TIME", "x,o-1&&5&99999999999999999999,o-1&10");
  PendingPurchases pending(prefs);
  EXPECT_TRUE(pending.DropExpired(100).empty());
  EXPECT_EQ(prefs.GetString("PURCHASE_ORDER_TIME"), "100,o-1");
}

// Settings that cannot tell whether they changed: every use reads them again.
class UntrackedPrefs : public plat::MemoryPrefs {
 public:
  std::uint64_t Revision() const override { return 0; }
};

// One object makes every kind of change; after each, another object made on the
// same settings, and one kept since the start, read what it wrote, and the
// stored texts are the joined lists.
void expectEveryChangeReadBack(plat::MemoryPrefs& prefs, const char* kind) {
  // The starting texts are untidy on purpose. The first change writes them back clean: empty
  // entries vanish, "007,old" becomes "7,old" and "x,y" is dropped.
  prefs.SetString("PURCHASE_ORDER", "&old&&pidA,r1&");
  prefs.SetString("PURCHASE_ORDER_TIME", "007,old&x,y");
  PendingPurchases writer(prefs);
  // This object makes no changes, and it has already read the list once before the first step, so
  // a reading it held on to would be out of date after each change.
  const PendingPurchases keeper(prefs);
  EXPECT_EQ(keeper.Entries(), (std::vector<std::string>{"old", "pidA,r1"})) << kind;
  struct Step {
    std::function<void()> run;
    const char* entries;
    const char* stamps;
  };
  // The steps build on each other, so their order matters. DropExpired(90'001) removes "old"
  // because 90001 - 7 = 89994 is over a day, while "o-2" has age 0. "o-3" is set from outside
  // without a stamp, so deleting it leaves the stamps as they are.
  const Step steps[] = {
      {[&] { writer.Add("pidB,r2", 90'000); }, "old&pidA,r1&pidB,r2", "7,old"},
      {[&] { writer.Add("o-1", 90'000); }, "old&pidA,r1&pidB,r2&o-1", "7,old&90000,o-1"},
      {[&] { writer.Delete("o-1"); }, "old&pidA,r1&pidB,r2", "7,old"},
      {[&] { writer.Add("o-2", 90'001); }, "old&pidA,r1&pidB,r2&o-2", "7,old&90001,o-2"},
      {[&] { writer.Delete("r2"); }, "old&pidA,r1&o-2", "7,old&90001,o-2"},
      {[&] { writer.DropExpired(90'001); }, "pidA,r1&o-2", "90001,o-2"},
      {[&] { prefs.SetString("PURCHASE_ORDER", "pidA,r1&o-2&o-3"); }, "pidA,r1&o-2&o-3", "90001,o-2"},
      {[&] { writer.Delete("o-3"); }, "pidA,r1&o-2", "90001,o-2"},
      {[&] { writer.Delete("o-2"); }, "pidA,r1", ""},
      {[&] { writer.Add("o-4", 5); }, "pidA,r1&o-4", "5,o-4"},
      {[&] { writer.Delete("r1"); }, "o-4", "5,o-4"},
      {[&] { writer.Delete("o-4"); }, "", ""},
      {[&] { writer.Add("o-5", 6); }, "o-5", "6,o-5"},
      // An expiry that changes nothing keeps the stamps as stored: a later delete
      // cuts out only the stamp it names.
      {[&] { prefs.SetString("PURCHASE_ORDER_TIME", "6,o-5&8,gone"); }, "o-5", "6,o-5&8,gone"},
      {[&] { prefs.SetString("PURCHASE_ORDER", "o-5&o-5"); }, "o-5&o-5", "6,o-5&8,gone"},
      {[&] { writer.DropExpired(7); }, "o-5&o-5", "6,o-5&8,gone"},
      {[&] { writer.Add("o-6", 9); }, "o-5&o-5&o-6", "6,o-5&8,gone&9,o-6"},
      {[&] { writer.Delete("o-5"); }, "o-6", "8,gone&9,o-6"},
  };
  int step = 0;
  for (const Step& s : steps) {
    s.run();
    EXPECT_EQ(prefs.GetString("PURCHASE_ORDER"), s.entries) << kind << " step " << step;
    EXPECT_EQ(prefs.GetString("PURCHASE_ORDER_TIME"), s.stamps) << kind << " step " << step;
    const std::vector<std::string> expected = PendingPurchases(prefs).Entries();
    EXPECT_EQ(keeper.Entries(), expected) << kind << " step " << step;
    EXPECT_EQ(writer.Entries(), expected) << kind << " step " << step;
    ++step;
  }
}

TEST(PendingPurchases, AnotherReaderOfTheSettingsSeesEachChange) {
  plat::MemoryPrefs fresh;
  PendingPurchases(fresh).Add("pidA,r1", 1);
  // The first entry is a receipt, which has no stamp of its own, yet the key is written.
  EXPECT_TRUE(fresh.HasKey("PURCHASE_ORDER_TIME")) << "the stamps are stored with the first change";

  plat::MemoryPrefs tracked;
  expectEveryChangeReadBack(tracked, "tracked");
  // The revision stays 0 here, so it cannot tell a reader that the texts changed.
  UntrackedPrefs untracked;
  expectEveryChangeReadBack(untracked, "untracked");
}

TEST(PendingPurchases, SettingsReadFromTheirFileHoldWhatEachChangeSaved) {
  testing_support::TempDir dir;
  {
    plat::FilePrefs prefs(dir.path());
    PendingPurchases pending(prefs);
    pending.Add("o-1", 10);
    pending.Add("pidA,r1", 11);
    pending.Add("o-2", 12);
    pending.Delete("o-1");
    // Opened while the first settings object is still alive, so what it reads cannot come from a
    // write made at that object's destruction.
    plat::FilePrefs reread(dir.path());
    EXPECT_EQ(reread.GetString("PURCHASE_ORDER"), "pidA,r1&o-2") << "each change saved at once";
    EXPECT_EQ(reread.GetString("PURCHASE_ORDER_TIME"), "12,o-2");
  }
  plat::FilePrefs prefs(dir.path());
  EXPECT_EQ(PendingPurchases(prefs).Entries(), (std::vector<std::string>{"pidA,r1", "o-2"}));
}

TEST(PendingPurchases, AKeptObjectReadsAChangeMadeByAnother) {
  plat::MemoryPrefs prefs;
  PendingPurchases first(prefs);
  PendingPurchases second(prefs);
  first.Add("o-1", 1);
  EXPECT_FALSE(second.Add("o-1", 2)) << "present: the other object added it";
  second.Add("o-2", 2);
  EXPECT_EQ(first.Delete("o-2"), 1u);
  EXPECT_EQ(prefs.GetString("PURCHASE_ORDER"), "o-1");
  EXPECT_EQ(prefs.GetString("PURCHASE_ORDER_TIME"), "1,o-1");
  // The settings are wiped without either object being told, and both must then find the list
  // empty.
  prefs.DeleteAll();
  EXPECT_TRUE(first.Entries().empty());
  EXPECT_EQ(second.Delete("o-1"), 0u);
}

}  // namespace
