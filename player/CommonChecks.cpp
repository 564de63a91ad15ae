/*
 * Checks account input against patterns, decides whether sharing is offered, and compares level
 * and rank with the values stored earlier. The level and rank checks reach storage only through
 * the two functions in StoredValues, which PlayerStoredValues binds to PlayerValues. Both write as
 * well as read, so they are not plain queries.
 */
#include "player/CommonChecks.h"

#include <regex>

#include "core/tools/PlayerValues.h"

namespace {

constexpr int kChannelHaiwai = 30;
constexpr int kChannelOwn = 1;
constexpr int kPlatformIos = 1, kPlatformAndroid = 2;
constexpr int kRegionBarred = 2;
// Account texts are short; a longer one is refused before the pattern runs.
constexpr std::size_t kMaxInputLength = 256;

// A null text counts as no match, and the length test stands before the regex so that it is
// skipped for long input.
bool matches(const std::string* text, const std::regex& pattern) {
  return text && text->size() <= kMaxInputLength && std::regex_match(*text, pattern);
}

bool check(const std::string* text, const std::regex& pattern, std::int32_t type, std::int32_t& registerType) {
  if (!matches(text, pattern)) return false;
  registerType = type;
  return true;
}

}  // namespace

bool CheckEmail(const std::string* text, std::int32_t& registerType) {
  static const std::regex pattern(R"(^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$)");
  return check(text, pattern, 3, registerType);
}

bool IsMobie(const std::string* text, std::int32_t& registerType) {
  static const std::regex pattern("^[1][0-9]{10}$");
  return check(text, pattern, 2, registerType);
}

bool CheckAccount(const std::string* text, std::int32_t& registerType) {
  static const std::regex pattern("^[A-Za-z0-9_-]{6,16}$");
  return check(text, pattern, 2, registerType);
}

bool CanShare(const ShareFacts& f) {
  if (!f.canshare || f.inNewPlayerGuide) return false;
  if (f.platform == kPlatformAndroid && f.accountChannel == kChannelHaiwai) return false;
  if (f.platform == kPlatformIos && f.region == kRegionBarred) return false;
  // The refusals above also bind this channel. Past them it may share with none of the three apps
  // present, while other channels need at least one.
  if (f.accountChannel == kChannelOwn) return true;
  return f.weChat || f.qzone || f.weibo;
}

StoredValues PlayerStoredValues() {
  StoredValues stored;
  stored.get = [](const std::string& key) -> std::optional<std::int32_t> {
    if (!PlayerValues::JudgeHas(key)) return std::nullopt;
    return PlayerValues::GetInt(key);
  };
  stored.set = [](const std::string& key, std::int32_t value) { PlayerValues::SetInt(key, value); };
  return stored;
}

std::optional<std::int32_t> JudgeLevel(const StoredValues& stored, std::int32_t level, std::int32_t exp) {
  // A missing level is seeded with the current one, so the first check finds no rise. With 4
  // stored and a level of 5 the result is 4, and it stays 4 on later calls until "Level" is stored
  // elsewhere.
  if (!stored.get("Level")) stored.set("Level", level);
  if (!stored.get("Exp")) stored.set("Exp", exp);
  const std::int32_t oldLevel = stored.get("Level").value_or(level);
  stored.set("Exp", exp);
  if (oldLevel < level) return oldLevel;
  return std::nullopt;
}

bool Judge_MilitaryRank(const StoredValues& stored, std::int32_t honorSid) {
  const auto old = stored.get("HonorSid");
  // An absent value never equals a number, so the first check stores the rank and returns false
  // through has_value. A later change from 3 to 4 returns true once, since 4 is then stored.
  if (old == honorSid) return false;
  stored.set("HonorSid", honorSid);
  return old.has_value();
}
