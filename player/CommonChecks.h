#pragma once
// Input checks of the account pop-ups, the share permission and the level
// and rank checks that decide when their pop-ups appear.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Each sets `registerType` (3 for an address, 2 otherwise) on success only.
bool CheckEmail(const std::string* text, std::int32_t& registerType);
bool IsMobie(const std::string* text, std::int32_t& registerType);
bool CheckAccount(const std::string* text, std::int32_t& registerType);

struct ShareFacts {
  bool canshare = true;
  bool inNewPlayerGuide = false;
  int platform = 0;  // 1 iOS, 2 Android
  int accountChannel = 0;
  int region = 0;
  bool weChat = false, qzone = false, weibo = false;
};
bool CanShare(const ShareFacts& facts);

// The per-player stored values the checks read and write.
struct StoredValues {
  std::function<std::optional<std::int32_t>(const std::string& key)> get;
  std::function<void(const std::string& key, std::int32_t value)> set;
};
// The local player's stored values (PlayerValues: kept per user id).
StoredValues PlayerStoredValues();

// Returns the stored level to report with the current one when it is lower
// (send 3015/9 with both); "Level" itself is left for the level-up pop-up.
std::optional<std::int32_t> JudgeLevel(const StoredValues& stored, std::int32_t level, std::int32_t exp);
// True when the promotion pop-up opens: the rank changed since the last check.
bool Judge_MilitaryRank(const StoredValues& stored, std::int32_t honorSid);
