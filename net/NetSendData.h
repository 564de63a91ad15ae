#pragma once
// One framed request waiting to be written, with the ids its sender named
// (0 and 0 when the sender named none, so it is not watched).
#include <cstdint>

#include "net/ByteBuffer.h"

namespace Corvane::Net {

struct NetSendData {
  ByteBuffer m_data;  // length header and body
  std::int16_t m_protocal = 0;
  std::int32_t m_sub = 0;
};

}  // namespace Corvane::Net
