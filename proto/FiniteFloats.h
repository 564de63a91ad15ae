#pragma once
// The wire-float rule for received messages: protobuf keeps a NaN or an
// infinity in a float or double field as it came, so a record whose floats
// become positions, times or divisors is checked before it is applied, and
// refused whole (with a log line naming the field) when one is not finite.
#include <optional>
#include <string>

namespace google::protobuf {
class Message;
}

namespace Proto {

// The path of the first float or double field, at any depth, that holds NaN
// or an infinity ("incrGS[1].x"); none when every one is finite.
std::optional<std::string> nonFiniteField(const google::protobuf::Message& message);

}  // namespace Proto
