// The battle demo's replay player on damaged replay bodies: each is refused with the offset
// and the field expected there (status 1) or plays to a defined end (status 0, a digest
// line), never a crash or a hang. The bodies are the scenario's fleet against its station.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/StateHash.h"
#include "core/Messenger.h"
#include "guide/trigger/AtOnceActions.h"
#include "guide/trigger/ListenedEvents.h"
#include "guide/trigger/Trigger.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "tests/support/BattleScenario.h"
#include "tests/support/TempDir.h"
#include "tools/battle_demo_play.h"

namespace battle_demo_play_test {

using Bytes = std::vector<std::uint8_t>;
using testing_support::BattleScenario;
using testing_support::NamedSide;
using testing_support::OutpostWithStationRow;
using testing_support::RaidersWithShipRow;
using testing_support::RecordBytes;
using testing_support::RecordEntry;
using testing_support::ScenarioSide;
using testing_support::WithoutShips;

constexpr std::uint32_t kSeed = 7;
constexpr std::int32_t kEndFrame = 60;
// The head: success flag, seed, both kinds; each side's player is two texts of six
// characters (a length byte each) and a 32-bit level.
constexpr std::size_t kHead = 7;
// 18 bytes, which puts the end of the attacker's player at offset 7 + 18 = 25. It holds only while
// both texts of a player have six characters.
constexpr std::size_t kPlayer = 7 + 7 + 4;

battle_tools::PlayOptions options() {
  battle_tools::PlayOptions o;
  o.package = CORVANE_TOOL_PACKAGE_DIR;
  // The cap is well past the end marker at frame 60, so an intact record finishes by its marker,
  // while a body that lost the marker stops here and reports a timeout.
  o.maxSteps = 200;
  return o;
}

// The smallest useful record: one jump at frame 10 and the end marker at frame 60. The marker
// comes last, so cutting even one byte off the body damages it.
std::vector<RecordEntry> intactRecord() {
  return {RecordEntry::Jump(10, 0, false, {0, 0, 20}), RecordEntry::End(kEndFrame)};
}

// The seed is the same for every body, so two bodies differ only in the sides and record passed
// in.
Bytes body(const ScenarioSide& attacker, const ScenarioSide& defender, const Bytes& record) {
  return BattleScenario(kSeed, attacker, defender).body1601(record);
}

Bytes intactBody() { return body(NamedSide("raiders"), NamedSide("outpost"), RecordBytes(intactRecord())); }

// Where the sides and the record start in the intact body.
struct Layout {
  std::size_t defender = 0;
  std::size_t record = 0;
};

// Measures the offsets instead of hard-coding them, so they follow the scenario when its fleets
// change. A body with the same fleet on both sides is the head plus two equal halves: at 207
// bytes, each side would be (207 - 7) / 2 = 100 and the defender would start at 107. A body with
// an empty record ends where the record would begin.
Layout layout() {
  const Bytes noRecord = body(NamedSide("raiders"), NamedSide("outpost"), {});
  const Bytes twoFleets = body(NamedSide("raiders"), NamedSide("raiders"), {});
  const std::size_t attackerSide = (twoFleets.size() - kHead) / 2;
  return {kHead + attackerSide, noRecord.size()};
}

// Takes its bytes by value, so the caller's intact body stays whole for the next case. The length
// must not exceed the size, or resize would append zeros instead of cutting.
Bytes cut(Bytes bytes, std::size_t length) {
  bytes.resize(length);
  return bytes;
}

// Overwrites four bytes in place, lowest byte first: 1000000000 is 0x3B9ACA00 and becomes 00 CA 9A
// 3B, and -1 becomes four FF bytes. The caller must leave at least four bytes from the given
// offset, as nothing is bounds-checked.
void putInt(Bytes& bytes, std::size_t at, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = std::uint8_t(u >> (8 * i));
}

// One case and its expected ending. A case with both texts empty accepts either ending: a refusal
// that names an offset, or a played run with any outcome.
struct Damaged {
  std::string name;
  Bytes bytes;
  // Refused: the error's text; else played: the outcome on the digest line.
  std::string refusedWith;
  std::string outcome;
};

// Builds every case from one intact body, with offsets taken from the measured layout. The cuts
// walk through the body front to back, and the later cases keep its length but change its values,
// or use other sides or records.
std::vector<Damaged> damagedBodies() {
  const Bytes intact = intactBody();
  const Layout at = layout();
  const std::string count = "offset " + std::to_string(at.record) + ": expected a 32-bit action count";
  std::vector<Damaged> cases = {
      {"intact", intact, "", "replay-end"},
      {"empty", {}, "offset 0: expected the success flag", ""},
      {"cut after the flag", cut(intact, 1), "offset 1: expected a 32-bit seed", ""},
      {"cut after the seed", cut(intact, 5), "offset 5: expected the attacker's kind", ""},
      {"cut after a kind", cut(intact, 6), "offset 6: expected the defender's kind", ""},
      {"cut after the kinds", cut(intact, kHead), "offset 7: expected the attacker's player", ""},
      {"cut after the attacker's player", cut(intact, kHead + kPlayer),
       "offset " + std::to_string(kHead + kPlayer) + ": expected the attacker's fleet uid and formations", ""},
      {"cut inside the attacker's ships", cut(intact, at.defender - 3), "expected the attacker's ships by key", ""},
      {"cut after the attacker's side", cut(intact, at.defender),
       "offset " + std::to_string(at.defender) + ": expected the defender's player", ""},
      {"cut after the defender's player", cut(intact, at.defender + kPlayer),
       "offset " + std::to_string(at.defender + kPlayer) + ": expected the defender's station ships by type", ""},
      {"cut inside the station's life", cut(intact, at.record - 2), "expected the defender's station full life", ""},
      {"cut before the record", cut(intact, at.record), count, ""},
      {"cut inside the action count", cut(intact, at.record + 2), count, ""},
      // A cut inside the record ends it there: the replay runs without its end marker.
      {"cut after the action count", cut(intact, at.record + 4), "", "timeout"},
      {"cut inside the first action", cut(intact, at.record + 7), "", "timeout"},
      {"cut inside the end marker", cut(intact, intact.size() - 1), "", "timeout"},
  };

  // The actions and the end marker are still in the bytes after this count, but a negative count
  // is expected to leave them unplayed, hence the timeout.
  Bytes negative = intact;
  putInt(negative, at.record, -1);
  cases.push_back({"n = -1", negative, "", "timeout"});
  // The count promises far more actions than the bytes hold. The two real ones are still expected
  // to play, so the run reaches its end marker rather than looping or reserving space for a
  // billion.
  Bytes huge = intact;
  putInt(huge, at.record, 1000000000);
  cases.push_back({"n = 10^9", huge, "", "replay-end"});
  Bytes unknownType = intact;
  // Offset 4 is the first byte past the 32-bit count, the type of the first action. The marker
  // behind it is then not reached.
  unknownType[at.record + 4] = 200;
  cases.push_back({"unknown action type", unknownType, "", "timeout"});
  // A NaN fails every ordered comparison, so this checks that a jump to such a point still lets
  // the replay come to its marker.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  cases.push_back({"NaN jump point", body(NamedSide("raiders"), NamedSide("outpost"),
                                          RecordBytes({RecordEntry::Jump(10, 0, false, {nan, 0, 20}),
                                                       RecordEntry::End(kEndFrame)})),
                   "", "replay-end"});

  // No expectation is set for an unknown row, on either side: what the bytes after it are read as
  // decides whether the body is refused or played.
  cases.push_back(
      {"unknown ship row", body(RaidersWithShipRow(4444), NamedSide("outpost"), RecordBytes(intactRecord())), "", ""});
  cases.push_back({"unknown station row", body(NamedSide("raiders"), OutpostWithStationRow(4444),
                                               RecordBytes(intactRecord())), "", ""});
  cases.push_back({"empty sides",
                   body(WithoutShips(NamedSide("raiders")), WithoutShips(NamedSide("outpost")), RecordBytes(intactRecord())),
                   "", "replay-end"});
  // A cleared flag followed by a length byte of 7 and the seven letters of the message. The
  // refusal points at offset 0, so the flag is judged before anything behind it is read as a seed.
  cases.push_back({"refused by the server", {0, 7, 'r', 'e', 'f', 'u', 's', 'e', 'd'},
                   "offset 0: expected a success flag that is set", ""});
  return cases;
}

// Runs each body through the player and sorts it by the ending: an expected refusal, a tolerated
// refusal, or a played run. Only the last may have a digest line.
TEST(BattleDemoPlay, DamagedBodiesAreRefusedWithTheirOffsetAndFieldOrPlayToADefinedEnd) {
  for (const Damaged& c : damagedBodies()) {
    // Names the case in any failure below, since all cases share the same assertions.
    SCOPED_TRACE(c.name);
    const battle_tools::PlayResult result = battle_tools::PlayReplayBody(c.bytes, options());
    if (!c.refusedWith.empty()) {
      EXPECT_EQ(result.status, 1);
      // Searched for rather than compared whole, because the error goes on to say how the read
      // failed, and some cases give only the field without its offset.
      EXPECT_NE(result.error.find(c.refusedWith), std::string::npos) << result.error;
      EXPECT_EQ(result.digestLine, "");
      continue;
    }
    if (result.status != 0) {
      // A body whose sides are misread past an unknown row may be refused, then with its offset.
      EXPECT_TRUE(c.outcome.empty()) << result.error;
      EXPECT_EQ(result.error.rfind("offset ", 0), 0u) << result.error;
      continue;
    }
    EXPECT_EQ(result.digestLine.rfind("battle digest kind=replay mode=", 0), 0u) << result.digestLine;
    if (!c.outcome.empty()) {
      // The spaces on both sides make the whole field match, so an outcome that merely starts with
      // the expected word does not pass.
      EXPECT_NE(result.digestLine.find(" outcome=" + c.outcome + " "), std::string::npos) << result.digestLine;
    }
  }
}

// Plays the same body at 30, 60 and 20 frames a second and expects identical digest lines: the
// frame length may change how steps are grouped into frames, but not what they compute.
TEST(BattleDemoPlay, TheIntactBodyReplaysToItsMarkerAtAnyFrameLength) {
  std::vector<std::string> lines;
  for (float frame : {1.0f / 30.0f, 1.0f / 60.0f, 0.05f}) {
    battle_tools::PlayOptions o = options();
    o.frameSeconds = frame;
    lines.push_back(battle_tools::PlayReplayBody(intactBody(), o).digestLine);
  }
  // Needed besides the equalities below, since three refused runs would have three empty lines and
  // compare equal.
  EXPECT_NE(lines[0].find(" outcome=replay-end "), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1], lines[0]);
  EXPECT_EQ(lines[2], lines[0]);
}

TEST(BattleDemoPlay, FilesAreReadBoundedAndNamedInTheirErrors) {
  testing_support::TempDir dir;
  const std::filesystem::path missing = dir.path() / "missing.1601";
  battle_tools::PlayResult result = battle_tools::PlayReplayFile(missing, options());
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.error.rfind(missing.string() + ": cannot be read", 0), 0u) << result.error;

  const std::filesystem::path huge = dir.path() / "huge.1601";
  // The temporary stream closes at the end of this statement, so the byte is on file before the
  // next line grows it.
  std::ofstream(huge, std::ios::binary).put('\1');
  // One byte over the limit is the smallest size that must be refused; growing the file this way
  // avoids building the contents in memory.
  std::filesystem::resize_file(huge, battle_tools::kMaxReplayFileBytes + 1);
  result = battle_tools::PlayReplayFile(huge, options());
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.error.find("more than the"), std::string::npos) << result.error;

  const std::filesystem::path shortBody = dir.path() / "short.1601";
  // The length is passed because the text holds zero bytes. The file is a set flag and two of the
  // seed's four bytes, so the error reads as 4 bytes wanted at offset 1 of 3.
  std::ofstream(shortBody, std::ios::binary).write("\1\0\0", 3);
  result = battle_tools::PlayReplayFile(shortBody, options());
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.error, shortBody.string() + ": offset 1: expected a 32-bit seed (read past the end of the data: 4 bytes at 1 of 3)");
}

TEST(BattleDemoPlay, TablesThatFailToLoadAreNamedAndSoIsARowOfOne) {
  // The sample package as written, unscrambled: read as scrambled tables, none loads.
  battle_tools::PlayOptions o = options();
  // The body itself is intact here, so the refusal can come only from the tables.
  o.package = std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package";
  const battle_tools::PlayResult result = battle_tools::PlayReplayBody(intactBody(), o);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.error.find("unknown ship row "), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("; its table failed to load"), std::string::npos) << result.error;
  // Counts the matching warnings instead of stopping at the first, so a warning repeated for each
  // row looked up would fail the test.
  std::size_t shipTable = 0;
  for (const std::string& warning : result.warnings) {
    if (warning.rfind("LoadFile Erro:sample.ship ", 0) == 0) ++shipTable;
  }
  EXPECT_EQ(shipTable, 1u) << "each table that failed to load is named once";

  // The control run: the same body with the usual package plays and carries no load warning, so
  // the failure above belongs to the other package.
  const battle_tools::PlayResult good = battle_tools::PlayReplayBody(intactBody(), options());
  EXPECT_EQ(good.status, 0) << good.error;
  for (const std::string& warning : good.warnings) EXPECT_EQ(warning.find("LoadFile Erro:"), std::string::npos) << warning;
}

// Fights a scenario battle, replays the body it saved, and compares the state hash of the replay
// at the fight's last step with the hash that ends the fight's digest line.
TEST(BattleDemoPlay, ASavedFightReplaysToItsOwnFinalStateHash) {
  const battle_tools::SaveResult fight = battle_tools::FightScenarioBattle(kSeed, options());
  ASSERT_EQ(fight.status, 0) << fight.error;
  const std::size_t at = fight.digestLine.find(" steps=");
  ASSERT_NE(at, std::string::npos) << fight.digestLine;
  // The searched text is seven characters long, so the number starts at at + 7; stoul stops at the
  // first character that is not a digit.
  const std::size_t fightSteps = std::stoul(fight.digestLine.substr(at + 7));
  // The last 16 characters are the hash in hexadecimal, the same width the format below pads to,
  // so leading zeros compare equal.
  const std::string fightDigest = fight.digestLine.substr(fight.digestLine.size() - 16);

  battle_tools::PlayOptions o = options();
  // A whole fight may need more than the 200 steps the damaged bodies are allowed, and a capped
  // replay would end in a timeout.
  o.maxSteps = battle_tools::kMaxReplaySteps;
  const battle_tools::PlayResult replay = battle_tools::PlayReplayBody(fight.body, o);
  ASSERT_EQ(replay.status, 0) << replay.error;
  EXPECT_NE(replay.digestLine.find(" outcome=replay-end "), std::string::npos) << replay.digestLine;
  // The replay runs on to its end marker; at the fight's last step it is in the fight's state.
  const auto& steps = BattleStepHashes::log().steps();
  ASSERT_GE(steps.size(), fightSteps);
  // Steps are counted from one and the log is indexed from zero: after a fight of 120 steps, the
  // entry to compare is 119.
  EXPECT_EQ(fmt::format("{:016x}", steps[fightSteps - 1].hash), fightDigest) << fight.digestLine;
}

// Raises a battle event from inside each fixed step, as a battle's units do.
class StepRaiser : public plat::Behaviour {
 public:
  // Raised while the replay played.
  static inline int raised = 0;
  // Broadcasts in every fixed step but counts only in replay mode, so the counter proves that
  // events were raised during the replay itself.
  void FixedUpdate() override {
    if (BattleSceneBehaviour::inReplayMode) ++raised;
    Messenger::Broadcast(EGameEvent::E_BattleEnd);
  }
};

// Counts its runs while a replay plays, then runs its chain.
class CountedAction : public Corvane::Trigger::Action {
 public:
  explicit CountedAction(int& runs) : runs_(&runs) {}
  void action() override {
    if (BattleSceneBehaviour::inReplayMode) ++*runs_;
    Action::action();
  }

 protected:
  // The copy takes the same counter pointer, so runs of a copied action still add to the test's
  // own total.
  std::shared_ptr<Action> copy() const override { return std::make_shared<CountedAction>(*this); }

 private:
  // Not owned; the counter must outlive every copy of the action that may still run.
  int* runs_;
};

// A guide that pauses the battle at every battle event it hears, live while a saved fight
// is replayed and a battle event is raised inside every step: the replay ends with the
// digest line it has without the guide (what a replayed step raises is not heard, so
// nothing the guide does reaches the replay).
TEST(BattleDemoPlay, LiveGuideTriggersLeaveTheReplaysDigestLineAsItWas) {
  RegisterListenedEvents();
  RegisterAtOnceActions();
  const battle_tools::SaveResult fight = battle_tools::FightScenarioBattle(kSeed, options());
  ASSERT_EQ(fight.status, 0) << fight.error;
  battle_tools::PlayOptions o = options();
  o.maxSteps = battle_tools::kMaxReplaySteps;
  // The baseline is played before the guide is initialised, so nothing of the guide can be in it.
  const battle_tools::PlayResult plain = battle_tools::PlayReplayBody(fight.body, o);
  ASSERT_EQ(plain.status, 0) << plain.error;

  auto guide = std::make_shared<Corvane::Trigger::Trigger>();
  guide->events = {std::make_shared<WhenBattleReady>(),     std::make_shared<WhenBattleStart>(),
                   std::make_shared<WhenBattleEnd>(),       std::make_shared<WhenAllFleetJump>(),
                   std::make_shared<WhenShipCountChange>(), std::make_shared<WhenEnterShipAttackRange>(),
                   std::make_shared<WhenSetFireTarget>()};
  int runs = 0;
  auto pause = std::make_shared<PauseBattleTime>();
  // The counter hangs on the pause action, so it shows whether the guide's action chain ran during
  // the replay.
  pause->callBackAction = std::make_shared<CountedAction>(runs);
  guide->actions = {pause};
  // The counter is static and outlasts a single run, so it is cleared before the guided replay.
  StepRaiser::raised = 0;
  // The hook starts the guide and adds the raiser from within the guided run. It holds the guide
  // by shared pointer, so the trigger stays alive as long as the options do.
  o.beforeFight = [guide] {
    guide->init();
    plat::Engine::current().CreateObject("GuideStepRaiser").AddComponent<StepRaiser>();
  };
  const battle_tools::PlayResult guided = battle_tools::PlayReplayBody(fight.body, o);
  ASSERT_EQ(guided.status, 0) << guided.error;
  // Guards the next check against passing emptily: zero runs means something only if there were
  // events to hear.
  EXPECT_GT(StepRaiser::raised, 100) << "battle events were raised throughout the replay";
  EXPECT_EQ(runs, 0) << "none was heard while the replay played";
  EXPECT_EQ(guided.digestLine, plain.digestLine);
  // Ends what init began in the hook, once the comparisons no longer need the guide.
  guide->release();
}

}  // namespace battle_demo_play_test
