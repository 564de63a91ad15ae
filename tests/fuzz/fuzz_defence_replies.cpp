// Replies and pushes of the turret and guard services (1033-1046, 1317, 1258-1269,
// 1318) through the real dispatch, with the timers' ends between messages; the
// refused installs carry colonize station records with their unit lists. The input
// is a run of messages, each a 16-bit reply id, a 16-bit body length and the body;
// a bad body fails that one message (logged), never the client, and no count
// sizes an allocation.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/DefenceFuzz.h"
#include "tests/fuzz/ReplyRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  fuzz_support::setUpDefence(now);
  fuzz_support::dispatchReplyRun(data, size, [&] {
    now += 50.0f;
    TimeEventManager::Instance().scan();
    fuzz_support::checkWorkers();
  });
  fuzz_support::resetDefence();
  return 0;
}
