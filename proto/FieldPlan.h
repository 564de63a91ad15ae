#pragma once
// Which fields of a message type a walk over parsed messages must visit, worked out
// once per type: most fields of a record are numbers and texts that no walk looks at.
#include <vector>

namespace google::protobuf {
class Descriptor;
class FieldDescriptor;
}

namespace Proto {

struct FieldPlan {
  struct Record {
    const google::protobuf::FieldDescriptor* field;
    const FieldPlan* plan;  // the record type's own plan
  };
  // Singular and repeated record fields, maps left out.
  std::vector<Record> records;
  // Map fields, their entries as records.
  std::vector<Record> maps;
  // Whether a map's values are records.
  bool recordMaps = false;
  // Singular float and double fields without presence: where a -0.0 can hide.
  std::vector<const google::protobuf::FieldDescriptor*> zeroable;
};

// The plan of a message type and of every record type below it, made once; the
// plans never change afterwards, so a walk may follow them from any thread.
const FieldPlan& fieldPlanOf(const google::protobuf::Descriptor& type);

}  // namespace Proto
