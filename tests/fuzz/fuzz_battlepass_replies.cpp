// The battle pass replies (3213 state, 3214 push, 3215 goods, 3216 claim, 3217
// level purchase) and the login gift's (1187, 1189) through the real dispatch
// into fresh managers beside the store manager, then the queries and sort over what they cached. A bad
// body fails that one message (logged), never the client.
#include <cstddef>
#include <cstdint>
#include <memory>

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
  fuzz_support::resetBase();
  BattlePassManager::ResetForTests();
  StoreViewManager::ResetForTests();
  return 0;
}
