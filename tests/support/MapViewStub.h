/*
 * Lets a test take over single calls of the map's view while the rest go on as before. Each
 * override has a std::function with the same signature: when the test has filled it, it gets the
 * call and its result is the answer; otherwise the call goes to the previous view. Most overrides
 * leave that choice to pass, while RemoveFleet and GridAtViewport make it by hand and have their
 * own outcome when there is neither. Stubs can be stacked, but must go in the reverse order of
 * their making, because each restores the view that was current when it was made.
 */
#pragma once
// A stand-in for the map's screens: registered while it lives, it records what a test
// sets and hands every other call to the view registered before it (the map's own
// screens when the map is installed; nothing without one). Restores that view when it
// goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "player/map/MapView.h"
#include "player/map/MarchDisplay.h"
#include "tests/support/ViewStub.h"

namespace testing_support {

class MapViewStub final : public ViewStub<MapView> {
 public:
  // mapView() is read here, so the view to fall back on is fixed at construction: install the map
  // first if its screens are to get the calls a test leaves alone. The functions below start
  // empty, so a new stub takes over no call until a test fills one.
  MapViewStub() : ViewStub(mapView()) {}

  // A filled function stands in for the call and does not add to it, so the previous view hears
  // nothing. A test that wants to count calls and keep their effect has to bring about the effect
  // itself.
  std::function<bool()> cellViewsExist;
  // The cell comes by non-const reference, so a function set here can change the caller's own
  // record.
  std::function<void(SlgGridInfo&)> refreshCell;
  std::function<void(SlgGridInfo&)> changeOwnState;
  std::function<void(SlgGridInfo&)> removeAllBuilding;
  // Serves RefreshMap. The list is only borrowed for the call; copy it to look at it later.
  std::function<void(const std::vector<std::int32_t>&)> refreshCells;
  std::function<void(std::int32_t, std::int32_t)> refreshInfo;
  std::function<void(std::int32_t)> addRadarEffect;
  // Serves EndRadar, the one radar call whose function is not named after its method.
  std::function<void(std::int32_t, std::int32_t)> radarEnded;
  std::function<bool(std::int32_t, std::int32_t)> stargateFinish;
  std::function<void(std::int32_t)> removeCellBuildings;
  std::function<void(std::int32_t)> checkLight;
  std::function<bool(std::int32_t)> hasUnitInfo;
  std::function<void()> refreshAllInfo;
  std::function<void(std::int32_t)> removeInfo;
  std::function<void(std::int32_t, std::int32_t)> showRaderEffect;
  std::function<void(std::int32_t)> removeStarGateView;
  std::function<void()> cleanCellViews;
  std::function<bool()> marchDisplayExists;
  std::function<void(const std::shared_ptr<FleetMarch>&)> refreshAtkModel;
  // Gets a plain reference, unlike the functions that take a shared_ptr: those can copy the
  // pointer to keep the march alive, this one has to copy the values it wants to check afterwards.
  std::function<void(const FleetMarch&)> finishMarch;
  // The arguments are uid, atk and addColonize; the two flags have the same type, so swapping them
  // still compiles.
  std::function<void(std::int32_t, bool, bool)> removeFleet;
  std::function<void(bool)> drwaMarchLine;
  std::function<void(const std::shared_ptr<FleetMarch>&, bool)> playTransEffect;
  std::function<void(std::int32_t, std::int32_t)> changeLine;
  std::function<void()> showFleetModel;
  std::function<void()> clearFleetModel;
  std::function<void(const std::shared_ptr<FleetMarch>&)> changeOtherLine;
  std::function<void()> showOtherFleets;
  std::function<void(std::int32_t, std::int32_t, std::int32_t)> playSkillAoi;
  std::function<void()> afterAreaPush;
  std::function<GridPostion(float, float)> gridAtViewport;
  std::function<void(std::int32_t, std::int32_t)> moveCameraToCell;
  std::function<void()> cleanBoard;
  std::function<void(const std::string&)> remainTimeText;
  std::function<void(std::int32_t)> openMapFormation;
  std::function<void(const std::string&)> playSound;
  std::function<void()> reinitMapView;
  std::function<void()> resetBattleMode;
  std::function<void(std::int32_t)> galaxyNextOpenTime;

  // The member pointer names a virtual method, so calling through it on the previous view runs
  // that view's own override, also when that view is another stub.
  bool CellViewsExist() override { return pass(cellViewsExist, &MapView::CellViewsExist); }
  void RefreshCell(SlgGridInfo& c) override { pass(refreshCell, &MapView::RefreshCell, c); }
  void ChangeOwnState(SlgGridInfo& c) override { pass(changeOwnState, &MapView::ChangeOwnState, c); }
  void RemoveAllBuilding(SlgGridInfo& c) override { pass(removeAllBuilding, &MapView::RemoveAllBuilding, c); }
  void RefreshMap(const std::vector<std::int32_t>& k) override { pass(refreshCells, &MapView::RefreshMap, k); }
  void RefreshInfo(std::int32_t x, std::int32_t y) override { pass(refreshInfo, &MapView::RefreshInfo, x, y); }
  void AddRadarEffect(std::int32_t k) override { pass(addRadarEffect, &MapView::AddRadarEffect, k); }
  void EndRadar(std::int32_t x, std::int32_t y) override { pass(radarEnded, &MapView::EndRadar, x, y); }
  bool StargateFinish(std::int32_t x, std::int32_t y) override {
    return pass(stargateFinish, &MapView::StargateFinish, x, y);
  }
  void RemoveCellBuildings(std::int32_t k) override { pass(removeCellBuildings, &MapView::RemoveCellBuildings, k); }
  void CheckLight(std::int32_t k) override { pass(checkLight, &MapView::CheckLight, k); }
  bool HasUnitInfo(std::int32_t k) override { return pass(hasUnitInfo, &MapView::HasUnitInfo, k); }
  void RefreshAllInfo() override { pass(refreshAllInfo, &MapView::RefreshAllInfo); }
  void RemoveInfo(std::int32_t k) override { pass(removeInfo, &MapView::RemoveInfo, k); }
  void ShowRaderEffect(std::int32_t x, std::int32_t y) override { pass(showRaderEffect, &MapView::ShowRaderEffect, x, y); }
  void RemoveStarGateView(std::int32_t k) override { pass(removeStarGateView, &MapView::RemoveStarGateView, k); }
  void CleanCellViews() override { pass(cleanCellViews, &MapView::CleanCellViews); }
  bool MarchDisplayExists() override { return pass(marchDisplayExists, &MapView::MarchDisplayExists); }
  void RefreshAtkModel(const std::shared_ptr<FleetMarch>& m) override { pass(refreshAtkModel, &MapView::RefreshAtkModel, m); }
  void FinishMarch(const FleetMarch& m) override { pass(finishMarch, &MapView::FinishMarch, m); }
  // Tries the test's function, then the previous view, and only then the record itself; exactly
  // one of the three runs. With a function set, the march record therefore stays unless that
  // function removes it.
  void RemoveFleet(std::int32_t uid, bool atk, bool addColonize) override {
    if (removeFleet) {
      removeFleet(uid, atk, addColonize);
    } else if (previous_) {
      previous_->RemoveFleet(uid, atk, addColonize);
    } else {
      // With no view at all the march still has to leave the model, so RemoveFleet(7, true, false)
      // becomes RemoveMarchRecord(7, true, false) instead of doing nothing.
      RemoveMarchRecord(uid, atk, addColonize);
    }
  }
  void DrwaMarchLine(bool now) override { pass(drwaMarchLine, &MapView::DrwaMarchLine, now); }
  void PlayTransEffect(const std::shared_ptr<FleetMarch>& m, bool gate) override {
    pass(playTransEffect, &MapView::PlayTransEffect, m, gate);
  }
  void ChangeLine(std::int32_t type, std::int32_t uid) override { pass(changeLine, &MapView::ChangeLine, type, uid); }
  void ShowFleetModel() override { pass(showFleetModel, &MapView::ShowFleetModel); }
  void ClearFleetModel() override { pass(clearFleetModel, &MapView::ClearFleetModel); }
  void ChangeOtherLine(const std::shared_ptr<FleetMarch>& m) override { pass(changeOtherLine, &MapView::ChangeOtherLine, m); }
  void ShowOtherFleets() override { pass(showOtherFleets, &MapView::ShowOtherFleets); }
  // The type comes before the cell; all three are plain integers, so a wrong order compiles
  // unnoticed.
  void PlaySkillAoi(std::int32_t type, std::int32_t x, std::int32_t y) override {
    pass(playSkillAoi, &MapView::PlaySkillAoi, type, x, y);
  }
  void AfterAreaPush() override { pass(afterAreaPush, &MapView::AfterAreaPush); }
  GridPostion GridAtViewport(float x, float y) override {
    if (gridAtViewport) return gridAtViewport(x, y);
    // Without a previous view every point gives (0, 0), for instance (0.5, 0.5) as well as (1, 1).
    // That is also a cell's position, so a caller cannot tell it from a real hit; set
    // gridAtViewport when the cell matters.
    return previous_ ? previous_->GridAtViewport(x, y) : GridPostion(0, 0);
  }
  void MoveCameraToCell(std::int32_t x, std::int32_t y) override { pass(moveCameraToCell, &MapView::MoveCameraToCell, x, y); }
  void CleanBoard() override { pass(cleanBoard, &MapView::CleanBoard); }
  void RemainTimeText(const std::string& t) override { pass(remainTimeText, &MapView::RemainTimeText, t); }
  void OpenMapFormation(std::int32_t uid) override { pass(openMapFormation, &MapView::OpenMapFormation, uid); }
  void PlaySound(const std::string& id) override { pass(playSound, &MapView::PlaySound, id); }
  void ReinitMapView() override { pass(reinitMapView, &MapView::ReinitMapView); }
  void ResetBattleMode() override { pass(resetBattleMode, &MapView::ResetBattleMode); }
  // A method added to MapView needs its own function and override here as well, or a test cannot
  // take it over and the stub does not hand it on.
  void GalaxyNextOpenTime(std::int32_t s) override { pass(galaxyNextOpenTime, &MapView::GalaxyNextOpenTime, s); }
};

}  // namespace testing_support
