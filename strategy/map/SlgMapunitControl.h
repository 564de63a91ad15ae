#pragma once
// SlgMapunitControl: the map's unit root, parent of the cell views, the information
// markers and the effects, and the entry the map service uses for them: refresh one
// cell, a list of cells or the whole view window, the markers, radar light checks,
// removals with their explosions, the scan effect and its fog routine, and clean-up.
// Calls for cells the model does not store do nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/containers/OrderedMap.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "player/map/GridPostion.h"

namespace plat {
class Material;
}
namespace Proto {
class SlgGrid;
}
class MapUnit;
class NeedMarkUnit;
class SlgCellViews;

class SlgMapunitControl : public plat::Behaviour {
 public:
  // The scanned cell is covered again, and its light checked afresh, this long after the
  // scan.
  static constexpr float kScanRevealSeconds = 5.0f;

  // The live unit root, or null.
  static SlgMapunitControl* instance();

  // Overlay materials of own and other cells; set with the scene.
  std::shared_ptr<plat::Material> ownBlue;
  std::shared_ptr<plat::Material> ownRed;
  // The information markers by cell key.
  plat::OrderedMap<std::int32_t, plat::Ref<NeedMarkUnit>> UnitInfo;
  plat::Ref<plat::GameObject> radarEffect;
  // The map views that registered themselves (all but the march models).
  std::vector<plat::Ref<MapUnit>> mapUnits;

  // The views of a stored cell (made on first use), or null for a cell not stored.
  SlgCellViews* Cell(std::int32_t key);

  // The cells of a push, each whatever its place; then E_SLG_REFRESH_UIMARK.
  void RefreshMap(const std::vector<std::int32_t>& keys);
  // Every stored cell inside the map service's view window; then E_SLG_REFRESH_UIMARK.
  void RefreshMap();
  void RefreshCell(std::int32_t key);

  // A base cell always; otherwise both coordinates within the corners widened by the
  // settings' margin. Missing corners let every cell pass.
  bool InRange(const Proto::SlgGrid& record, const GridPostion* min, const GridPostion* max) const;
  static bool InRange(std::int32_t a, std::int32_t min, std::int32_t max);

  // The cell's information marker made or returned by the model's NeedShowInfo.
  void RefreshCellInfo(std::int32_t key);
  // The cell's marker, when there is one, reads the model again.
  void RefreshMarker(std::int32_t key);
  void RefreshInfo();
  // A stored cell's marker made or returned as the model now asks, then read again.
  void RefreshInfo(std::int32_t x, std::int32_t y);
  // Out of sight, unmarked: the cell's marker goes.
  void RemoveInfo(std::int32_t key);

  // Light checks of every radar cell (after a push), of one (a radar's end, unless own).
  void AddRadarEffect();
  void AddRadarEffect(std::int32_t key);
  void RemoveRadarEffect(std::int32_t x, std::int32_t y);
  void CheckLight(std::int32_t key);
  void RemoveAllBuilding(std::int32_t key);
  // A scan's end while the unit root is active: the cell's light (unless own), then the
  // markers of the 3 x 3 block round it that are on the board.
  void EndRadar(std::int32_t x, std::int32_t y);
  // The gate's cell view finishes it; false when the cell is not stored.
  bool StargateFinish(std::int32_t x, std::int32_t y);
  // The unit's cell drops the view (nothing when the cell is not stored).
  void HideALLView(MapUnit& unit);
  // An explosion of the type at the cell; queued in the model's Booms while the map panel
  // is not the current one.
  void ShowBoomEffect(std::int32_t key, std::int32_t type);
  void MoveToBasePosition();

  // The scan of a cell: the effect "radar" at its centre, and the fog routine
  // "RevealFog" for it (a running one, of an earlier scan, stops).
  void ShowRaderEffect(std::int32_t x, std::int32_t y);

  // Every registered view taken off its cell, every view and marker gone: the children
  // of the unit root are destroyed.
  void CleanView();

  SlgMapunitControl();
  ~SlgMapunitControl() override;
  SlgMapunitControl(const SlgMapunitControl& other);

  void Awake() override;
  // The map opens: the model's gates and radars tick again.
  void OnEnable() override;
  void OnDestroy() override;

 private:
  plat::Routine RevealFog(plat::Vector3 position);

  plat::OrderedMap<std::int32_t, std::unique_ptr<SlgCellViews>> cells_;
};
