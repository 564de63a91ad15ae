#include "proto/FieldPlan.h"

#include <google/protobuf/descriptor.h>

#include <memory>
#include <mutex>
#include <unordered_map>

namespace Proto {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

using Plans = std::unordered_map<const Descriptor*, std::unique_ptr<FieldPlan>>;

// Makes the plan of `type` and of the record types below it; a type met again on the
// way (a record holding its own type) is in the table already.
const FieldPlan* planIn(Plans& plans, const Descriptor& type) {
  auto& slot = plans[&type];
  if (slot) return slot.get();
  slot = std::make_unique<FieldPlan>();
  FieldPlan* plan = slot.get();
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor* field = type.field(i);
    if (field->is_map()) {
      plan->maps.push_back({field, planIn(plans, *field->message_type())});
      if (field->message_type()->map_value()->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) plan->recordMaps = true;
    } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
      plan->records.push_back({field, planIn(plans, *field->message_type())});
    } else if (!field->is_repeated() && !field->has_presence() &&
               (field->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT ||
                field->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE)) {
      plan->zeroable.push_back(field);
    }
  }
  return plan;
}

}  // namespace

const FieldPlan& fieldPlanOf(const Descriptor& type) {
  static std::mutex lock;
  static Plans plans;
  const std::lock_guard<std::mutex> guard(lock);
  return *planIn(plans, type);
}

}  // namespace Proto
