// Opens the piloting panel in a sandbox battle with three enemy ships, lets the
// flagship's jump-in run, then flies a scripted stick path (centred, right, up, a boost
// by touch pressure, the cannons held, one missile) until the automatic turn-round has
// handed the ship back to the pilot, printing per battle step: step, mode, position,
// pitch/yaw/roll, speed, energy, missiles left, locked units and target. Everything
// runs on the fake clock and the battle clock, so two runs print the same bytes.
//   flagship_demo [--steps N]
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "battle/flagship/DriveShip.h"
#include "battle/flagship/controls/DrivePanel2Buttons.h"
#include "battle/flagship/controls/Joystick.h"
#include "core/boot/CommonSetting.h"
#include "platform/core/Engine.h"
#include "tests/support/FlagshipPanelStage.h"
#include "tools/ToolHelp.h"

namespace {

constexpr long kMaxSteps = 100'000;

int usage() {
  std::fprintf(stderr, "usage: flagship_demo [--steps N]\n");
  return 2;
}

using Mode = DriveShip::DriveMode;

// Fixed three decimals, with -0 printed as 0 so the text is the same on every platform.
std::string num(float value) {
  std::string text = fmt::format("{:.3f}", value);
  return text == "-0.000" ? "0.000" : text;
}

std::string vec(const plat::Vector3& v) { return num(v.x) + "," + num(v.y) + "," + num(v.z); }

std::string line(long step, DriveShip& ship, DriveShipPanel2& panel) {
  std::string missiles;
  for (std::int32_t left : ship.MissilesLeft()) missiles += (missiles.empty() ? "" : ",") + std::to_string(left);
  std::string locked;
  for (const plat::Ref<plat::GameObject>& unit : panel.GetLockTargetList()) {
    if (unit) locked += (locked.empty() ? "" : ",") + unit->name();
  }
  const plat::Transform& t = ship.transform();
  return fmt::format("{} {} pos={} rot={} speed={} energy={} missiles={} locked=[{}] target={}\n", step,
                     DriveShip::ModeName(ship.Mode()), vec(t.position()), vec(t.eulerAngles()),
                     num(ship.DriveShipSpeed()), num(ship.CurrentEnergy()), missiles, locked,
                     ship.m_target ? ship.m_target->gameObject().name() : "-");
}

// The pilot's script, by steps since the jump-in ended.
void pilot(long flown, testing_support::FlagshipPanelStage& stage) {
  DriveShipPanel2& panel = *stage.panel;
  JoystickAreaBehaviour& stick = *panel.joystickArea;
  plat::Input& input = stage.engine().input();
  const float force = CommonSetting::Tuning()._3DTouch触发力;
  if (flown == 0) stick.OnUiPress(true);                      // centred
  if (flown == 50) stick.OnUiDrag({50.0f, 0.0f});             // right
  if (flown == 100) stick.OnUiDrag({-50.0f, 50.0f});          // up
  // A hard press on an empty spot of the screen, through the UI's touch injection.
  if (flown == 150) {
    stick.OnUiPress(false);
    input.setTouchPressureSupported(true);
    stage.ui.runtime().touches().Press(1, {100.0f, 600.0f}, 1, force + 0.5f);
  }
  if (flown == 200) stage.ui.runtime().touches().Release(1);
  if (flown == 201) input.setTouchPressureSupported(false);
  plat::GameObject* cannon = panel.gameObject().FindChild("BtnCannonFire");
  if (cannon && (flown == 200 || flown == 250)) {
    cannon->GetComponentIfAny<DrivePanel2CannonButton>()->OnPress(flown == 200);
  }
  if (flown == 260) {
    for (DrivePanel2MissileButton* button : panel.gameObject().GetComponentsInChildren<DrivePanel2MissileButton>()) {
      if (button->MissileWeaponIndex == 1) button->OnClick();
    }
  }
}

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: flagship_demo [--steps N]\n"
    "The piloting panel in a sandbox battle: the flagship's jump-in, a scripted stick path,\n"
    "boost, cannons and a missile, printing per step the mode, position, pitch/yaw/roll, speed,\n"
    "energy, missiles, locked units and target (default 3000 steps); the same on every run.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  long steps = 3000;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg != "--steps" || i + 1 >= argc) return usage();
    char* end = nullptr;
    steps = std::strtol(argv[++i], &end, 10);
    if (!end || *end || steps < 1 || steps > kMaxSteps) return usage();
  }

  testing_support::FlagshipPanelStage stage;
  const plat::Vector3 places[] = {{0.0f, 0.0f, -12.0f}, {1.5f, 0.5f, -8.0f}, {-1.0f, -0.5f, 4.0f}};
  int index = 0;
  for (const plat::Vector3& place : places) stage.flight.Enemy("enemy" + std::to_string(++index), place);

  stage.Open();
  if (!stage.panel->driveShip) {
    std::fprintf(stderr, "flagship_demo: no flagship\n");
    return 1;
  }
  DriveShip& ship = *stage.panel->driveShip;
  long flown = -1;
  bool turned = false;
  for (long step = 0; step < steps; ++step) {
    if (flown < 0 && ship.Mode() == Mode::Manual) flown = 0;
    if (flown >= 0) pilot(flown++, stage);
    stage.rig.Steps(1);
    std::fputs(line(step, ship, *stage.panel).c_str(), stdout);
    if (ship.Mode() == Mode::TurnRound) turned = true;
    if (turned && ship.Mode() == Mode::Manual) break;
  }
  std::string shots;
  for (const auto& [attackType, count] : stage.flight.shots) shots += fmt::format(" {}:{}", attackType, count);
  std::printf("shots by attack type:%s turned=%s\n", shots.c_str(), turned ? "yes" : "no");
  return turned ? 0 : 1;
}
