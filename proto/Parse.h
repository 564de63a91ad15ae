#pragma once
// Reading one protobuf body out of a received payload.
#include <climits>
#include <cstddef>
#include <cstdint>

namespace google::protobuf {
class Message;
}

namespace Proto {

// protobuf measures a buffer in int; a larger body cannot be parsed in one piece.
inline constexpr std::size_t kMaxBodyBytes = INT_MAX;

// Parses exactly `size` bytes at `data` into `message` (cleared first), as protobuf
// does, except that a text field holding ill-formed UTF-8 reads with U+FFFD in its
// place and the rest of the message is read; bytes fields keep their bytes. Returns
// false when the bytes are not one well-formed message.
bool parseWhole(google::protobuf::Message& message, const std::uint8_t* data, int size);

// parseWhole, which also drops every field the message does not declare, so it is
// neither kept nor written again. Returns false, with `message` cleared, when the
// bytes are not one well-formed message: cut short, a length past the end, nesting
// deeper than protobuf's recursion limit, or a size above kMaxBodyBytes.
bool parseBounded(google::protobuf::Message& message, const std::uint8_t* data, std::size_t size);

}  // namespace Proto
