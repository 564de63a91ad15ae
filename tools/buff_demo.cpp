// Runs a fixed buff script on fake units and prints, per battle step, each unit's life
// and buffs (class, active, age) and, as buffs leave, the step they ended in: a 2.3 s
// freeze made while the battle is readied, a shield worn down by hits, seeded taunt
// rolls, the three stacking modes and a purify pulse. Runs that differ only in --uptime
// print the same lines: buffs read the battle clock, not the process clock. Other
// scenarios print positions and the battle draw state too.
//   buff_demo [--uptime SECONDS] [--steps N] [--scenario NAME]
// A scenario runs instead of that script; its steps default to its own.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/buffs/ControlBuffs.h"
#include "core/RandomNew.h"
#include "tests/support/BattleRig.h"
#include "tools/OfflineRequests.h"
#include "tools/ToolHelp.h"
#include "tools/buff_demo_guards.h"
#include "tools/buff_demo_oscillation.h"
#include "tools/buff_demo_selfdestruct.h"
#include "tools/buff_demo_sphere.h"
#include "tools/buff_demo_units.h"

namespace {

constexpr double kMaxUptime = 1.0e6;
constexpr long kMaxSteps = 100'000;

int usage() {
  std::fprintf(stderr, "usage: buff_demo [--uptime SECONDS] [--steps N] [--scenario NAME]\n");
  return 2;
}

using testing_support::BattleRig;
using testing_support::UnitSetup;

std::shared_ptr<BattleEffect> stacked(BattleRig& rig, std::int16_t sid, int mode, int level, const char* parm1) {
  auto row = rig.Row(sid);
  row->sameHanle = mode;
  row->level = level;
  if (parm1) row->parm1 = parm1;
  return row;
}

// One step's lines: per unit (position when asked), life and buffs, then the buffs that
// ended since the last step.
// The buffs alive at the last print, each with the order it was first seen in, so that
// the buffs that ended print in that order and never in the order of their addresses.
struct SeenBuffs {
  struct Seen {
    std::uint64_t order = 0;
    std::string name;
  };
  std::map<const BattleBuff*, Seen> alive;
  std::uint64_t next = 0;
};

void printStep(const BattleRig& rig, long step, const std::vector<FightBehavior*>& units, SeenBuffs& seen,
               bool positions) {
  std::map<const BattleBuff*, SeenBuffs::Seen> now;
  std::string lines;
  if (positions) lines += fmt::format("step {} random {}\n", step, RandomNew::state());
  for (FightBehavior* unit : units) {
    std::string line = fmt::format("step {} {}", step, unit->gameObject().name());
    if (positions) {
      const plat::Vector3 at = unit->transform().position();
      line += fmt::format(" at ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
    }
    line += fmt::format(" life {:.2f}", unit->record->CurrentLife());
    buff_demo::EachBuff(*unit, [&](const BattleBuff& buff) {
      line += fmt::format(" {}{}:{:.2f}", buff.className(), buff.IsActive() ? "" : "(off)", rig.clock() - buff.CreateTime);
      auto known = seen.alive.find(&buff);
      std::uint64_t order = known != seen.alive.end() ? known->second.order : seen.next++;
      now[&buff] = {order, fmt::format("{} of {}", buff.className(), unit->gameObject().name())};
    });
    lines += line + "\n";
  }
  std::vector<const SeenBuffs::Seen*> ended;
  for (const auto& [buff, entry] : seen.alive) {
    if (!now.count(buff)) ended.push_back(&entry);
  }
  std::sort(ended.begin(), ended.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
  for (const SeenBuffs::Seen* entry : ended) lines += fmt::format("step {} end {}\n", step, entry->name);
  seen.alive = std::move(now);
  std::fputs(lines.c_str(), stdout);
}

// The guard and station scenarios: their script on the rig's units, printed with positions.
int runRigScenario(buff_demo::Scenario (*make)(BattleRig&), double uptime, long steps) {
  BattleRig rig(uptime);
  RandomNew::seed(20240601);
  buff_demo::Scenario run = make(rig);
  SeenBuffs seen;
  for (long step = 1; step <= (steps ? steps : 400); ++step) {
    rig.InStep([&, step] { run.script(step); });
    rig.Steps(1);
    printStep(rig, step, run.units, seen, true);
  }
  BattleManager::colonizeState = ColonizeAttackState::None;
  return 0;
}
int runGuards(double uptime, long steps) { return runRigScenario(buff_demo::Guards, uptime, steps); }
int runStation(double uptime, long steps) { return runRigScenario(buff_demo::Station, uptime, steps); }

}  // namespace

// A scenario: uptime, steps (0 for its own count); the exit code.
using ScenarioRun = int (*)(double, long);
static const std::map<std::string, ScenarioRun>& scenarios() {
  static const std::map<std::string, ScenarioRun> all{
      {"guards", runGuards},
      {"oscillation", buff_demo::RunOscillationDemo},
      {"selfdestruct", buff_demo::RunSelfDestructDemo},
      {"sphere", buff_demo::RunSphereDemo},
      {"station", runStation},
  };
  return all;
}

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: buff_demo [--uptime SECONDS] [--steps N] [--scenario sphere|selfdestruct|oscillation|guards|station]\n"
    "A fixed buff script on test units printing each unit's life and buffs per step (default\n"
    "400), the same at any uptime; a scenario runs on real units, printing per step positions,\n"
    "life, buffs and the battle generator's state. Requests dropped offline: one line on stderr.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  double uptime = 0.0;
  long steps = 400;
  bool stepsGiven = false;
  ScenarioRun scenario = nullptr;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return usage();
    char* end = nullptr;
    if (arg == "--uptime") {
      uptime = std::strtod(argv[++i], &end);
      if (!end || *end || !(uptime >= 0.0 && uptime <= kMaxUptime)) return usage();
    } else if (arg == "--steps") {
      steps = std::strtol(argv[++i], &end, 10);
      if (!end || *end || steps < 1 || steps > kMaxSteps) return usage();
      stepsGiven = true;
    } else if (arg == "--scenario") {
      auto found = scenarios().find(argv[++i]);
      if (found == scenarios().end()) return usage();
      scenario = found->second;
    } else {
      return usage();
    }
  }
  // The units report to a game server this tool does not have.
  demo_support::OfflineRequests offline("buff_demo");
  if (scenario) return scenario(uptime, stepsGiven ? steps : 0);

  BattleRig rig(uptime);
  UnitSetup setup;
  setup.position = {0, 0, 0};
  auto& healer = rig.Ship("healer", BattleCamp::Attacker, setup);
  setup.position = {5, 0, 0};
  auto& gunner = rig.Ship("gunner", BattleCamp::Attacker, setup);
  setup.position = {0, 0, 40};
  auto& frozen = rig.Ship("frozen", BattleCamp::Defender, setup);
  setup.position = {10, 0, 40};
  auto& shielded = rig.Ship("shielded", BattleCamp::Defender, setup);
  std::vector<FightBehavior*> units{&healer, &gunner, &frozen, &shielded};
  healer.record->setCurrentLife(500);
  gunner.record->setCurrentLife(600);

  // Made while the battle is readied: the freeze counts from step 0 however long that ran.
  rig.Ready();
  frozen.AddBattleBuff(stacked(rig, 4, 0, 0, "2.3"));
  shielded.AddBattleBuff(rig.Row(9));
  healer.AddBattleBuff(rig.Row(51));
  rig.harness().advance(3.0f);
  rig.Start();
  RandomNew::seed(20240601);

  auto weapon = std::make_shared<Weapon>();
  weapon->attackType = Weapon::CANNON;
  weapon->HitBuff.push_back(stacked(rig, 11, 0, 0, "0.25"));  // seeded taunt rolls

  SeenBuffs seen;
  for (long step = 1; step <= steps; ++step) {
    rig.InStep([&, step] {
      if (step % 10 == 0) rig.Hit(shielded, 30, &gunner, weapon);
      if (step % 25 == 0) rig.Hit(frozen, 5, &gunner, weapon);
      if (step == 40) {
        // The three modes: replace, keep the highest level, keep all.
        gunner.AddBattleBuff(stacked(rig, 49, 0, 0, "1"));
        gunner.AddBattleBuff(stacked(rig, 49, 0, 0, "2"));
        gunner.AddBattleBuff(stacked(rig, 50, 1, 1, "4"));
        gunner.AddBattleBuff(stacked(rig, 50, 1, 2, "2"));
        gunner.AddBattleBuff(stacked(rig, 50, 1, 1, "6"));
        for (const char* seconds : {"1", "2", "3"}) {
          auto reduce = stacked(rig, 40, 2, 0, nullptr);
          reduce->parm2 = seconds;
          gunner.AddBattleBuff(reduce);
        }
      }
      if (step == 120) {
        // A debuff the purify pulse cleanses in the same step, healing both allies.
        std::printf("step %ld add FreezingBuff to gunner\n", step);
        gunner.AddBattleBuff(rig.Row(4));
      }
    });
    rig.Steps(1);
    printStep(rig, step, units, seen, false);
  }
  return 0;
}
