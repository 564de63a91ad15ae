// Replies of the mission manager (1090, 1089, 1091, 1206, 1207, 1235, 1081,
// 1097, 1069, 1071, 1290, 1291, 2055) through the real dispatch, to a fresh
// manager holding a player with missions of every kind, an achievement, a
// material, a buff item and an equipment row. The input is a run of messages,
// each a 16-bit reply id, a 16-bit body length and the body; a bad body fails
// that one message (logged), never the client. The lists are walked after each
// message: every entry they keep must stay valid.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/support/TableRows.h"

namespace {

std::shared_ptr<SampleFactory> missionTables() {
  using testing_support::row;
  auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  std::int8_t type = 0;
  for (std::int16_t sid : {10, 11, 12, 13, 14, 15, 2001}) {
    auto m = row<Mission>(sid);
    m->type = type++;
    m->needValue = sid % 3;
    t->missionSample.Add(m);
  }
  t->chapterSample.Add(row<Chapter>(1));
  t->achievmentSample.Add(row<Achievement>(701));
  t->propsSample.Add(row<Props>(901));
  auto gear = row<Gear>(905);
  gear->type = 2;
  t->propsSample.Add(gear);
  t->equipmentSample.Add(row<Equipment>(951));
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  fuzz_support::setUpBase(now, missionTables(), [] { InstallMissionManager(); });
  Player::player = std::make_shared<Player>();
  Player::player->Missions(std::make_shared<Player::MissionMap>());
  fuzz_support::dispatchReplyRun(data, size, [] {
    MissionManager::SortMissionList(false);
    for (const auto* list : {&MissionManager::dailyMissionList, &MissionManager::mainMissionList}) {
      for (const auto& m : *list) {
        if (!m || m->sid == 0) __builtin_trap();
      }
    }
  });
  MissionManager().UnInitialize();
  MissionManager::chapter = nullptr;
  fuzz_support::resetBase();
  return 0;
}
