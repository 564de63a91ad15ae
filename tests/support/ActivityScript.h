#pragma once
// The activities' road scripted for a stand-in game server, over the
// activities' wire helpers (tests/support/ActivityWire.h), holding its own
// state so that claims change what it sends next: the festival list 3060/1
// answered by 3201 (ActivityWire's list); the blueprint activity 3060/2 by 3202
// (its task at its goal); a claim or exchange 3060/3 by 3204 with the activity
// after it and 3203 pushing the changed row (an exchange row serves three
// times, each for two of the ten cost items held); the novice activity 3060/4
// by 3208 (ActivityWire's groups, their tasks on tab 1 and exchanges on tab 2,
// milestones at 150, 300 and 600 of a 600 bar, 240 done) and a milestone's
// claim 3060/5 by 3208 with it received; the fund 3060/25 (1: opened) by 3218,
// its goods 3060/27 by 3219, a step's claim 3060/26 by 3218 with the step
// received; the compensation claim 3010/17 by 1294; the pass state 3060/20 by
// 3213 (the pass road's, each level with a free reward, finished below level 3,
// and a paid one, locked unless the pass is held). The fund bought (3218) and the award display (1530)
// are pushed by whoever drives the road. The same bytes on every run.
#include <cstdint>
#include <vector>

#include "proto/BattlePassClient.pb.h"
#include "proto/Client.pb.h"
#include "tests/support/FakeGameServer.h"

namespace testing_support {

class ActivityScript {
 public:
  // The fund's goods row (unknown to the goods table), its price in cents.
  static constexpr std::int16_t kFundGoods = 2101;
  static constexpr std::int32_t kFundCents = 3000;
  // The compensation the claim gives, as held after it.
  static constexpr std::int32_t kMetalAfter = 900, kCrystalAfter = 450;

  // The row ids of the levels' free rewards start past this; the paid ones 10 further.
  static constexpr std::int32_t kLevelRewardBase = 400;

  // With passHeld the player holds the plain pass, which unlocks the paid rewards (due below
  // level 3, as the free ones).
  static Proto::ClienGetBattlePass passState(bool passHeld = false);
  // The pass's state (3060/20) answered by passState: its levels with their rewards.
  static void installPassLevels(ScriptedServer& server, bool passHeld = false);
  // 3218 with the fund bought or not (steps at levels 5, 10 and 20; `received`
  // names the level whose step is claimed, 0 for none).
  static std::vector<std::uint8_t> fundState(bool bought, std::int32_t received = 0);
  // 1530: two icons under the congratulation.
  static std::vector<std::uint8_t> awardDisplay();

  // 3201 and 3208 as the server first gives them (no claim made); without `adverts` the
  // festival list has no advert page, whose pictures the client fetches from the web.
  static std::vector<std::uint8_t> festivalReply(bool adverts = true);
  static std::vector<std::uint8_t> noviceStart();
  static constexpr const char* kMilestoneTitle = "Milestone reached";
  // 3206: the award pop-up of a claimed milestone, its icons under kMilestoneTitle.
  static std::vector<std::uint8_t> milestoneAward(const Proto::ActivityTask& node);
  // The festival and novice activities' answers alone (3060/1 to 5), with their own state;
  // with milestoneAwardShown a milestone's claim is followed by its award pop-up (3206);
  // `adverts` as for festivalReply.
  static void installActivities(ScriptedServer& server, bool milestoneAwardShown = false, bool adverts = true);
  static void install(ScriptedServer& server);
};

}  // namespace testing_support
