#pragma once
// The feature manager of the main screen: the fourteen server messages that
// have no feature of their own (server settings, notices, refinery stock,
// month card, level, store replies, PvP season, compensation, map-war end,
// colonize ships on the map), four small requests, and the queue of pop-ups
// meant for the main screen, shown one at a time, smallest kind first, only
// while the main screen is current and ready. Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IManager.h"
#include "net/ByteBuffer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "player/map/MainViewAwards.h"

class HookTableEntry;

class MainViewManager final : public IManager, public MainViewAwards {
 public:
  static constexpr std::int32_t Type_Compensation = 1, Type_SetSeason = 2, Type_Upgrade = 3, Type_Announce = 4,
                                Type_GiftReminder = 5, Type_Share = 6, Type_Activity = 7;

  // What the queue reads and does beyond the manager; each empty entry takes
  // the live panel manager, main screen, guide and pop-up openers.
  struct Hooks {
    std::function<bool()> mainScreenCurrent;  // a panel manager exists and MainScreen is current
    std::function<bool()> panelManagerExists;
    std::function<bool()> mainScreenReady;
    std::function<bool()> newPlayerGuide;
    std::function<void(std::int32_t kind)> show;
  };

  bool hasSlgAward = false;
  bool hasWorldSlgAward = false;
  bool isReceivedWorldSlgAward = false;
  std::vector<std::int32_t> mainViewPopUps;
  bool hasPop = false;
  std::vector<std::int16_t> seasonList;
  std::string seasonInfo;
  std::string announceMsg;
  plat::Ref<plat::GameObject> announceTran;
  // The kinds taken from the queue and shown, in order (the main job prints them);
  // the last kShownKindsKept only, as notices go on being pushed for as long as the client runs.
  static constexpr std::size_t kShownKindsKept = 32;
  std::vector<std::int32_t> shownKinds;

  Hooks hooks;

  // While the manager lives it is the map model's main view and its hooks are in the
  // wiring inventory.
  MainViewManager();
  ~MainViewManager() override;
  MainViewManager(const MainViewManager&) = delete;
  MainViewManager& operator=(const MainViewManager&) = delete;

  void Initialize() override {}
  void UnInitialize() override;
  void RegistNetHandler() override;

  void SendEnterMainView();
  void SendEnterDifBuilding();
  void SendReceiveCompensation();
  void SendRefreshSlgColon();

  void AddPop(std::int32_t kind);
  void CreatePopUps();
  void ClosePopView();
  void RemoveActivityPage();
  // The claimed map-war award (the world's or the own one) is no longer pending.
  void ClearPendingAward() override;
  bool MainScreenIsReady() const;

  // Reply ids in registration order.
  static const std::vector<std::int16_t>& HandledReplies();
  // The registered instance, or null before the managers exist.
  static MainViewManager* Find();

 private:
  friend struct MainViewReplies;
  bool mainScreenCurrent() const;
  bool guide() const;
  void showKind(std::int32_t kind);
  void send(std::int16_t mainId, std::uint8_t subId, bool watched);

  std::unique_ptr<HookTableEntry> hooksEntry_;
};

// Registers the manager's factory; call before GeneralManager::InitManager.
bool InstallMainViewManager();
