#pragma once
// The status record of a reply, found by its type whatever the reply names it.

namespace google::protobuf {
class Message;
}

namespace Proto {

class ResultInfo;

// The message's singular Proto.ResultInfo field (result_info, resultInfo, result, or
// any other name and number). Null when the message declares none or the field is
// absent (an absent status is a failure, never a default record taken as the answer),
// and for a message made by reflection rather than a generated class.
const ResultInfo* statusOf(const google::protobuf::Message& message);

}  // namespace Proto
