#pragma once
// A running battle under the battle screen, whose "Layout/DrivePanel" is the piloting
// panel made from that object of the package's "Battle" template and whose "Layout/Battle" is a small
// in-battle display (its model and its piloting flag): the test package's templates, star
// 7 whose flagship row 900 has two cannons, a laser and two missile launchers (4 and 3
// missiles), the star-map stand-in on star 7, the orbit camera at (0, 0, -10), the UI
// root and camera, a main camera, the battle centre at the origin and the timer service's
// scan. The screen is shown with the display up. Used by the panel's tests and the
// flagship demo.
#include <cstdint>
#include <memory>

#include "battle/flagship/DriveShip.h"
#include "battle/flagship/panel/DriveShipPanel2.h"
#include "battle/screens/BattleScreen_View.h"
#include "tests/support/BareBattlePanel.h"
#include "tests/support/BattleRig.h"
#include "tests/support/FlagshipRig.h"
#include "tests/support/UiDriver.h"

namespace testing_support {

class FlagshipPanelStage {
 public:
  static constexpr std::int16_t kStar = 7;
  static constexpr std::int16_t kFlagshipRow = 900;

  FlagshipPanelStage();
  ~FlagshipPanelStage();
  FlagshipPanelStage(const FlagshipPanelStage&) = delete;
  FlagshipPanelStage& operator=(const FlagshipPanelStage&) = delete;

  // As the display's drive command: its model marked not shown and its piloting flag set,
  // then E_OpenDriveShipUI (the fade left out) and one step. Close raises E_UndriveShip
  // as the flagship does, then one step.
  void Open();
  void Close();
  // Steps until the jump-in has handed the flagship to the pilot (at most 500 steps).
  void LandJumpIn();
  DriveShipPanel2_Model& model() { return *panel->GetModel(); }
  plat::Engine& engine() { return rig.harness().engine(); }

  // The package's templates, the battle centre, the main camera and the shot count.
  FlagshipRig flight;
  BattleRig& rig = flight.rig;
  // The UI root and camera the panel lives under (the sight's screen point, the markers).
  UiDriver ui{rig.harness()};
  // The campaign star the battle reads through its hooks.
  std::int16_t starSid = kStar;
  plat::Ref<BattleScreen_View> view;
  plat::Ref<BareBattlePanel> display;
  plat::Ref<DriveShipPanel2> panel;
};

}  // namespace testing_support
