#pragma once
// Comparing and merging messages as the protocol reads them.

namespace google::protobuf {
class Message;
}

namespace Proto {

// Whether two messages of one type hold the same values: doubles and floats by
// number (+0 equals -0, NaN equals nothing, not even its copy), a present empty
// record unlike an absent one, maps by key, lists in order. False across types.
bool equals(const google::protobuf::Message& a, const google::protobuf::Message& b);

// Merges `source` into `target` (lists appended, records merged field by field, a
// scalar taken only when the source's is not its default). A -0.0 in the source is
// a zero the wire leaves out, so it keeps the target's value, as reading the
// source's bytes would. `source` must be of the target's type; nothing happens otherwise.
void mergeFrom(google::protobuf::Message& target, const google::protobuf::Message& source);

}  // namespace Proto
