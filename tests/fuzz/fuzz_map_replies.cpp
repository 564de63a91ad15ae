// Every reply id of the map manager through the real dispatch into a fresh map
// model, with the fleet reader installed and a colonize-station row. A bad body
// fails that one message (logged), never the client; the cell store stays keyed
// by its records' cells and every held march record stays whole.
#include <cstddef>
#include <cstdint>

#include "player/SnapshotSections.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "proto/SlgObjProto.pb.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/support/MapViewStub.h"
#include "tests/support/TableRows.h"

namespace {

std::shared_ptr<const SampleFactory> mapTables() {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  tables->colonizeStation.Add(testing_support::row<ColonizeStation>(601));
  return tables;
}

void installMap() {
  InstallSlgManager();
  snapshotSections().colonizeStation = [](Corvane::Net::ByteBuffer& b) -> SnapshotSections::StationStep {
    return [uid = b.readInt()](ColonizeStation& s) { s.uid = uid; };
  };
  Player::player = std::make_shared<Player>();
  Player::player->UserId("me");
}

void checkModel() {
  const Slg& slg = Slg::instance();
  for (const auto& [key, cell] : slg.SlgAllGrid) {
    if (!cell || !cell->data || SlgExtensions::GetKey(*cell->data) != key) __builtin_trap();
  }
  for (const auto& march : slg.OtherFleets) {
    if (!march || !march->isOther()) __builtin_trap();
  }
  for (const auto& [uid, march] : slg.slgColonMarth) {
    if (!march || !march->slgColonize) __builtin_trap();
  }
  for (const auto& [uid, march] : slg.slgAtkMarth) {
    if (!march || !march->slgATK) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  // The scene stands loaded, drawing nothing.
  testing_support::MapViewStub view;
  view.cellViewsExist = [] { return true; };
  Slg::ResetForTests();
  SlgManager::Info_num = 0;
  fuzz_support::setUpBase(now, mapTables(), installMap);
  fuzz_support::dispatchReplyRun(data, size, checkModel);
  now += 1.0f;  // the delayed entry detail of another war
  TimeEventManager::Instance().scan();
  checkModel();
  fuzz_support::resetBase();
  snapshotSections() = defaultSnapshotSections();
  Slg::ResetForTests();
  return 0;
}
