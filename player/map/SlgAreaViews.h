#pragma once
// What the map's reply handlers ask of the map scene above them: the cell
// views and the march display. The map installs these when it loads; every
// entry may be empty (then nothing happens; cellViewsExist answers false).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class FleetMarch;
class SlgGridInfo;

struct SlgAreaViews {
  // The cell-view controller exists (the map scene is loaded).
  std::function<bool()> cellViewsExist;
  // A held cell changed owner; its buildings go (the model's entries are dropped first).
  std::function<void(SlgGridInfo& cell)> changeOwnState;
  std::function<void(SlgGridInfo& cell)> removeAllBuilding;
  // Redraws exactly the pushed cells.
  std::function<void(const std::vector<std::int32_t>& keys)> refreshCells;
  std::function<void(std::int32_t x, std::int32_t y)> refreshInfo;
  std::function<void(std::int32_t key)> addRadarEffect;
  // A scan ended: the cell's light and the markers round it, while the map shows.
  std::function<void(std::int32_t x, std::int32_t y)> radarEnded;
  // A star gate's time is up: true once its view needs nothing more (false while the
  // cell is not stored, so the gate asks again on the next step).
  std::function<bool(std::int32_t x, std::int32_t y)> stargateFinish;
  // The buildings of a corps' base cell after the corps left the war.
  std::function<void(std::int32_t key)> removeCellBuildings;
  // The march display: a foreign march turned back, the foreign fleets and
  // lines shown (when active), a skill's area effect, the end of a push.
  std::function<void(const std::shared_ptr<FleetMarch>& march)> changeOtherLine;
  std::function<void()> showOtherFleets;
  std::function<void(std::int32_t type, std::int32_t x, std::int32_t y)> playSkillAoi;
  std::function<void()> afterAreaPush;
};

SlgAreaViews& slgAreaViews();
