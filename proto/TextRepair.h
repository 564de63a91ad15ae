#pragma once
// Received texts that are not UTF-8: the body rewritten with each text field's
// ill-formed sequences replaced by U+FFFD, so one bad text does not lose the message.
#include <cstdint>
#include <optional>
#include <string>

namespace google::protobuf {
class Descriptor;
}

namespace Proto {

// The `size` bytes at `data` read as a `type` record, written again with every text
// field (in records below it, lists and map entries too) repaired; bytes fields,
// numbers and fields the type does not declare are copied as they stand. Empty when
// no text needed repair, or when the bytes are not a well-formed record.
std::optional<std::string> withTextsRepaired(const google::protobuf::Descriptor& type, const std::uint8_t* data,
                                             int size);

}  // namespace Proto
