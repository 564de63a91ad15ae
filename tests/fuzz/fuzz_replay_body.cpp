// A 1601 body from outside (a pushed reply, a chat link, a file) played as the client
// plays it: through the reply dispatch to the real handler over the scenario's tables and
// battle scene, then at most 600 battle steps or until the replay leaves, each input from
// a cleared session. Any bytes give a refused reply or a replay that stops, never a
// crash, a hang or growth without bound.
#include <cstddef>
#include <cstdint>

#include "platform/log/Log.h"
#include "tests/support/ReplayStage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One stage for the process: kept to the end, as the engine under it is.
  static testing_support::ReplayStage* const stage = [] {
    plat::log::setEcho(false);
    return new testing_support::ReplayStage();
  }();
  constexpr int kStepCap = 600;
  stage->Play({data, size}, kStepCap);
  return 0;
}
