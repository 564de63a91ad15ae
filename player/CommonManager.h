#pragma once
// The feature manager of the replies that concern the player as a whole:
// resource refreshes, level-ups, mail and report arrivals, one-button mail
// operations, announcements, report sharing, protection time, hourglass
// counts and the rating pages. Main thread only.
//
// Registered in place of the core placeholder through InstallCommonManager().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IManager.h"
#include "net/ByteBuffer.h"
#include "player/OwnedRecords.h"

struct UpgradeInfo {
  std::int32_t level = 0;
  std::int32_t crystal = 0;
  std::int32_t alloy = 0;
  std::int32_t coin = 0;
  bool operator==(const UpgradeInfo&) const = default;
};

class CommonManager final : public IManager {
 public:
  bool canShareWeChat = false;
  bool canShareQZnoe = false;
  bool canShareWeibo = false;
  bool canshare = true;
  bool needSetAnchor = false;
  std::vector<UpgradeInfo> upgradeInfoList;
  std::int32_t BuyRankCountCost = 0;
  std::vector<std::shared_ptr<AnnounceItem>> announceList;
  bool hasAnnounce = false;
  std::string shareAwardTips;

  void Initialize() override {}
  void UnInitialize() override;
  void RegistNetHandler() override;

  // Reply ids, in registration order.
  static const std::vector<std::int16_t>& HandledReplies();
};

// Replaces the placeholder factory; call before GeneralManager::InitManager.
bool InstallCommonManager();

