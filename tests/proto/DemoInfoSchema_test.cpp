// The demo and qualifying records, and the message id enumerations.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include <string>
#include <utility>
#include <vector>

#include "proto/Compare.h"
#include "proto/Message.pb.h"
#include "proto/SchemaReflection.h"
#include "proto/demoInfo.pb.h"
#include "tests/support/ProtoMessages.h"

namespace {

// Checks generated descriptors against a fixed layout: message order, field numbers, wire types
// and enum values. Both tests pass a file name, its imports and its messages to a shared helper,
// then look closer at single descriptors by name or position.
TEST(DemoInfoSchema, RecordsInDeclarationOrder) {
  testing_support::expectFileLayout(
      {"proto/demoInfo.proto", {}, {"S_DEMO", "S_GET_QUALIFYINFO_INFO", "C_GET_QUALIFYINFO_INFO"}});
  using google::protobuf::FieldDescriptor;
  const auto* demo = Proto::S_DEMO::descriptor();
  EXPECT_EQ(demo->FindFieldByName("intInfo1")->number(), 1);
  EXPECT_EQ(demo->FindFieldByName("intInfo")->number(), 2);
  // The sint types zigzag their values, so -1 takes the single byte 01. As a plain int32 it would
  // take ten bytes, and a peer would read other numbers from the same bytes.
  EXPECT_EQ(demo->FindFieldByName("intInfo2")->type(), FieldDescriptor::TYPE_SINT32);
  EXPECT_EQ(demo->FindFieldByName("longInfo2")->type(), FieldDescriptor::TYPE_SINT64);
  EXPECT_EQ(Proto::S_GET_QUALIFYINFO_INFO::descriptor()->FindFieldByName("type")->type(), FieldDescriptor::TYPE_STRING);
}

TEST(DemoInfoSchema, TheIdEnumerationsInOrder) {
  testing_support::expectFileLayout({"proto/Message.proto", {}, {"MessageEnum"}});
  const auto* holder = Proto::MessageReflection::Descriptor()->message_type(0);
  EXPECT_EQ(holder->field_count(), 0);
  // Has to stop the test on a mismatch, because enum_type(0) and enum_type(1) are read below.
  ASSERT_EQ(holder->enum_type_count(), 2);
  const auto* ids = holder->enum_type(0);
  EXPECT_EQ(ids->name(), "MessageID");
  std::vector<std::pair<std::string, int>> values;
  // Gathering name and number as pairs lets one comparison catch an added, missing, renumbered or
  // reordered value.
  for (int i = 0; i < ids->value_count(); ++i) values.emplace_back(ids->value(i)->name(), ids->value(i)->number());
  EXPECT_EQ(values, (std::vector<std::pair<std::string, int>>{
                        {"SYSTEM_MESSAGE_INIT", 0}, {"C_SLG_RESOURCE", 3027}, {"S_SLG_RESOURCE", 3028}, {"XX", 3029}}));
  const auto* kinds = holder->enum_type(1);
  EXPECT_EQ(kinds->name(), "C_SLG_RESOURCE_TYPE");
  ASSERT_EQ(kinds->value_count(), 1);
  EXPECT_EQ(kinds->value(0)->name(), "C_COLLECT_ALL_RESOURCE");
  EXPECT_EQ(kinds->value(0)->number(), 0);
  EXPECT_EQ(Proto::MessageEnum::XX, 3029);
  EXPECT_TRUE(Proto::equals(Proto::MessageEnum(), Proto::MessageEnum()));
}

}  // namespace
