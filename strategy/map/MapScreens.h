#pragma once
// The map's screens as the map model sees them (MapView): each call goes to the
// piece of the map scene that answers it while that piece lives (the unit root,
// the march display, the board, the map camera, the status bar), and does what the
// game does without it otherwise. InstallMap registers the one instance.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "player/map/MapView.h"

class MapScreens final : public MapView {
 public:
  // The instance InstallMap registers.
  static MapScreens& instance();

  bool CellViewsExist() override;
  void RefreshCell(SlgGridInfo& cell) override;
  void ChangeOwnState(SlgGridInfo& cell) override;
  void RemoveAllBuilding(SlgGridInfo& cell) override;
  void RefreshMap(const std::vector<std::int32_t>& keys) override;
  void RefreshInfo(std::int32_t x, std::int32_t y) override;
  void AddRadarEffect(std::int32_t key) override;
  void EndRadar(std::int32_t x, std::int32_t y) override;
  bool StargateFinish(std::int32_t x, std::int32_t y) override;
  void RemoveCellBuildings(std::int32_t key) override;
  void CheckLight(std::int32_t key) override;
  bool HasUnitInfo(std::int32_t key) override;
  void RefreshAllInfo() override;
  void RemoveInfo(std::int32_t key) override;
  void ShowRaderEffect(std::int32_t x, std::int32_t y) override;
  void RemoveStarGateView(std::int32_t key) override;
  void CleanCellViews() override;

  bool MarchDisplayExists() override;
  void RefreshAtkModel(const std::shared_ptr<FleetMarch>& march) override;
  void FinishMarch(const FleetMarch& march) override;
  void RemoveFleet(std::int32_t uid, bool atk, bool addColonize) override;
  void DrwaMarchLine(bool immediately) override;
  void PlayTransEffect(const std::shared_ptr<FleetMarch>& march, bool isStarGate) override;
  void ChangeLine(std::int32_t type, std::int32_t uid) override;
  void ShowFleetModel() override;
  void ClearFleetModel() override;
  void ChangeOtherLine(const std::shared_ptr<FleetMarch>& march) override;
  void ShowOtherFleets() override;
  void PlaySkillAoi(std::int32_t type, std::int32_t x, std::int32_t y) override;
  void AfterAreaPush() override;

  GridPostion GridAtViewport(float x, float y) override;
  void MoveCameraToCell(std::int32_t x, std::int32_t y) override;
  void CleanBoard() override;
  void RemainTimeText(const std::string& text) override;
  void OpenMapFormation(std::int32_t fleetUid) override;
  void PlaySound(const std::string& id) override;

  void ReinitMapView() override;
  void ResetBattleMode() override;
  void GalaxyNextOpenTime(std::int32_t seconds) override;
};
