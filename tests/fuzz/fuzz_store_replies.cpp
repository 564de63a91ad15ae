// Every reply of the store manager (1073, 1051, 1166, 1286, 1293, 1295, 2068,
// 6010, 6030, 6031) through the real dispatch into a fresh manager over the
// goods fixture, then its queries over what the replies cached. A bad body
// fails that one message (logged), never the client.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "commerce/store/StoreViewManager.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "core/timer/TimeEventManager.h"
#include "player/Player.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"

namespace {

void installStore() {
  StoreViewManager::Install();
  Player::player = std::make_shared<Player>();
  Player::player->UserId("me");
}

std::shared_ptr<SampleFactory> storeTables() {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  for (std::int16_t sid = 2000; sid < 2010; ++sid) {
    auto row = std::make_shared<Goods>();
    row->sid = sid;
    row->type = 1 + sid % 6;
    row->subType = sid % 18;
    row->gearId = "3001:5,x";
    tables->goodsSample.Add(row);
  }
  return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  fuzz_support::setUpBase(now, storeTables(), installStore);
  StoreViewManager& store = GeneralManager::GetManager<StoreViewManager>();
  store.Initialize();
  fuzz_support::dispatchReplyRun(data, size, [&store] {
    for (const auto& [type, list] : store.m_storeCache) {
      for (const auto& g : list) {
        if (!g) __builtin_trap();
        (void)store.GetSCVPriceStr(*g);
        (void)g->AwardList();
        (void)g->productId();
      }
    }
    (void)store.GetAvaliableRes(1);
    (void)store.HasNewGoods();
  });
  now += 3600.0f;  // past any cool-down the replies started
  TimeEventManager::Instance().scan();
  fuzz_support::resetBase();
  StoreViewManager::ResetForTests();
  return 0;
}
