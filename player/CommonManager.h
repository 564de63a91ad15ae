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
#include "platform/bind/Collection.h"
#include "player/OwnedRecords.h"
#include "ui/shell/InfoListButton.h"

class Ship;

namespace plat {
class GameObject;
}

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
  // The banner's queue; a push beyond kMaxQueuedAnnouncements waiting is dropped, so
  // that a flood cannot grow it (records that end at once are taken one by one).
  static constexpr std::size_t kMaxQueuedAnnouncements = 64;
  std::vector<std::shared_ptr<AnnounceItem>> announceList;
  bool hasAnnounce = false;
  std::string shareAwardTips;

  void Initialize() override {}
  void UnInitialize() override;
  void RegistNetHandler() override;

  // The weapon lines of a ship or turret (its first weapon; the attack with the
  // equipped blueprint's attack attribute): appended to an empty list, else its first
  // lines refreshed in place. A ship without a weapon, or a non-empty list shorter
  // than the lines, is logged and the list left as it is. Defined in WeaponLines.cpp.
  static void RefreshInfoList(Ship& ship, plat::bind::ObservableList<InfoListButton>& list);

  // When the queue has a first record: the banner (RollingAnnounceItem) on announceObj
  // starts showing it and it is marked as showing. An object without a banner, or none,
  // only sets the mark.
  void ShowTopAnnounce(plat::GameObject* announceObj);
  // Stops the banner on announceObj (when there is one) and clears the mark.
  void StopShowTopAnnounce(plat::GameObject* announceObj);
  // Whether the top announcement rolls: an announcement is waiting and the current
  // panel is MainScreen, Expedition_View, ColonizeShip or SLG.
  bool showTopAnnounce() const;
  // The status bar's experience count-up: E_ExpBar_Add (before, added, level).
  static void SendExpBar_Add(std::int32_t beforeExp, std::int32_t addExp, std::int32_t localLevel);

  // The promotion check after a battle result: the player's honour rank against the one
  // stored per player under "HonorSid". The first check stores it and opens nothing; a
  // change is stored and opens the promotion pop-up with the argument 1. No player,
  // no check.
  static void Judge_MilitaryRank();
  // Reply ids, in registration order.
  static const std::vector<std::int16_t>& HandledReplies();
};

// Registers the manager's factory; call before GeneralManager::InitManager.
bool InstallCommonManager();

