#pragma once
// What the map model, its manager and the features below the map scene ask of the
// map's screens: the cell views and their unit root, the march display, the map
// camera, the status bar, the board, the formation editor, and the war state the map
// library keeps above the model (the battle mode, the camp war). The map registers its
// implementation when it installs (strategy/map/MapScreens); until then every call
// is logged once by name and answers the default given here. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ViewSlot.h"
#include "player/map/GridPostion.h"

class FleetMarch;
class SlgGridInfo;

class MapView {
 public:
  virtual ~MapView() = default;

  // --- The cell views (the unit root) -------------------------------------------
  // The unit root exists (the map scene is loaded). Default false.
  virtual bool CellViewsExist() = 0;
  // A cell already held is refreshed from its record.
  virtual void RefreshCell(SlgGridInfo& cell) = 0;
  // A held cell changed owner; its buildings go (the model's entries are dropped first).
  virtual void ChangeOwnState(SlgGridInfo& cell) = 0;
  virtual void RemoveAllBuilding(SlgGridInfo& cell) = 0;
  // Redraws exactly the pushed cells.
  virtual void RefreshMap(const std::vector<std::int32_t>& keys) = 0;
  virtual void RefreshInfo(std::int32_t x, std::int32_t y) = 0;
  virtual void AddRadarEffect(std::int32_t key) = 0;
  // A scan ended: the cell's light and the markers round it, while the map shows.
  virtual void EndRadar(std::int32_t x, std::int32_t y) = 0;
  // A star gate's time is up: true once its view needs nothing more (false while the
  // cell is not stored, so the gate asks again on the next step). Default false.
  virtual bool StargateFinish(std::int32_t x, std::int32_t y) = 0;
  // The buildings of a cell (a corps' base after the corps left the war).
  virtual void RemoveCellBuildings(std::int32_t key) = 0;
  virtual void CheckLight(std::int32_t key) = 0;
  // An information view exists for the key (default false); all of them refreshed;
  // one removed; the scan effect on a cell.
  virtual bool HasUnitInfo(std::int32_t key) = 0;
  virtual void RefreshAllInfo() = 0;
  virtual void RemoveInfo(std::int32_t key) = 0;
  virtual void ShowRaderEffect(std::int32_t x, std::int32_t y) = 0;
  // A star gate's scene part: its object back to its pool, the explosion of kind 3.
  virtual void RemoveStarGateView(std::int32_t key) = 0;
  // All cell views go (the war's model is emptied).
  virtual void CleanCellViews() = 0;

  // --- The march display ----------------------------------------------------------
  // The display exists. Default false.
  virtual bool MarchDisplayExists() = 0;
  // Gets or makes the attack fleet's map model and refreshes its ship models.
  virtual void RefreshAtkModel(const std::shared_ptr<FleetMarch>& march) = 0;
  // A leg has finished: the display ends the march's line (and a foreign march's arrow).
  virtual void FinishMarch(const FleetMarch& march) = 0;
  // The unit's model goes and its record leaves its table (addColonize: a colonize
  // ship's station returns to the player's list). Default: the record's part alone.
  virtual void RemoveFleet(std::int32_t uid, bool atk, bool addColonize) = 0;
  // The own marches' lines, only while the display is active in the scene.
  virtual void DrwaMarchLine(bool immediately) = 0;
  // The transfer effect, then the models shown again.
  virtual void PlayTransEffect(const std::shared_ptr<FleetMarch>& march, bool isStarGate) = 0;
  // The own march's line drawn anew (type 1 attack, else colonize).
  virtual void ChangeLine(std::int32_t type, std::int32_t uid) = 0;
  virtual void ShowFleetModel() = 0;
  // The march models go (the war's model is emptied).
  virtual void ClearFleetModel() = 0;
  // A foreign march turned back; the foreign fleets and lines shown (when active);
  // a skill's area effect; the end of an area push (the mining markers).
  virtual void ChangeOtherLine(const std::shared_ptr<FleetMarch>& march) = 0;
  virtual void ShowOtherFleets() = 0;
  virtual void PlaySkillAoi(std::int32_t type, std::int32_t x, std::int32_t y) = 0;
  virtual void AfterAreaPush() = 0;

  // --- The map scene, the status bar, the editor ---------------------------------
  // The cell under a viewport point of the main camera. Default (0, 0).
  virtual GridPostion GridAtViewport(float x, float y) = 0;
  // The map camera's target moves to the cell's centre.
  virtual void MoveCameraToCell(std::int32_t x, std::int32_t y) = 0;
  // The board's own view goes (the war's model is emptied).
  virtual void CleanBoard() = 0;
  // The status bar's remaining-time text, when its view exists.
  virtual void RemainTimeText(const std::string& text) = 0;
  // The formation editor in map mode for the fleet, its panel opened.
  virtual void OpenMapFormation(std::int32_t fleetUid) = 0;
  // A one-shot sound effect by its id.
  virtual void PlaySound(const std::string& id) = 0;

  // --- The map's war state above the model ----------------------------------------
  // The map panel initialises anew when it next shows (the player left a corps).
  virtual void ReinitMapView() = 0;
  // The battle mode back to NONE (a refused war state or entry).
  virtual void ResetBattleMode() = 0;
  // The camp war's next opening time (reply 1351).
  virtual void GalaxyNextOpenTime(std::int32_t seconds) = 0;
};

// The registered map screens.
ViewSlot<MapView>& mapView();
