#pragma once
// A player's tap on a cell of the strategic map, through the platform's touch path: a
// press and a release at the cell centre's point on the screen under the map camera, so
// the map camera's tap selects the cell (the selection marker and its HUD). The cell is
// the one the player's first attack fleet stands on, else the first cell of the board
// (by row) whose point lies on the screen and under no widget. The war is left by the
// status bar's back button, as a player leaves it. Main thread.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiCamera.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "strategy/map/Dravicam.h"
#include "strategy/map/MapPanels.h"
#include "strategy/map/SLGStatusBar_View.h"
#include "strategy/map/SelectMapUnit.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/Slg_Model.h"
#include "strategy/map/Slg_View.h"
#include "strategy/map/UISelectUnit.h"
#include "tools/tour/TourTap.h"

namespace client_road {

// Where a tap on the cell lands on the screen; nothing (with why) when it is off the
// screen or no map camera shows. covered names the widget over the point, if one is.
inline std::optional<plat::Vector2> MapCellPoint(std::int32_t x, std::int32_t y, std::string& why,
                                                 std::string& covered) {
  covered.clear();
  SlgGrid* board = SlgGrid::instance();
  Orvelle::Dravicam* touch = board ? board->slgCam.get() : nullptr;
  const plat::Camera* lens = touch ? touch->gameObject().GetComponentIfAny<plat::Camera>() : nullptr;
  if (!lens || !touch->gameObject().activeInHierarchy()) {
    why = "no map camera shows";
    return std::nullopt;
  }
  return ScenePoint(*lens, board->GetCellCenter(x, y), why, covered);
}

// Taps a cell of the shown map; the cell tapped as "[x,y]", or why none was. When a
// widget covers every cell on the screen (the package's panels carry no laid-out sizes),
// the first cell is given the tap through the map camera's own click, as a tap that went
// down over no widget is, and the widget is named.
inline std::string TapMapCell() {
  // A tap on the map while the dispatch panel shows shuts it and the selection with it:
  // a panel an earlier press left open is shut first, so every opening selects the cell.
  if (Slg_View* panel = CurrentMapPanel(); panel && panel->model && panel->model->ShowSlgFleetUI()) {
    Messenger::Broadcast(EGameEvent::E_SlgFleetUi_Show, false);
  }
  const Slg& slg = Slg::instance();
  std::vector<std::pair<std::int32_t, std::int32_t>> cells;
  for (const auto& [uid, fleet] : slg.slgAtkMarth) {
    if (!fleet) continue;
    cells.emplace_back(fleet->starX, fleet->starY);
    break;
  }
  for (std::int32_t y = 0; y <= slg.MaxY; ++y) {
    for (std::int32_t x = 0; x <= slg.MaxX(); ++x) cells.emplace_back(x, y);
  }
  std::string why = "no cell on the board";
  std::optional<std::pair<std::pair<std::int32_t, std::int32_t>, plat::Vector2>> firstCovered;
  std::string coveredBy;
  for (const auto& [x, y] : cells) {
    std::string covered;
    const std::optional<plat::Vector2> point = MapCellPoint(x, y, why, covered);
    if (!point) continue;
    const std::string name = "[" + std::to_string(x) + "," + std::to_string(y) + "]";
    if (covered.empty()) return Tap(*point) ? name : "none: no touch path";
    if (!firstCovered) {
      firstCovered.emplace(std::pair{x, y}, *point);
      coveredBy = covered;
    }
  }
  if (!firstCovered) return "none: " + why;
  Orvelle::Dravicam& touch = *SlgGrid::instance()->slgCam;
  touch.isOverUI = false;
  touch.InputControllerOnInputClick(firstCovered->second, false, false);
  const auto& [x, y] = firstCovered->first;
  return "[" + std::to_string(x) + "," + std::to_string(y) + "] (covered by \"" + coveredBy +
         "\": by the map camera's click)";
}

// The HUD of the map's selected cell while it shows; null otherwise.
inline plat::GameObject* MapCellHud() {
  SlgGrid* board = SlgGrid::instance();
  SelectMapUnit* marker = board ? board->tar.get() : nullptr;
  UISelectUnit* hud = marker ? marker->hud.get() : nullptr;
  plat::GameObject* shown = hud ? &hud->gameObject() : nullptr;
  return shown && shown->activeInHierarchy() ? shown : nullptr;
}

// Taps the status bar's back button through the touch path, as a player leaves the war (the
// UI's delivery gives a covered button the tap's events); why not, when it cannot be tapped.
inline std::optional<std::string> TapStatusBarBack(SLGStatusBar_View& bar) {
  plat::GameObject* button = bar.gameObject().FindChild(SLGStatusBar_View::kBackBtnPath);
  return button ? TapReaching(*button) : std::optional<std::string>("absent");
}

}  // namespace client_road
