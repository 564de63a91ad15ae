#pragma once
// The building service: requests that build, upgrade, cancel and finish the
// station's buildings (and refineries), the replies that apply the server's
// answers to the player's buildings and the worker pool, and a few questions
// about buildings for the screens. The state is process-wide; the registered
// manager instance binds the replies. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>
#include <memory>
#include <string>

#include "core/GeneralManager.h"
#include "core/IManager.h"
#include "core/tables/rows/Buildings.h"
#include "net/ByteBuffer.h"
#include "ui/shell/UiTag.h"

class BuildingEvent;

class BuildingManager final : public IManager {
 public:
  static constexpr std::int16_t BUILD_BUILDING_REQ = 3002, BUILD_ALL_REQ = 3009, COLONIZE_ALL_REQ = 3012;
  static constexpr std::int16_t BUILD_BUILDING_RSP = 1013, BUILD_UPGRADE_OVER_RSP = 1016, BUILD_FINISH_RSP = 1017,
                                BUILD_CANCEL_UPGRADE_RSP = 1022, DEFEND_FORMATION_REFRESH_RSP = 1050,
                                AMMO_FLAGSHIP_REFRESH_RSP = 1062, SCV_REFRESH_RSP = 1088;

  // The building the player is looking at, or none.
  static inline std::shared_ptr<Building> currentBuilding;

  void Initialize() override {}
  void UnInitialize() override { currentBuilding.reset(); }
  void RegistNetHandler() override;

  // Requests.
  static void SendBuild(std::int16_t sid);                                    // 3002/1, watched
  static void SendBuildingUpgrade(const Building& building);                  // 3002/3, watched
  static void SendBuildingFinishNow(std::int8_t buildingType);                // 3009/4, watched
  static void SendBuildingCancelUpgrade(const Building& building);            // 3009/9, watched
  static void SendColonizeUpgrade(std::int32_t stationUid, std::int8_t type);  // 3012/10, watched
  static void SendColonizeCancelUpgrade(std::int32_t stationUid, std::int8_t type);  // 3009/25, watched
  static void SendRefineFinishNow(std::int32_t stationUid, std::int8_t type);        // 3009/26, watched
  // The completion action of a building timer: the time-over request 3009/3.
  static void sendUpgradeOver(BuildingEvent& event);
  // Gives a building timer its completion action.
  static void InstallCompletion(const std::shared_ptr<BuildingEvent>& event);

  // Cancels the running job of an owned building: a first construction leaves
  // the player's buildings at once; the timer stops; 3009/9 is sent. The
  // removed building and timer are kept until the reply, so a refusal restores them.
  static void CancelBuildingOrUpgrading(const std::shared_ptr<Building>& building);

  // The shared first row of a type in table order, or none.
  static std::shared_ptr<const Building> GetFirstSample(std::int8_t buildingType);
  static std::int8_t GetCurrentBuildingType() { return currentBuilding ? currentBuilding->type : std::int8_t{0}; }
  // Owned and not under first construction.
  static bool HaveBuilding(std::int8_t buildingType);
  // Not the centre, a centre is owned, and its level is below the building's need.
  static bool IsLock(const Building& building);
  // Whether the type is open in the station's building order.
  static bool CheckMission(std::int32_t buildingType);
  // Whether the building's level differs from the one stored when last asked.
  static bool JudgeIsUpgrade(const Building& building);
  // The panel of the building's kind (exact class), None for a kind without one.
  static Corvane::UI::UiTag PanelOf(const Building& building);
  // Opens that panel.
  static void EnterBuilding(const Building& building);

  // Reply handlers (the body after the reply id).
  static void OnBuild(Corvane::Net::ByteBuffer& buffer);          // 1013
  static void OnUpgradeOver(Corvane::Net::ByteBuffer& buffer);    // 1016
  static void OnFinish(Corvane::Net::ByteBuffer& buffer);         // 1017
  static void OnCancel(Corvane::Net::ByteBuffer& buffer);         // 1022
  static void OnDefendFormation(Corvane::Net::ByteBuffer& buffer);  // 1050
  static void OnScvRefresh(Corvane::Net::ByteBuffer& buffer);     // 1088

  // The warning shown for a server's text: a localisation key localised,
  // anything else as it stands with its markup escaped.
  static std::string ServerWarningText(const std::string& text);

  static void ResetForTests();

 private:
  friend struct BuildingReplies;
  struct PendingCancel {
    std::shared_ptr<Building> building;
    std::shared_ptr<TimeEvent> event;
    bool removed = false;
  };
  // Cancels sent and not yet answered, in the order sent.
  static inline std::vector<PendingCancel> pendingCancels_;
  static inline std::map<std::int8_t, std::int16_t> buildingSampleCache_;
};

// Registers the manager's factory; call before GeneralManager::InitManager.
bool InstallBuildingManager();
