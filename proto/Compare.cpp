#include "proto/Compare.h"

#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include <memory>

#include "proto/Write.h"

namespace Proto {

namespace {

std::unique_ptr<google::protobuf::Message> normalisedCopy(const google::protobuf::Message& message) {
  std::unique_ptr<google::protobuf::Message> copy(message.New());
  copy->CopyFrom(message);
  normaliseNegativeZero(*copy);
  return copy;
}

}  // namespace

bool equals(const google::protobuf::Message& a, const google::protobuf::Message& b) {
  if (a.GetDescriptor() != b.GetDescriptor()) return false;
  // protobuf counts a -0.0 as set (its bits are not zero) and +0.0 as unset, so the
  // differencer would find a field missing on one side: compare with negative zeros
  // normalised. Its own comparison is exact: numbers by ==, presence of records counted.
  google::protobuf::util::MessageDifferencer differencer;
  return differencer.Compare(*normalisedCopy(a), *normalisedCopy(b));
}

void mergeFrom(google::protobuf::Message& target, const google::protobuf::Message& source) {
  if (target.GetDescriptor() != source.GetDescriptor()) return;
  target.MergeFrom(*normalisedCopy(source));
}

}  // namespace Proto
