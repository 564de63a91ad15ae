#pragma once
// Writing one protobuf body for a request.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
class MessageLite;
}

namespace Proto {

// The protocol leaves a float or double that equals 0 off the wire, negative
// zero included, while protobuf writes -0.0 because its bits are not zero.
// Sets every such field without presence, at any depth, to +0.0; elements of
// repeated fields are kept as they are. Returns whether anything changed.
bool normaliseNegativeZero(google::protobuf::Message& message);

// Writes `message` into the `size` bytes at `out`, where `size` is what
// ByteSizeLong() just gave. Map entries go out by ascending key, so equal
// messages give equal bytes whatever order their maps were filled in.
void writeCachedDeterministic(const google::protobuf::MessageLite& message, std::uint8_t* out, std::size_t size);

// The message's bytes as the wire carries them (negative zeros left out as
// above, map entries by key); `message` itself is not changed. Empty for a message over 2 GiB.
std::string serialize(const google::protobuf::Message& message);

// Appends those bytes to `out`, written in place. Returns false, appending
// nothing, for a message over 2 GiB, which protobuf cannot write.
bool appendSerialized(const google::protobuf::Message& message, std::vector<std::uint8_t>& out);

}  // namespace Proto
