// Replies of the build plans (2080 to 2083) through the real dispatch, with the
// ship factory service holding the plan table. The input is a run of messages,
// each a 16-bit reply id, a 16-bit body length and the body; a bad body fails that
// one message (logged), never the client, and the table stays keyed by plan number.
#include <cstddef>
#include <cstdint>

#include "base/shipyard/ShipFactoryManager.h"
#include "proto/Object.pb.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/support/UnitTables.h"

namespace {

void installShipyard() { InstallShipFactoryManager(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  fuzz_support::setUpBase(now, testing_support::unitTables(), installShipyard);
  fuzz_support::dispatchReplyRun(data, size, [] {
    ShipFactoryPrograms* plans = ShipFactoryPrograms::Find();
    if (!plans) __builtin_trap();
    for (const auto& [num, plan] : plans->produceProgramDic) {
      if (!plan || plan->num() != num) __builtin_trap();
    }
  });
  fuzz_support::resetBase();
  return 0;
}
