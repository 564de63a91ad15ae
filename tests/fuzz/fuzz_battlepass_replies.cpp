// The battle pass replies (3213 state, 3214 push, 3215 goods, 3216 claim, 3217
// level purchase) and the login gift's (1187, 1189) through the real dispatch
// into fresh managers beside the store manager, then the queries and sort over what they cached. A bad
// body fails that one message (logged), never the client. The same bytes, read
// as an activity list and as a novice activity, become fresh activity records
// whose queries and sorts then run.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "commerce/activity/ActivityInfoItem.h"
#include "commerce/activity/WeekRewardViewManager.h"
#include "commerce/battlepass/BattlePassManager.h"
#include "commerce/store/StoreViewManager.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "player/Player.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"

namespace {

void installPass() {
  StoreViewManager::Install();
  BattlePassManager::Install();
  WeekRewardViewManager::Install();
  Player::player = std::make_shared<Player>();
}

void queryRecord(const ActivityInfoItem& record) {
  (void)record.HasOverTask(false);
  (void)record.HasOverTask(true);
  (void)record.SubTypeHasOverTask();
  (void)record.SubtypeHasTask();
  (void)record.HasTask();
}

void readActivityRecords(const std::uint8_t* data, std::size_t size) {
  Proto::ActivityInfo all;
  if (all.ParseFromArray(data, static_cast<int>(size))) {
    for (const Proto::Activity& activity : all.activaty()) {
      for (const bool isTask : {true, false}) {
        ActivityInfoItem record;
        record.ByteRead(all.index(), &activity, isTask);
        queryRecord(record);
      }
    }
  }
  Proto::NewPlayerActivityInfo novice;
  if (novice.ParseFromArray(data, static_cast<int>(size))) {
    for (const Proto::ActivityTaskGroup& group : novice.task_group()) {
      ActivityInfoItem record;
      record.ByteRead(group, novice.act_name());
      queryRecord(record);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  fuzz_support::setUpBase(now, std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{}), installPass);
  BattlePassManager& pass = GeneralManager::GetManager<BattlePassManager>();
  fuzz_support::dispatchReplyRun(data, size, [&pass] {
    for (const auto& g : pass.battlePassGood) {
      if (!g) __builtin_trap();
      (void)pass.GetBuyItem(g->productId());
    }
    // Finite: the bar is drawn from it.
    if (!(pass.curLevelExpPer == pass.curLevelExpPer)) __builtin_trap();
    (void)pass.refreshChallengeTopAlert();
    (void)pass.refreshResourceTopAlert();
    pass.SortTaskList();
  });
  pass.UnInitialize();
  readActivityRecords(data, size);
  fuzz_support::resetBase();
  BattlePassManager::ResetForTests();
  StoreViewManager::ResetForTests();
  return 0;
}
