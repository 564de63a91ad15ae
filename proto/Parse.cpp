#include "proto/Parse.h"

#include <google/protobuf/message.h>

namespace Proto {

bool parseBounded(google::protobuf::Message& message, const std::uint8_t* data, std::size_t size) {
  static const std::uint8_t kNoBytes = 0;
  if (size > kMaxBodyBytes || (data == nullptr && size != 0)) {
    message.Clear();
    return false;
  }
  if (!message.ParseFromArray(size == 0 ? &kNoBytes : data, static_cast<int>(size))) {
    // A failed parse leaves whatever it read so far; none of it may be applied.
    message.Clear();
    return false;
  }
  message.DiscardUnknownFields();
  return true;
}

}  // namespace Proto
