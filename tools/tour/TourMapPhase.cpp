/*
 * Plays one round trip through the strategic map: into the war, one attack fleet sent to a
 * neighbouring cell, its arrival, and out by the status bar. Requests and taps are followed by a
 * wait on the state of the shared Slg or of the chosen fleet, so a step starts only once the one
 * before has shown its effect. A missing object, a failed wait or a refused tap ends the phase
 * with false, leaving the client where it then stands.
 */
#include "tools/tour/TourPhases.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "strategy/map/SLGStatusBar_View.h"
#include "tools/tour/TourMapTap.h"
#include "tools/tour/TourRoadLines.h"
#include "ui/shell/UIManager.h"

namespace client_road {

bool map(Runner& run, plat::Engine& engine) {
  SlgManager* manager = SlgManager::Find();
  if (!manager) {
    say("map", "no map manager");
    return false;
  }
  Slg& slg = Slg::instance();
  manager->GetSlgState(false);
  // Both conditions are needed, since the line said next names the war.
  if (!run.until("map", "the entry", [&slg] { return slg.InSlg() && !slg.WarID.empty(); })) return false;
  say("map", "in war " + slg.WarID + ", board " + std::to_string(slg.MaxX() + 1) + "x" + std::to_string(slg.MaxY + 1) +
                 ", base [" + std::to_string(slg.basePosition.m_x) + "," + std::to_string(slg.basePosition.m_y) +
                 "], attack fleets " + std::to_string(slg.slgAtkMarth.size()) + ", panel " + panelName(currentPanel()));
  // The shared pointer keeps the fleet alive through the waits below, even if its entry leaves the
  // map.
  std::shared_ptr<FleetMarch> march;
  for (const auto& [uid, fleet] : slg.slgAtkMarth) {
    if (fleet) {
      march = fleet;
      break;
    }
  }
  if (!march) {
    say("map", "no fleet to send");
    return false;
  }
  const std::int32_t fromX = march->starX, fromY = march->starY;
  // MaxX() is the last column, not the width. With MaxX() at 9, a fleet at column 3 goes to 4, and
  // one at 9 turns back to 8 rather than leave the board.
  const std::int32_t toX = fromX + 1 <= slg.MaxX() ? fromX + 1 : fromX - 1;
  manager->SendMarchReq(FleetMarch::kAttack, march->uid(), fromX, fromY, toX, fromY);
  // This wait must come before the one for the arrival: until the march has begun the state is
  // already something other than 1, and the arrival would seem reached at once.
  if (!run.until("map", "the march", [&march] { return march->curState() == 1; })) return false;
  say("map", "fleet " + std::to_string(march->uid()) + " marching [" + std::to_string(fromX) + "," +
                 std::to_string(fromY) + "] -> [" + std::to_string(toX) + "," + std::to_string(fromY) + "]");
  // The leg's end is checked with the server (5501/9) before the player leaves.
  if (!run.until("map", "the march's arrival", [&march] { return march->curState() != 1; })) return false;
  say("map", "fleet " + std::to_string(march->uid()) + " arrived");
  // Out through the status bar's back button, as the player taps it.
  std::vector<SLGStatusBar_View*> bars = engine.FindObjectsOfType<SLGStatusBar_View>();
  if (bars.empty()) {
    say("map", "no status bar to leave by");
    return false;
  }
  // A returned value is the reason the tap failed; nothing returned means it was delivered, and
  // the wait below checks that it took effect.
  if (const std::optional<std::string> why = TapStatusBarBack(*bars.front())) {
    say("map", "the status bar's back button cannot be tapped: " + *why);
    return false;
  }
  if (!run.until("map", "the way out", [&slg] { return !slg.InSlg(); })) return false;
  // Home again, as the main screen's button takes the player.
  if (currentPanel() != UiTag::MainScreen) Corvane::UI::UIManager::Instance()->Enter(UiTag::MainScreen);
  run.runFor(0.2);
  say("map", "left the war, panel " + panelName(currentPanel()));
  return true;
}

}  // namespace client_road
