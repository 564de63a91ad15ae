#pragma once
// The purchases paid but not yet granted, kept in stored settings so that they
// outlive the process: "PURCHASE_ORDER" holds the entries joined by "&" (the
// login request and the network pump read the same text). An entry is a
// WeChat or AliPay order identifier, or an iOS purchase "pid,receipt". Order
// entries also get their creation time in "PURCHASE_ORDER_TIME" (entries
// "<unix seconds>,<id>" joined by "&") so that one never granted expires.
// Every change is saved before it returns, so a host or service call made
// after it cannot outrun it. The object keeps both lists parsed and joined
// and reads the settings again only when they changed since it last read or
// wrote them (`Prefs::Revision`; a store that cannot tell is read each time).
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class Prefs;
}

class PendingPurchases {
 public:
  static constexpr std::string_view kKey = "PURCHASE_ORDER";
  static constexpr std::string_view kTimeKey = "PURCHASE_ORDER_TIME";
  static constexpr std::int64_t kOrderLifeSeconds = 24 * 60 * 60;

  explicit PendingPurchases(plat::Prefs& prefs) : prefs_(prefs) {}

  // The entries in order; empty parts ("&&") are skipped.
  std::vector<std::string> Entries() const;
  // The stored text is not empty.
  bool Pending() const;
  // Adds an entry that is not present yet (an empty one is refused); false
  // when nothing changed. An order entry (no ",") is stamped with `nowSeconds`.
  bool Add(const std::string& entry, std::int64_t nowSeconds);
  // Removes the entries that name the identifier exactly: an order entry equal
  // to it; a "pid,receipt" entry whose receipt equals it or, for identifiers of
  // 16 characters or more, contains it. "" names nothing. The count removed.
  std::size_t Delete(const std::string& id);
  // Drops the order entries stamped more than a day before `nowSeconds`
  // (entries without a stamp get one now); the dropped entries.
  std::vector<std::string> DropExpired(std::int64_t nowSeconds);

  // Whether `entry` names the identifier under the rules of Delete.
  static bool Names(std::string_view entry, std::string_view id);
  static bool IsReceipt(std::string_view entry) { return entry.find(',') != std::string_view::npos; }

 private:
  // One part of a joined text, held where it is joined (the entries in
  // `entriesText_`, a stamp's identifier in `stampsText_`) rather than as a
  // string of its own, so that cutting one out moves only these plain records:
  // its length, where its receipt starts (past the first ","; npos for none)
  // and hashes that rule out most parts before their texts are compared.
  struct Named {
    static Named Of(std::string_view text);
    // Names(text, id) for this part's text, starting at `text`; `idHash` is the
    // identifier's `Hash`. Only a receipt can name a long identifier without equalling it.
    bool Names(const char* text, std::string_view id, std::size_t idHash) const {
      const bool mayContain = receiptAt != std::string_view::npos && id.size() >= kContainsMinLength;
      return (keyHash == idHash || mayContain) && NamesText(std::string_view(text, size), id);
    }
    bool NamesText(std::string_view text, std::string_view id) const;
    // Whether this part, starting at `text`, is `other` (of hash `otherHash`).
    bool Is(const char* text, std::string_view other, std::size_t otherHash) const {
      return textHash == otherHash && std::string_view(text, size) == other;
    }
    static std::size_t Hash(std::string_view text);
    std::size_t size;
    std::size_t receiptAt;
    std::size_t textHash;
    // Of the part an identifier equals when it names the text: the receipt or the whole text.
    std::size_t keyHash;
  };
  struct Stamp {
    std::int64_t seconds = 0;
    Named id;                  // the last `id.size` characters of its part
    std::size_t textSize = 0;  // "<seconds>,<id>" as joined in `stampsText_`
  };
  // Identifiers this long name a receipt that contains them.
  static constexpr std::size_t kContainsMinLength = 16;

  // Reads both lists when the settings changed since they were last read or written.
  void Current() const;
  // Writes the joined entries, and the joined stamps when they changed or the
  // settings do not hold them as joined here, and saves.
  void Store(bool stampsChanged);

  plat::Prefs& prefs_;
  // The settings' revision the lists below hold; 0 before the first read.
  mutable std::uint64_t revision_ = 0;
  mutable std::vector<Named> entries_;
  mutable std::vector<Stamp> stamps_;
  mutable std::string entriesText_;
  mutable std::string stampsText_;
  // The settings hold `stampsText_` as it is.
  mutable bool stampsStored_ = false;
};
