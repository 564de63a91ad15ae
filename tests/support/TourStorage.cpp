/*
 * Answers mineral conversions from a balance copied out of the snapshot at install, so the
 * snapshot's mineral has to be set before that. Each accepted conversion lowers the balance that
 * the next one is checked against.
 */
#include "tests/support/TourStorage.h"

#include <memory>
#include <vector>

#include "tests/support/RequestText.h"

namespace testing_support {

void TourStorage::install(FakeGameServer& game, const SnapshotValues& s) {
  auto held = std::make_shared<std::int32_t>(s.mine);
  game.on(kRefreshResReq, kConvert, [held](const ServerRequest& request) -> std::vector<Frame> {
    struct Asked {
      std::uint8_t line = 0;
      std::int32_t mine = 0;
      bool read = false;
    };
    const Asked asked = RequestValue(request, Asked{}, [](Corvane::Net::ByteBuffer& b) {
      const std::uint8_t line = b.readByte_();
      // The repeated type is read and dropped so that the mineral is read from the right offset.
      b.readByte_();
      return Asked{line, b.readInt(), true};
    });
    if (!asked.read || (asked.line != kMetalLine && asked.line != kCrystalLine) || asked.mine < 1 ||
        asked.mine > *held) {
      return {};
    }
    *held -= asked.mine;
    // With 600 held, converting 200 on the metal line sends 400 left, 200 metal and 0 crystal.
    const std::int32_t metal = asked.line == kMetalLine ? asked.mine : 0;
    const std::int32_t crystal = asked.line == kCrystalLine ? asked.mine : 0;
    Bytes b;
    b.b(true).u8(asked.line).i32(asked.mine).i32(*held).u8(asked.line).i32(metal).i32(crystal);
    b.timer(kConvertSeconds, kConvertSeconds);
    return {FakeGameServer::reply(kConvertRsp, b.data())};
  });
}

}  // namespace testing_support
