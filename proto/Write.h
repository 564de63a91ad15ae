#pragma once
// Writing one protobuf body for a request.
#include <cstdint>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace Proto {

// The protocol leaves a float or double that equals 0 off the wire, negative
// zero included, while protobuf writes -0.0 because its bits are not zero.
// Sets every such field without presence, at any depth, to +0.0; elements of
// repeated fields are kept as they are. Returns whether anything changed.
bool normaliseNegativeZero(google::protobuf::Message& message);

// The message's bytes as the wire carries them (negative zeros left out as
// above); `message` itself is not changed. Empty for a message over 2 GiB.
std::string serialize(const google::protobuf::Message& message);

// Appends those bytes to `out`, written in place. Returns false, appending
// nothing, for a message over 2 GiB, which protobuf cannot write.
bool appendSerialized(const google::protobuf::Message& message, std::vector<std::uint8_t>& out);

}  // namespace Proto
