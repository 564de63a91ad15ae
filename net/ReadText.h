#pragma once
// A text read over a string the reader keeps: a field read again and again (a
// pushed line's texts) reuses its storage, where ByteBuffer::readUTF makes a new one.
#include <string>

#include "net/ByteBuffer.h"

namespace Corvane::Net {

// ByteBuffer::readUTF written over `into`, with the same rules and errors (readUTF
// is this into a fresh string); on a failure neither `into` nor the position changes.
void ReadUTFInto(ByteBuffer& buffer, std::string& into);

}  // namespace Corvane::Net
