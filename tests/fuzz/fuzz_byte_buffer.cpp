// The field readers on received bytes: any sequence of reads over any bytes
// gives values or a clean ByteBufferError, never a crash or a large allocation.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <google/protobuf/wrappers.pb.h>

#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"

using namespace Corvane::Net;

namespace {

struct Vec3 {
  float x, y, z;
};

void readOne(ByteBuffer& b, std::uint8_t op) {
  switch (op % 16) {
    case 0: b.readBool(); break;
    case 1: b.readByte(); break;
    case 2: b.readByte_(); break;
    case 3: b.readShort(); break;
    case 4: b.readShort_(); break;
    case 5: b.readInt(); break;
    case 6: b.readInt_(); break;
    case 7: b.readLong(); break;
    case 8: b.readLong_(); break;
    case 9: b.readFloat(); break;
    case 10: b.readVector3<Vec3>(); break;
    case 11: b.readUTF(); break;
    case 12: b.getClip(op >> 4); break;
    case 13: ByteBuffer::overRange(b, b.position(), op >> 4); break;
    case 14: ProtoBody::read<google::protobuf::StringValue>(b); break;
    default: b.setPosition(op >> 4); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte counts the operations that follow; the rest is the message.
  const std::size_t ops = std::min<std::size_t>(data[0] % 32, size - 1);
  ByteBuffer b{std::vector<std::uint8_t>(data + 1 + ops, data + size)};
  for (std::size_t i = 0; i < ops; ++i) {
    try {
      readOne(b, data[1 + i]);
    } catch (const ByteBufferError&) {
    }
  }
  return 0;
}
