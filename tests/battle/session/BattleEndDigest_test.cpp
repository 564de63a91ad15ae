// The digest line at each end of a battle or replay: one line per battle whatever path
// ends it, the outcome the path gives, the steps run and the last step's hash; a replay
// reaching its end marker is digested at the recorded battle's last step.
#include "battle/session/BattleEndDigest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/StateHash.h"
#include "battle/session/record/RecordActions.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/BattleReport.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RequestRecorder.h"

namespace battle_end_digest_test {

using testing_support::BattleRig;
using testing_support::LogCapture;

constexpr int kSteps = 7;
constexpr std::int32_t kSeed = 5;

std::vector<std::string> digestLines(const LogCapture& log) { return log.starting(plat::LogLevel::Log, "battle digest "); }

std::shared_ptr<BattleReport> report(bool win) {
  auto made = std::make_shared<BattleReport>();
  made->isWin = win;
  return made;
}

// Public: the cases' steps are run on the fixture.
class BattleEndDigestTest : public ::testing::Test {
 public:
  void SetUp() override { requests.install(); }
  void TearDown() override {
    BattleSceneBehaviour::ClearScene();
    BattleManager::ResetForTests();
    BattleEndDigest::Close(BattleEndPath::ScreenLeft);
  }

  // A live battle started by the start reply's event, kSteps steps run.
  void live() {
    BattleManager::battleMode = BattleType::PVP;
    BattleManager::SeedBattle(kSeed);
    rig.Start();
    Messenger::Broadcast(EGameEvent::E_BattleStart);
    BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
    rig.Steps(kSteps);
  }

  // A replay of a record ending at the marker the upload puts after kSteps steps.
  void replay() {
    // Seeded as the replay reply seeds it.
    BattleManager::SeedBattle(kSeed);
    auto record = std::make_shared<BattleRecord>();
    auto end = std::make_shared<ReplayEnd>();
    end->frame = kSteps + 1 + 30;
    record->actions.push_back(end);
    BattleSceneBehaviour::current->initReplayBattle(record);
    BattleSceneBehaviour::StartReplay();
  }

  // Steps until the replay leaves (the clock restarts there, so not by the rig's step count).
  void toMarker() {
    for (int i = 0; i < 100 && BattleSceneBehaviour::inReplayMode; ++i) rig.harness().fixedSteps(1);
    EXPECT_FALSE(BattleSceneBehaviour::inReplayMode);
  }

  BattleRig rig;
  testing_support::RequestRecorder requests;
  LogCapture log;
};

TEST_F(BattleEndDigestTest, EachEndPathLogsOneLineWithItsOutcome) {
  struct Case {
    const char* path;
    std::function<void(BattleEndDigestTest&)> run;
    const char* expected;  // the line from "kind=" to "outcome=..."
  };
  const Case cases[] = {
      {"end reply, won", [](auto& t) { t.live(); BattleManager::OnBattleEnd(report(true)); },
       "kind=live mode=PVP steps=7 outcome=win"},
      {"end reply, lost", [](auto& t) { t.live(); BattleManager::OnBattleEnd(report(false)); },
       "kind=live mode=PVP steps=7 outcome=lose"},
      {"time-over asked, then the end reply",
       [](auto& t) {
         t.live();
         BattleManager::quitBattle(true);
         t.rig.Steps(2);
         BattleManager::OnBattleEnd(report(true));
       },
       "kind=live mode=PVP steps=9 outcome=timeout"},
      {"retreat asked, then the end reply",
       [](auto& t) {
         t.live();
         BattleManager::quitBattle(false);
         BattleManager::OnBattleEnd(report(false));
       },
       "kind=live mode=PVP steps=7 outcome=quit"},
      {"an end without a report (rollback)", [](auto& t) { t.live(); BattleManager::OnBattleEnd(nullptr); },
       "kind=live mode=PVP steps=7 outcome=quit"},
      {"the battle screen left", [](auto& t) { t.live(); BattleManager::ExitBattleUI(); },
       "kind=live mode=PVP steps=7 outcome=quit"},
      {"the replay's end marker",
       [](auto& t) {
         t.replay();
         t.toMarker();
       },
       "kind=replay mode=NONE steps=7 outcome=replay-end"},
      {"the replay screen closed early",
       [](auto& t) {
         t.replay();
         t.rig.Steps(3);
         BattleManager::QuitBattleScreen();
       },
       "kind=replay mode=NONE steps=3 outcome=quit"},
  };
  for (const Case& c : cases) {
    log.clear();
    c.run(*this);
    const auto& steps = BattleStepHashes::log().steps();
    ASSERT_FALSE(steps.empty()) << c.path;
    // Whatever follows the end (the result or replay screen left, clearing) adds no line.
    BattleManager::ExitBattleUI();
    BattleManager::QuitBattleScreen();
    const std::vector<std::string> lines = digestLines(log);
    ASSERT_EQ(lines.size(), 1u) << c.path;
    EXPECT_NE(lines.front().find(c.expected), std::string::npos) << c.path << ": " << lines.front();
    BattleSceneBehaviour::ClearScene();
  }
}

TEST_F(BattleEndDigestTest, TheDigestIsTheLastStepsHashAndTheReplayOfTheSameStepsMatches) {
  live();
  const plat::sim::StepLog liveSteps = BattleStepHashes::log();
  BattleManager::OnBattleEnd(report(true));
  ASSERT_EQ(digestLines(log).size(), 1u);
  const std::string line = digestLines(log).front();
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(liveSteps.steps().back().hash));
  EXPECT_NE(line.find(std::string("digest=") + hex), std::string::npos) << line;

  // The same empty scene replayed to its marker: the steps past the recorded battle are
  // not digested, so both lines name the same step and hash.
  BattleSceneBehaviour::ClearScene();
  replay();
  toMarker();
  ASSERT_EQ(digestLines(log).size(), 2u);
  const std::string replayed = digestLines(log).back();
  EXPECT_NE(replayed.find(std::string("steps=7 outcome=replay-end digest=") + hex), std::string::npos) << replayed;
}

TEST_F(BattleEndDigestTest, ASecondBattleLogsItsOwnLineAndAnUnendedOneEndsAsQuitWhenTheNextStarts) {
  live();
  BattleManager::OnBattleEnd(report(true));
  live();
  rig.Steps(3);
  // The third starts while the second never got its end.
  live();
  BattleManager::OnBattleEnd(report(false));
  const std::vector<std::string> lines = digestLines(log);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("steps=7 outcome=win"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("steps=10 outcome=quit"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("steps=7 outcome=lose"), std::string::npos) << lines[2];
}

}  // namespace battle_end_digest_test
