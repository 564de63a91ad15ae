#include "commerce/store/PendingPurchases.h"

#include <algorithm>
#include <charconv>

#include "platform/log/Log.h"
#include "platform/sys/Prefs.h"

namespace {

constexpr std::size_t kContainsMinLength = 16;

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

std::string joinEntries(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += '&';
    text += part;
  }
  return text;
}

}  // namespace

std::vector<std::string> PendingPurchases::Entries() const { return splitEntries(prefs_.GetString(kKey)); }

bool PendingPurchases::Pending() const { return !prefs_.GetString(kKey).empty(); }

bool PendingPurchases::Names(std::string_view entry, std::string_view id) {
  if (id.empty()) return false;
  const std::size_t comma = entry.find(',');
  if (comma == std::string_view::npos) return entry == id;
  const std::string_view receipt = entry.substr(comma + 1);
  return receipt == id || (id.size() >= kContainsMinLength && receipt.find(id) != std::string_view::npos);
}

bool PendingPurchases::Add(const std::string& entry, std::int64_t nowSeconds) {
  if (entry.empty() || entry.find('&') != std::string::npos) {
    plat::log::warning("pending purchases: an empty entry or one holding \"&\" is not kept");
    return false;
  }
  std::vector<std::string> entries = Entries();
  if (std::find(entries.begin(), entries.end(), entry) != entries.end()) return false;
  entries.push_back(entry);
  std::vector<Stamp> stamps = Stamps();
  if (!IsReceipt(entry)) stamps.push_back({nowSeconds, entry});
  Store(entries, stamps);
  return true;
}

std::size_t PendingPurchases::Delete(const std::string& id) {
  if (id.empty() || !prefs_.HasKey(kKey)) return 0;
  std::vector<std::string> entries = Entries();
  const std::size_t before = entries.size();
  std::erase_if(entries, [&](const std::string& entry) { return Names(entry, id); });
  const std::size_t removed = before - entries.size();
  if (removed == 0) return 0;
  std::vector<Stamp> stamps = Stamps();
  std::erase_if(stamps, [&](const Stamp& stamp) { return Names(stamp.id, id); });
  Store(entries, stamps);
  return removed;
}

std::vector<std::string> PendingPurchases::DropExpired(std::int64_t nowSeconds) {
  std::vector<std::string> entries = Entries();
  std::vector<Stamp> stamps = Stamps();
  std::vector<std::string> dropped;
  std::vector<std::string> kept;
  std::vector<Stamp> keptStamps;
  bool stamped = false;
  for (const std::string& entry : entries) {
    if (IsReceipt(entry)) {
      kept.push_back(entry);
      continue;
    }
    auto stamp = std::find_if(stamps.begin(), stamps.end(), [&](const Stamp& s) { return s.id == entry; });
    if (stamp == stamps.end()) {
      keptStamps.push_back({nowSeconds, entry});
      kept.push_back(entry);
      stamped = true;
    } else if (nowSeconds - stamp->seconds > kOrderLifeSeconds) {
      dropped.push_back(entry);
    } else {
      keptStamps.push_back(*stamp);
      kept.push_back(entry);
    }
  }
  if (!dropped.empty() || stamped || keptStamps.size() != stamps.size()) Store(kept, keptStamps);
  return dropped;
}

std::vector<PendingPurchases::Stamp> PendingPurchases::Stamps() const {
  std::vector<Stamp> stamps;
  for (const std::string& part : splitEntries(prefs_.GetString(kTimeKey))) {
    const std::size_t comma = part.find(',');
    Stamp stamp;
    if (comma == std::string::npos) continue;
    auto [end, ec] = std::from_chars(part.data(), part.data() + comma, stamp.seconds);
    if (ec != std::errc() || end != part.data() + comma) continue;
    stamp.id = part.substr(comma + 1);
    stamps.push_back(std::move(stamp));
  }
  return stamps;
}

void PendingPurchases::Store(const std::vector<std::string>& entries, const std::vector<Stamp>& stamps) {
  prefs_.SetString(kKey, joinEntries(entries));
  std::vector<std::string> stampTexts;
  stampTexts.reserve(stamps.size());
  for (const Stamp& stamp : stamps) stampTexts.push_back(std::to_string(stamp.seconds) + "," + stamp.id);
  prefs_.SetString(kTimeKey, joinEntries(stampTexts));
  prefs_.Save();
}
