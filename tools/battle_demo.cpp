// The jump-in of a fleet and a scripted fight on the tests' ship models. A colonize-ship
// stand-in holds the origin; N attackers are read from one battle-stat record (a unit
// with an unknown weapon is skipped and reported), placed on a ring 30 out and jumped
// in; every step prints each ship's distance from the origin and speed until all have
// braked on the jump sphere. Then a defender fires a scripted sequence of hits at the
// first ship through the hit pipeline, printing its life, the events and the kill report.
//   battle_demo --scene jump [--ships N]
// The skirmish: two mixed sides of N ships built from a seed, the attackers jumped in
// around a defending colonize-ship stand-in, fought to the end (one side without fighting
// units) or to the step cap ("time out"); it prints the state hash every 100 steps, the
// outcome, the steps, the survivors with their life and a digest of every step's hash.
// The skirmish is the built-in scenario: without --scene it runs (20 per side by
// default), printing also the digest of the steps so far every 100 steps. With --replay
// the battle is then replayed from its record (units die only by its actions) and the
// per-step hashes are compared: "identical", or the first step that differs.
//   battle_demo [--scene skirmish] --seed S [--per-side N] [--steps CAP] [--replay]
// A replay body (reply 1601 after its reply id) played from a file headless through the
// client's reply handler, battle driver and units, frames of SECONDS simulated time
// (default 1/30; the fixed step stays 0.02 s): prints its digest line, exit 0; a body that
// cannot be read names the offset and the field expected there, exit 1. --save fights
// the scenario's scripted battle (a fleet against a station; seed S, default 7), prints
// its digest line and writes the 1601 body replaying its uploaded record. Tables from the
// package DIR (default: the build's sample package).
//   battle_demo --play FILE [--package DIR] [--frame SECONDS]
//   battle_demo --save FILE [--seed S] [--package DIR] [--frame SECONDS]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "battle/session/BattleManager.h"
#include "core/Messenger.h"
#include "core/boot/CommonSetting.h"
#include "core/tables/rows/UnitReaders.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "platform/sim/StateHash.h"
#include "proto/validateFight.pb.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SentFightLog.h"
#include "tests/support/ShipStage.h"
#include "tests/support/Skirmish.h"
#include "tests/support/UnitTables.h"
#include "tests/support/UnitWire.h"
#include "tools/OfflineRequests.h"
#include "tools/ToolHelp.h"
#include "tools/battle_demo_play.h"

namespace {

constexpr long kMaxShips = 20;
constexpr int kStepLimit = 1000;
constexpr float kRing = 30.0f;
constexpr std::int16_t kUnknownWeapon = 4444;

constexpr long kMaxPerSide = 400;
constexpr long kMaxSteps = 1000000;
// Frames from 1 ms to a quarter second (the engine caps one frame's time at a third).
constexpr double kMinFrame = 0.001;
constexpr double kMaxFrame = 0.25;
constexpr long kSaveSeed = 7;

struct ReplayFiles {
  std::string play;
  std::string save;
  battle_tools::PlayOptions options;
};

void printWarnings(const std::string& file, const std::vector<std::string>& warnings) {
  for (const std::string& warning : warnings) std::fprintf(stderr, "battle_demo: %s: %s\n", file.c_str(), warning.c_str());
}

int playFile(const ReplayFiles& files) {
  battle_tools::PlayResult result = battle_tools::PlayReplayFile(files.play, files.options);
  printWarnings(files.play, result.warnings);
  if (result.status != 0) {
    std::fprintf(stderr, "battle_demo: %s\n", result.error.c_str());
    return result.status;
  }
  std::printf("%s\n", result.digestLine.c_str());
  return 0;
}

int saveFile(const ReplayFiles& files, long seed) {
  battle_tools::SaveResult result = battle_tools::FightScenarioBattle(std::uint32_t(seed), files.options);
  printWarnings(files.save, result.warnings);
  if (result.status != 0) {
    std::fprintf(stderr, "battle_demo: %s: %s\n", files.save.c_str(), result.error.c_str());
    return result.status;
  }
  std::printf("%s\n", result.digestLine.c_str());
  std::ofstream out(files.save, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(result.body.data()), std::streamsize(result.body.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "battle_demo: %s: cannot be written\n", files.save.c_str());
    return 1;
  }
  std::printf("saved %zu bytes to %s\n", result.body.size(), files.save.c_str());
  return 0;
}

int usage() {
  std::fprintf(stderr, "usage: battle_demo --scene jump [--ships N]   (N from 1 to %ld)\n", kMaxShips);
  std::fprintf(stderr,
               "       battle_demo [--scene skirmish] --seed S [--per-side N] [--steps CAP] [--replay]   (N from 1 to %ld)\n",
               kMaxPerSide);
  std::fprintf(stderr, "       battle_demo --play FILE [--package DIR] [--frame SECONDS]   (SECONDS from %g to %g)\n",
               kMinFrame, kMaxFrame);
  std::fprintf(stderr, "       battle_demo --save FILE [--seed S] [--package DIR] [--frame SECONDS]\n");
  return 2;
}

// A number of seconds in [low, high], or false.
bool readSeconds(const char* text, double low, double high, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end && end != text && *end == '\0' && std::isfinite(value) && value >= low && value <= high;
}

// A whole number in [low, high], or false.
bool readNumber(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end && end != text && *end == '\0' && value >= low && value <= high;
}

int skirmish(long seed, long perSide, long cap, bool replay) {
  testing_support::BattleRig rig;
  testing_support::Skirmish battle(rig);
  battle.Build({std::uint32_t(seed), int(perSide)});
  std::printf("skirmish seed %ld, %ld per side, cap %ld steps\n", seed, perSide, cap);
  plat::sim::StateHash running;
  testing_support::SkirmishResult result = battle.Run(int(cap), [&running](int step, std::uint64_t hash) {
    running.Add("step", hash);
    if (step % 100 != 0) return;
    std::printf("step %6d hash %016llx digest %016llx\n", step, static_cast<unsigned long long>(hash),
                static_cast<unsigned long long>(running.value()));
  });
  std::printf("outcome: %s\n", result.outcome.c_str());
  std::printf("steps: %d\n", result.steps);
  std::printf("survivors: %zu\n", result.survivors.size());
  for (const auto& survivor : result.survivors) std::printf("  %s life %.3f\n", survivor.name.c_str(), survivor.life);
  std::printf("digest: %016llx\n", static_cast<unsigned long long>(result.digest));
  if (!replay) {
    battle.Clear();
    return 0;
  }
  std::shared_ptr<BattleRecord> record = battle.record();
  std::printf("record: %zu actions\n", record ? record->actions.size() : std::size_t{0});
  battle.Build({std::uint32_t(seed), int(perSide), record});
  testing_support::SkirmishResult replayed = battle.Run(result.steps);
  battle.Clear();
  const int differs = testing_support::FirstDifferingStep(result.stepHashes, replayed.stepHashes);
  if (differs == 0) {
    std::printf("replay: identical\n");
  } else {
    std::printf("replay: first differing step %d\n", differs);
  }
  return 0;
}

// N attackers, with one more unit carrying an unknown weapon in second place.
Corvane::Net::ByteBuffer battleStats(long ships) {
  Corvane::Net::ByteBuffer out;
  for (long i = 0; i <= ships; ++i) {
    testing_support::UnitStats unit;
    unit.life = 300.0f;
    unit.speed = 8.0f + float(i % 3);
    unit.alert = 6.0f;
    unit.weapons = {testing_support::WeaponStats{}};
    if (i == 1) unit.weapons.front().sid = kUnknownWeapon;
    testing_support::writeUnitStats(out, unit);
  }
  return out;
}

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: battle_demo --scene jump [--ships N]\n"
    "       battle_demo [--scene skirmish] --seed S [--per-side N] [--steps CAP] [--replay]\n"
    "       battle_demo --play FILE [--package DIR] [--frame SECONDS]\n"
    "       battle_demo --save FILE [--seed S] [--package DIR] [--frame SECONDS]\n"
    "jump: N attackers (1 to 20) jump in and brake, then a scripted hit sequence.\n"
    "skirmish: two sides fight until one has no fighting units or CAP steps; hashes and digests\n"
    "every 100 steps and a final digest; --replay replays it (\"replay: identical\").\n"
    "--play plays a 1601 replay body headless and prints its digest line; --save fights the\n"
    "scripted battle (seed default 7) and writes the body that replays it (see docs/replays.md).\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  std::string scene;
  long ships = 3;
  long seed = -1;
  long perSide = 20;
  long cap = 3000;
  bool replay = false;
  ReplayFiles files;
  files.options.package = CORVANE_TOOL_PACKAGE_DIR;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--replay") {
      replay = true;
      continue;
    }
    if (i + 1 >= argc) return usage();
    const char* value = argv[++i];
    bool read = false;
    if (arg == "--scene") {
      scene = value;
      read = true;
    } else if (arg == "--ships") {
      read = readNumber(value, 1, kMaxShips, ships);
    } else if (arg == "--seed") {
      read = readNumber(value, 0, 2147483646, seed);
    } else if (arg == "--per-side") {
      read = readNumber(value, 1, kMaxPerSide, perSide);
    } else if (arg == "--steps") {
      read = readNumber(value, 1, kMaxSteps, cap);
    } else if (arg == "--play" || arg == "--save") {
      (arg == "--play" ? files.play : files.save) = value;
      read = *value != '\0';
    } else if (arg == "--package") {
      files.options.package = value;
      read = *value != '\0';
    } else if (arg == "--frame") {
      double frame = 0.0;
      read = readSeconds(value, kMinFrame, kMaxFrame, frame);
      files.options.frameSeconds = float(frame);
    }
    if (!read) return usage();
  }
  if (!files.play.empty() || !files.save.empty()) {
    if (!scene.empty() || replay || (!files.play.empty() && !files.save.empty())) return usage();
    std::error_code ec;
    if (!std::filesystem::is_directory(files.options.package, ec)) {
      std::fprintf(stderr, "battle_demo: the package folder \"%s\" does not exist\n",
                   files.options.package.string().c_str());
      return 1;
    }
    return files.play.empty() ? saveFile(files, seed < 0 ? kSaveSeed : seed) : playFile(files);
  }
  // The scenes' units report to a game server this tool does not have.
  demo_support::OfflineRequests offline("battle_demo");
  if (scene.empty() || scene == "skirmish") return seed < 0 ? usage() : skirmish(seed, perSide, cap, replay);
  if (scene != "jump") return usage();

  testing_support::ShipStage stage;
  auto tables = testing_support::unitTables();
  auto& engine = stage.rig.harness().engine();
  auto& colonize = engine.CreateObject("colonize ship").AddComponent<ColonizeShipBehaviour>();
  BattleSceneBehaviour::defenderColonizeShip = &colonize;

  // The record, read unit by unit as the battle's set-up reads it.
  Corvane::Net::ByteBuffer written = battleStats(ships);
  Corvane::Net::ByteBuffer record(written.byteArry());
  std::vector<ShipBehaviour*> fleet;
  const float jumpDistance = CommonSetting::Tuning().跃迁距离;
  for (long unit = 0; unit <= ships; ++unit) {
    auto row = tables->shipSample.getInstance(1001);
    testing_support::LogCapture errors;
    if (!row->fightBytesRead(record, false)) {
      for (const auto& line : errors.lines()) std::printf("unit %ld skipped: %s\n", unit, line.text.c_str());
      continue;
    }
    float angle = float(fleet.size()) * 2.0f * std::numbers::pi_v<float> / float(ships);
    plat::Vector3 at{kRing * std::sin(angle), 0.0f, kRing * std::cos(angle)};
    auto& ship = stage.Ship(fmt::format("attacker{}", fleet.size()), BattleCamp::Attacker, at);
    ship.record = row;
    ship.transform().LookAt(plat::Vector3::zero);
    fleet.push_back(&ship);
  }
  std::printf("read %zu attackers; jump sphere %.3f\n", fleet.size(), jumpDistance);

  stage.rig.harness().frames(1);
  stage.rig.Start();
  for (ShipBehaviour* ship : fleet) ship->jump(jumpDistance);
  auto braked = [&] {
    for (ShipBehaviour* ship : fleet) {
      if (!ship->JumpFinished()) return false;
    }
    return true;
  };
  int step = 0;
  while (!braked() && step < kStepLimit) {
    stage.rig.Steps(1);
    ++step;
    for (ShipBehaviour* ship : fleet) {
      std::printf("step %3d %s d=%.3f v=%.3f\n", step, ship->gameObject().name().c_str(),
                  ship->m_rig->position().magnitude(), ship->m_rig->velocity().magnitude());
    }
  }
  std::printf("all braked after %d steps\n", step);

  // The scripted fight: three hits from a defender at the first ship.
  // The target is gone once it died; its record stays for the report.
  plat::Ref<ShipBehaviour> target = fleet.front();
  std::shared_ptr<Fightable> targetRecord = target->record;
  auto& shooter = stage.Ship("defender", BattleCamp::Defender, {0.0f, 0.0f, -3.0f});
  auto weapon = tables->weaponSample.getInstance(30001);
  std::vector<std::string> events;
  auto destroyed = Messenger::AddListener(
      EGameEvent::E_Ship_Destroy,
      Listener<std::string>(&events, "demo", [&](const std::string& name) { events.push_back("E_Ship_Destroy " + name); }));
  stage.rig.harness().frames(1);
  testing_support::SentRequests sent;
  for (float damage : {120.0f, 100.0f, 150.0f}) {
    stage.rig.InStep([&, damage] {
      if (ShipBehaviour* live = target.get()) stage.rig.Hit(*live, damage, &shooter, weapon);
    });
    stage.rig.Steps(1);
    std::printf("hit %.0f: life %.1f of %.1f%s\n", damage, targetRecord->CurrentLife(), targetRecord->life,
                target ? "" : " (destroyed)");
  }
  stage.rig.Steps(1);
  Messenger::RemoveListener(destroyed);
  for (const std::string& event : events) std::printf("event %s\n", event.c_str());
  // The kill entries as the fight log sent them: the attacker's head first, the tail last.
  const auto kills = testing_support::SentKillEntries(sent);
  for (const auto& entry : kills) {
    const std::vector<std::string> records = testing_support::SizedRecords(entry);
    Proto::head head;
    Proto::tail tail;
    if (!records.empty()) head.ParseFromString(records.front());
    if (records.size() > 1) tail.ParseFromString(records.back());
    std::printf("kill report: atk kind %d, %zu records, boom type %d\n", head.kind(), records.size(), tail.boomtype());
  }
  std::printf("kill reports: %zu\n", kills.size());
  BattleSceneBehaviour::defenderColonizeShip = nullptr;
  SampleFactoryComponent::setTables(nullptr);
  return 0;
}
