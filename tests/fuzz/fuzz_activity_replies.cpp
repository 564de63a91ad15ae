// The activities manager's replies (3201-3208, 3218, 3219) through the real
// dispatch into a fresh manager beside the store manager, then the red-dot
// queries, the list cells made from every entry and the entry lookups. A bad
// body fails that one message (logged), never the client; the lists stay in
// their order and hold no empty entry.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "commerce/activity/ActivityCells.h"
#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/store/StoreViewManager.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "player/Player.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"

namespace {

void installActivities() {
  StoreViewManager::Install();
  FestivalActivityManager::Install();
  Player::player = std::make_shared<Player>();
}

void checkList(const FestivalActivityManager::Entries& list) {
  std::int32_t last = 0;
  bool first = true;
  for (const auto& entry : list) {
    if (!entry) __builtin_trap();
    if (!first && entry->m_index < last) __builtin_trap();
    first = false;
    last = entry->m_index;
    ActivityItem cell(entry);
    cell.RefreshAlert();
    (void)entry->SubTypeHasOverTask();
    (void)entry->SubtypeHasTask();
    if (FestivalActivityManager::FindEntry(list, entry->m_index) == nullptr) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  fuzz_support::setUpBase(now, std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{}), installActivities);
  fuzz_support::dispatchReplyRun(data, size, [] {
    (void)FestivalActivityManager::NeedAlert();
    (void)FestivalActivityManager::NoviceActivityNeedAlert();
    checkList(FestivalActivityManager::allActivitys);
    checkList(FestivalActivityManager::allNoviceActivitys);
  });
  fuzz_support::resetBase();
  FestivalActivityManager::ResetForTests();
  StoreViewManager::ResetForTests();
  return 0;
}
