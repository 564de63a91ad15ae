// The boss raid's ten replies and pushes (7071 to 7080) through the real dispatch,
// over a table of two bosses. A bad body fails that one message (logged), never the
// client; every stored cell lies on the map under its own key.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "battle/raid/CorpsBossManager.h"
#include "core/tables/SampleFactory.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"

namespace {

std::shared_ptr<SampleFactory> bossTables() {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  for (std::int16_t sid : {1, 2}) {
    auto boss = std::make_shared<CorpsBoss>();
    boss->sid = sid;
    boss->monsterSidStr = "1,2";
    boss->awardStr = "101:5,x";
    tables->corpsBossSample.Add(boss);
  }
  return tables;
}

void installBossRaid() {
  InstallCorpsBossManager();
  CorpsBossManager::hooks.openPopup = [](std::string_view, const Corvane::UI::UIArgs&) {};
  CorpsBossManager::hooks.warning = [](const std::string&) {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  fuzz_support::setUpBase(now, bossTables(), installBossRaid);
  fuzz_support::dispatchReplyRun(data, size, [] {
    const CorpsBossManager* manager = CorpsBossManager::Find();
    if (!manager) __builtin_trap();
    for (const auto& [key, cell] : manager->m_CorpsBossMonsterDic) {
      const bool onMap = cell.x() >= 0 && cell.x() <= CorpsBossManager::kMaxCellCoordinate && cell.y() >= 0 &&
                         cell.y() <= CorpsBossManager::kMaxCellCoordinate;
      if (!onMap || key != CorpsBossManager::GetKey(cell.x(), cell.y())) __builtin_trap();
    }
    for (const auto& [sid, boss] : manager->m_CorpsBossDic) {
      if (!boss || !manager->p_CorpsBossDic.contains(sid)) __builtin_trap();
    }
  });
  now += 100.0f;
  TimeEventManager::Instance().scan();
  CorpsBossManager::hooks = {};
  fuzz_support::resetBase();
  return 0;
}
