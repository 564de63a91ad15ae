// The turret and guard readers of the player snapshot on received bytes: a run of
// sections, each chosen by one leading byte (turret list, turret timers, guard list,
// guard timers, colonize station list with its turrets and guards, the gains'
// turret and guard messages with a 16-bit length), with the timers' ends between
// them. Any bytes give units, a refused section or a clean ByteBufferError, never
// a crash or an allocation sized by a count.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/turrets/DefenceWiring.h"
#include "player/SnapshotSections.h"
#include "proto/sendResource.pb.h"
#include "tests/fuzz/DefenceFuzz.h"

namespace {

// A message of the gains reply: 16-bit length, then the bytes.
template <class Message>
bool readMessage(Corvane::Net::ByteBuffer& b, Message& message) {
  const int length = static_cast<std::uint16_t>(b.readShort());
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < length && b.remaining() > 0; ++i) bytes.push_back(b.readByte_());
  return message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

void section(std::uint8_t kind, Corvane::Net::ByteBuffer& b) {
  SnapshotSections& s = snapshotSections();
  auto tables = SampleFactoryComponent::Tables();
  switch (kind % 7) {
    case 0: s.turrets(b); break;
    case 1: s.turretTimers(b)(); break;
    case 2: s.guards(b); break;
    case 3: s.guardTimers(b)(); break;
    case 4: Player::player->ColonizeStationList(Player::player->bytesReadColonizeStationList(b, kind & 8)); break;
    case 5: {
      Proto::Fort fort;
      if (readMessage(b, fort)) GainFort(tables->fortSample.getInstance(3001), fort);
      break;
    }
    default: {
      Proto::GuardSatellite guard;
      if (readMessage(b, guard)) GainGuardSatellite(tables->guardSatelliteSample.getInstance(4001), guard);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  fuzz_support::setUpDefence(now);
  Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(data, data + size));
  try {
    while (buffer.remaining() > 0) {
      section(buffer.readByte_(), buffer);
      now += 50.0f;
      TimeEventManager::Instance().scan();
      fuzz_support::checkWorkers();
    }
  } catch (const Corvane::Net::ByteBufferError&) {
  }
  fuzz_support::resetDefence();
  return 0;
}
