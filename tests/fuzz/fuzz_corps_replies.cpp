// The corps replies and pushes through the real dispatch into a fresh manager. The
// first byte chooses the setting (bit 0: a player, bit 1: a corps with a member, a
// tech and a ship type); the rest is a reply run. A bad body fails that one message
// (logged), never the client; the queue's head stays the ship in production.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/tables/SampleFactory.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/CorpsMember.h"
#include "core/tables/rows/Techs.h"
#include "core/tables/rows/Units.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"

namespace {

constexpr std::int8_t kShipType = 5;

std::shared_ptr<SampleFactory> corpsTables() {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  auto level = std::make_shared<Corps>();
  level->sid = 1;
  level->level = 1;
  tables->corpsSample.Add(level);
  for (auto [sid, type] : {std::pair<std::int16_t, std::uint8_t>{901, 9}, {1901, 19}}) {
    auto tech = std::make_shared<CorpsTech>();
    tech->sid = sid;
    tech->type = type;
    tables->corpsTechSample.Add(tech);
  }
  return tables;
}

std::shared_ptr<Corps> smallCorps(const SampleFactory& tables) {
  auto corps = std::make_shared<Corps>();
  corps->uid = "c1";
  auto me = std::make_shared<CorpsMember>();
  me->userId = "me";
  corps->AddMember(me);
  corps->replaceTech(tables.corpsTechSample.getInstance(901));
  auto ship = std::make_shared<CorpsShip>();
  ship->type = kShipType;
  ship->Count(3);
  corps->CorpShips.insert_or_assign(kShipType, ship);
  return corps;
}

void resetCorps() {
  if (CorpsManager::myCorp) CorpsManager::myCorp->StopProduceTimers();
  CorpsManager::myCorp.reset();
  CorpsManager::corpsMetaList.clear();
  CorpsManager::ResetAllocate();
  CorpsManager::DeleteIndex = 0;
  CorpsManager::pendingCancel.reset();
  CorpsManager::corpsId.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  float now = 10.0f;
  const auto tables = corpsTables();
  fuzz_support::setUpBase(now, tables, [] { InstallCorpsManager(); });
  resetCorps();
  if (data[0] & 1) {
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
  }
  if (data[0] & 2) CorpsManager::myCorp = smallCorps(*tables);
  fuzz_support::dispatchReplyRun(data + 1, size - 1, [] {
    const std::shared_ptr<Corps>& corps = CorpsManager::myCorp;
    if (!corps) return;
    const auto& queue = corps->produceColonShip;
    if ((queue.empty() ? nullptr : queue.front()) != corps->producingShip) __builtin_trap();
    for (const auto& ship : queue) {
      if (!ship) __builtin_trap();
    }
  });
  now += 100.0f;
  TimeEventManager::Instance().scan();
  resetCorps();
  fuzz_support::resetBase();
  return 0;
}
