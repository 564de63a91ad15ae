/*
 * Keeps two "&"-joined lists in the settings in step with parsed records of their parts. Current
 * parses both when the settings' revision moved, and the methods that change or list entries call
 * it first, since records and joined texts are only valid together. A record holds no text, just
 * lengths and hashes, so its place is found by adding up the sizes before it. Changes edit records
 * and text alike, then Store writes and saves them.
 */
#include "commerce/store/PendingPurchases.h"

#include <charconv>
#include <functional>
#include <utility>

#include "platform/log/Log.h"
#include "platform/sys/Prefs.h"

namespace {

// Calls `part` with each non-empty part of a text joined by "&".
template <typename Part>
void forEachPart(std::string_view text, Part part) {
  std::size_t start = 0;
  // An end at the text's size moves `start` one past it, which ends the loop. "a&&b" gives "a" and
  // "b".
  while (start <= text.size()) {
    std::size_t end = text.find('&', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) part(text.substr(start, end - start));
    start = end + 1;
  }
}

void appendPart(std::string& joined, std::string_view part) {
  if (!joined.empty()) joined += '&';
  joined += part;
}

// Appends "<seconds>,<id>"; the length of that part.
std::size_t appendStamp(std::string& joined, std::int64_t seconds, std::string_view id) {
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, seconds);
  (void)ec;  // an int64 always fits
  if (!joined.empty()) joined += '&';
  joined.append(digits, end);
  joined += ',';
  joined += id;
  // Leaves out the separating "&": 100 seconds and "ab" add "100,ab" and give 6.
  return static_cast<std::size_t>(end - digits) + 1 + id.size();
}

// Removes the items `drop` names from `items` and their parts (each `size(item)`
// long) from `joined`, the items joined by "&", in place; `drop` is given the
// item and where its part starts. The count removed.
template <typename Item, typename Size, typename Drop>
std::size_t eraseJoined(std::vector<Item>& items, std::string& joined, Size size, Drop drop) {
  // Dropping "bb" from "a&bb&c" erases three characters at 2 and leaves "a&c"; `at` stays, since
  // "c" now starts there. Dropping "c" too reaches the end of the text, so the "&" before it goes
  // and "a" remains.
  std::size_t at = 0;  // where the item looked at starts in `joined`
  auto kept = items.begin();
  for (auto item = items.begin(); item != items.end(); ++item) {
    const std::size_t length = size(*item);
    if (!drop(*item, joined.data() + at)) {
      // Kept items move down over the dropped ones, so their order still matches the joined text.
      if (kept != item) *kept = *item;
      ++kept;
      at += length + 1;
    } else if (at + length < joined.size()) {
      joined.erase(at, length + 1);  // the part and the "&" after it
    } else {
      joined.erase(at == 0 ? 0 : at - 1);  // the last part and the "&" before it
    }
  }
  const auto removed = static_cast<std::size_t>(items.end() - kept);
  items.erase(kept, items.end());
  return removed;
}

}  // namespace

std::vector<std::string> PendingPurchases::Entries() const {
  Current();
  std::vector<std::string> entries;
  entries.reserve(entries_.size());
  std::size_t at = 0;
  for (const Named& entry : entries_) {
    entries.emplace_back(entriesText_, at, entry.size);
    // One more than the size, to step over the "&".
    at += entry.size + 1;
  }
  return entries;
}

bool PendingPurchases::Pending() const { return !prefs_.GetString(kKey).empty(); }

namespace {

// "p1,abc" is named by "abc" but not by "p1" or by the whole entry. The minimum length keeps a
// short identifier from matching by chance somewhere inside a long receipt.
bool namesAt(std::string_view entry, std::size_t receiptAt, std::string_view id, std::size_t containsMinLength) {
  if (id.empty()) return false;
  if (receiptAt == std::string_view::npos) return entry == id;
  const std::string_view receipt = entry.substr(receiptAt);
  return receipt == id || (id.size() >= containsMinLength && receipt.find(id) != std::string_view::npos);
}

std::size_t receiptStart(std::string_view entry) {
  const std::size_t comma = entry.find(',');
  return comma == std::string_view::npos ? comma : comma + 1;
}

}  // namespace

// For "pid,receipt" the key hash covers the receipt alone, as that is what an identifier is
// compared with; without a comma both hashes are the same.
PendingPurchases::Named PendingPurchases::Named::Of(std::string_view text) {
  const std::size_t receiptAt = receiptStart(text);
  const std::size_t textHash = Hash(text);
  return {text.size(), receiptAt, textHash, receiptAt == std::string_view::npos ? textHash : Hash(text.substr(receiptAt))};
}

std::size_t PendingPurchases::Named::Hash(std::string_view text) { return std::hash<std::string_view>{}(text); }

bool PendingPurchases::Named::NamesText(std::string_view text, std::string_view id) const {
  return namesAt(text, receiptAt, id, kContainsMinLength);
}

bool PendingPurchases::Names(std::string_view entry, std::string_view id) {
  return namesAt(entry, receiptStart(entry), id, kContainsMinLength);
}

bool PendingPurchases::Add(const std::string& entry, std::int64_t nowSeconds) {
  // An "&" inside an entry would split it in two at the next parse.
  if (entry.empty() || entry.find('&') != std::string::npos) {
    plat::log::warning("pending purchases: an empty entry or one holding \"&\" is not kept");
    return false;
  }
  Current();
  const Named named = Named::Of(entry);
  std::size_t at = 0;
  for (const Named& kept : entries_) {
    if (kept.Is(entriesText_.data() + at, entry, named.textHash)) return false;
    at += kept.size + 1;
  }
  entries_.push_back(named);
  appendPart(entriesText_, entry);
  // Only entries without a comma are stamped, so purchases with a receipt have no age and do not
  // expire.
  const bool order = named.receiptAt == std::string_view::npos;
  if (order) stamps_.push_back({nowSeconds, named, appendStamp(stampsText_, nowSeconds, entry)});
  Store(order);
  return true;
}

std::size_t PendingPurchases::Delete(const std::string& id) {
  if (id.empty()) return 0;
  Current();
  // Hashed once here; each record then compares numbers and looks at its text only when the hashes
  // agree or a receipt may contain the identifier.
  const std::size_t hash = Named::Hash(id);
  const std::size_t removed = eraseJoined(
      entries_, entriesText_, [](const Named& entry) { return entry.size; },
      [&](const Named& entry, const char* text) { return entry.Names(text, id, hash); });
  if (removed == 0) return 0;
  // The stamps go by the same naming rule, so a deleted order leaves no creation time behind for a
  // later entry of the same identifier.
  const std::size_t unstamped = eraseJoined(
      stamps_, stampsText_, [](const Stamp& stamp) { return stamp.textSize; },
      [&](const Stamp& stamp, const char* part) {  // the identifier ends the part
        return stamp.id.Names(part + (stamp.textSize - stamp.id.size), id, hash);
      });
  Store(unstamped > 0);
  return removed;
}

std::vector<std::string> PendingPurchases::DropExpired(std::int64_t nowSeconds) {
  Current();
  // Where each stamp's identifier starts in `stampsText_`.
  std::vector<std::size_t> stampAt;
  stampAt.reserve(stamps_.size());
  std::size_t at = 0;
  for (const Stamp& stamp : stamps_) {
    // The identifier ends its part: "100,ab" starting at 0 has size 6 and an identifier of 2,
    // which gives 4.
    stampAt.push_back(at + stamp.textSize - stamp.id.size);
    at += stamp.textSize + 1;
  }
  std::vector<std::string> dropped;
  std::vector<Named> kept;
  std::vector<Stamp> keptStamps;
  std::string keptText;
  std::string keptStampsText;
  bool stamped = false;
  at = 0;
  for (const Named& entry : entries_) {
    const std::string_view text = std::string_view(entriesText_).substr(at, entry.size);
    at += entry.size + 1;
    if (entry.receiptAt != std::string_view::npos) {
      kept.push_back(entry);
      appendPart(keptText, text);
      continue;
    }
    std::size_t s = 0;
    while (s < stamps_.size() && !stamps_[s].id.Is(stampsText_.data() + stampAt[s], text, entry.textHash)) ++s;
    if (s == stamps_.size()) {
      // An order without a stamp starts its full life now instead of being dropped at an unknown
      // age.
      keptStamps.push_back({nowSeconds, entry, appendStamp(keptStampsText, nowSeconds, text)});
      stamped = true;
    } else if (nowSeconds - stamps_[s].seconds > kOrderLifeSeconds) {
      // The limit itself is still kept: an age of 86400 seconds stays, 86401 goes. The stamp is
      // not copied either, so it leaves with its entry.
      dropped.emplace_back(text);
      continue;
    } else {
      keptStamps.push_back({stamps_[s].seconds, entry, appendStamp(keptStampsText, stamps_[s].seconds, text)});
    }
    kept.push_back(entry);
    appendPart(keptText, text);
  }
  // The count comparison notices stamps that belong to no entry; the loop copies only stamps it
  // reached through an entry.
  const bool changed = !dropped.empty() || stamped || keptStamps.size() != stamps_.size();
  // Otherwise the lists stay as the settings hold them (a duplicate entry may have
  // taken an unused stamp's place in `keptStamps`).
  if (changed) {
    entries_ = std::move(kept);
    stamps_ = std::move(keptStamps);
    entriesText_ = std::move(keptText);
    stampsText_ = std::move(keptStampsText);
    Store(true);
  }
  return dropped;
}

void PendingPurchases::Current() const {
  const std::uint64_t revision = prefs_.Revision();
  // Zero is excluded because `revision_` also starts at 0; otherwise the first call could take the
  // empty lists for current ones.
  if (revision != 0 && revision == revision_) return;
  // Joined anew: empty parts and malformed stamps are left out.
  entries_.clear();
  entriesText_.clear();
  forEachPart(prefs_.GetString(kKey), [&](std::string_view part) {
    entries_.push_back(Named::Of(part));
    appendPart(entriesText_, part);
  });
  stamps_.clear();
  stampsText_.clear();
  // Held in a variable because the parts are views into it and the whole text is compared again
  // below.
  const std::string stamps = prefs_.GetString(kTimeKey);
  forEachPart(stamps, [&](std::string_view part) {
    const std::size_t comma = part.find(',');
    if (comma == std::string_view::npos) return;
    std::int64_t seconds = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + comma, seconds);
    // The number must fill everything before the comma: "12x,id" stops at "x" and is left out.
    if (ec != std::errc() || end != part.data() + comma) return;
    const std::string_view id = part.substr(comma + 1);
    stamps_.push_back({seconds, Named::Of(id), appendStamp(stampsText_, seconds, id)});
  });
  // False when parsing left something out or the key is absent, which makes the next Store write
  // the stamps even if that change did not touch them.
  stampsStored_ = stamps == stampsText_ && prefs_.HasKey(kTimeKey);
  revision_ = revision;
}

void PendingPurchases::Store(bool stampsChanged) {
  prefs_.SetString(kKey, entriesText_);
  if (stampsChanged || !stampsStored_) prefs_.SetString(kTimeKey, stampsText_);
  stampsStored_ = true;
  // Taken after both writes, so that the object's own change does not cause a new parse.
  revision_ = prefs_.Revision();
  prefs_.Save();
}
