// The campaign's star refreshes (1025 and 1343) on received bytes, over a small star
// table: one leading byte picks the reply, the rest is its body. Any bytes store a star
// copy, change nothing for an unknown row id, or end in a clean ByteBufferError; never a
// crash, and the table's rows keep their state.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "strategy/campaign/StarMapManager.h"

namespace {

void setUp() {
  plat::log::setEcho(false);
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  for (const std::int16_t sid : {101, 102, 201}) {
    auto star = std::make_shared<FieldStar>();
    star->sid = sid;
    star->preFieldStars = sid == 102 ? "101" : "";
    tables->fieldStarSample.Add(star);
  }
  SampleFactoryComponent::setTables(tables);
  InstallStarMapManager();
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
  Player::player = std::make_shared<Player>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    setUp();
    return true;
  }();
  (void)once;
  if (size == 0) return 0;
  const std::int16_t reply = data[0] % 2 ? StarMapManager::GET_STARMAP2_REFRESH : StarMapManager::FEILD_START_REFRESH;
  Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(data + 1, data + size));
  try {
    GeneralManager::FindHandler(reply)(reply, buffer);
  } catch (const Corvane::Net::ByteBufferError&) {
  }
  for (const std::int16_t sid : {101, 102, 201}) {
    if (SampleFactoryComponent::Tables()->fieldStarSample.get(sid)->score != 0) std::abort();
  }
  TimeEventManager::Instance().Release();
  return 0;
}
