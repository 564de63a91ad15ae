#include "commerce/store/PendingPurchases.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <utility>

#include "platform/log/Log.h"
#include "platform/sys/Prefs.h"

namespace {

std::vector<std::string> splitEntries(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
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
  return static_cast<std::size_t>(end - digits) + 1 + id.size();
}

// Removes the items `drop` names from `items` and their parts (each `size(item)`
// long) from `joined`, the items joined by "&", in place; the count removed.
template <typename Item, typename Size, typename Drop>
std::size_t eraseJoined(std::vector<Item>& items, std::string& joined, Size size, Drop drop) {
  std::size_t at = 0;  // where the item looked at starts in `joined`
  auto kept = items.begin();
  for (auto item = items.begin(); item != items.end(); ++item) {
    const std::size_t length = size(*item);
    if (!drop(*item)) {
      if (kept != item) *kept = std::move(*item);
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
  for (const Named& entry : entries_) entries.push_back(entry.text);
  return entries;
}

bool PendingPurchases::Pending() const { return !prefs_.GetString(kKey).empty(); }

namespace {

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

PendingPurchases::Named::Named(std::string named)
    : text(std::move(named)),
      receiptAt(receiptStart(text)),
      textHash(Hash(text)),
      keyHash(receiptAt == std::string::npos ? textHash : Hash(std::string_view(text).substr(receiptAt))) {}

std::size_t PendingPurchases::Named::Hash(std::string_view text) { return std::hash<std::string_view>{}(text); }

bool PendingPurchases::Named::NamesText(std::string_view id) const {
  return namesAt(text, receiptAt, id, kContainsMinLength);
}

bool PendingPurchases::Names(std::string_view entry, std::string_view id) {
  return namesAt(entry, receiptStart(entry), id, kContainsMinLength);
}

bool PendingPurchases::Add(const std::string& entry, std::int64_t nowSeconds) {
  if (entry.empty() || entry.find('&') != std::string::npos) {
    plat::log::warning("pending purchases: an empty entry or one holding \"&\" is not kept");
    return false;
  }
  Current();
  const std::size_t hash = Named::Hash(entry);
  const auto present = [&](const Named& kept) { return kept.Is(entry, hash); };
  if (std::any_of(entries_.begin(), entries_.end(), present)) return false;
  entries_.emplace_back(entry);
  appendPart(entriesText_, entry);
  if (!IsReceipt(entry)) {
    stamps_.push_back({nowSeconds, Named(entry), appendStamp(stampsText_, nowSeconds, entry)});
  }
  Store(!IsReceipt(entry));
  return true;
}

std::size_t PendingPurchases::Delete(const std::string& id) {
  if (id.empty()) return 0;
  Current();
  const std::size_t hash = Named::Hash(id);
  const std::size_t removed = eraseJoined(
      entries_, entriesText_, [](const Named& entry) { return entry.text.size(); },
      [&](const Named& entry) { return entry.Names(id, hash); });
  if (removed == 0) return 0;
  const std::size_t unstamped = eraseJoined(
      stamps_, stampsText_, [](const Stamp& stamp) { return stamp.textSize; },
      [&](const Stamp& stamp) { return stamp.id.Names(id, hash); });
  Store(unstamped > 0);
  return removed;
}

std::vector<std::string> PendingPurchases::DropExpired(std::int64_t nowSeconds) {
  Current();
  std::vector<std::string> dropped;
  std::vector<Named> kept;
  std::vector<Stamp> keptStamps;
  bool stamped = false;
  for (Named& entry : entries_) {
    if (entry.receiptAt != std::string::npos) {
      kept.push_back(std::move(entry));
      continue;
    }
    const auto itsStamp = [&](const Stamp& s) { return s.id.Is(entry.text, entry.textHash); };
    auto stamp = std::find_if(stamps_.begin(), stamps_.end(), itsStamp);
    if (stamp == stamps_.end()) {
      keptStamps.push_back({nowSeconds, entry});
      kept.push_back(std::move(entry));
      stamped = true;
    } else if (nowSeconds - stamp->seconds > kOrderLifeSeconds) {
      dropped.push_back(std::move(entry.text));
    } else {
      keptStamps.push_back(*stamp);
      kept.push_back(std::move(entry));
    }
  }
  const bool changed = !dropped.empty() || stamped || keptStamps.size() != stamps_.size();
  entries_ = std::move(kept);
  stamps_ = std::move(keptStamps);
  if (changed) {
    Rejoin();
    Store(true);
  }
  return dropped;
}

void PendingPurchases::Current() const {
  const std::uint64_t revision = prefs_.Revision();
  if (revision != 0 && revision == revision_) return;
  entries_.clear();
  for (std::string& entry : splitEntries(prefs_.GetString(kKey))) entries_.emplace_back(std::move(entry));
  stamps_.clear();
  const std::string stamps = prefs_.GetString(kTimeKey);
  for (std::string& part : splitEntries(stamps)) {
    const std::size_t comma = part.find(',');
    if (comma == std::string::npos) continue;
    std::int64_t seconds = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + comma, seconds);
    if (ec != std::errc() || end != part.data() + comma) continue;
    stamps_.push_back({seconds, Named(part.substr(comma + 1))});
  }
  Rejoin();
  stampsStored_ = stamps == stampsText_ && prefs_.HasKey(kTimeKey);
  revision_ = revision;
}

void PendingPurchases::Rejoin() const {
  entriesText_.clear();
  for (const Named& entry : entries_) appendPart(entriesText_, entry.text);
  stampsText_.clear();
  for (Stamp& stamp : stamps_) stamp.textSize = appendStamp(stampsText_, stamp.seconds, stamp.id.text);
}

void PendingPurchases::Store(bool stampsChanged) {
  prefs_.SetString(kKey, entriesText_);
  if (stampsChanged || !stampsStored_) prefs_.SetString(kTimeKey, stampsText_);
  stampsStored_ = true;
  revision_ = prefs_.Revision();
  prefs_.Save();
}
