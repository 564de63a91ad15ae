#pragma once
// Protobuf messages in tests: generated types found by full name, messages
// written in text form, and throw-away schemas built at run time for shapes
// that no game schema has.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "proto/Parse.h"
#include "proto/Write.h"
#include "tests/support/HexBytes.h"

namespace testing_support {

using MessagePtr = std::unique_ptr<google::protobuf::Message>;

// A new empty message of a generated type ("Proto.Icon"); null, with a test
// failure, when no linked schema defines it.
inline MessagePtr newMessage(const std::string& fullName) {
  const auto* descriptor = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(fullName);
  if (descriptor == nullptr) {
    ADD_FAILURE() << "no generated message " << fullName;
    return nullptr;
  }
  return MessagePtr(google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
}

// A message of a generated type filled from protobuf text form.
inline MessagePtr messageFromText(const std::string& fullName, const std::string& text) {
  MessagePtr message = newMessage(fullName);
  if (message && !google::protobuf::TextFormat::ParseFromString(text, message.get())) {
    ADD_FAILURE() << "bad text for " << fullName << ": " << text;
  }
  return message;
}

inline bool parseBytes(google::protobuf::Message& message, const std::string& body) {
  return Proto::parseBounded(message, reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
}

// `body` parses as a message equal to `expected`, and writing it again gives
// the bytes of `expected`: nothing the schema does not declare is kept.
inline void expectParsesTo(const std::string& body, const google::protobuf::Message& expected) {
  MessagePtr parsed(expected.New());
  ASSERT_TRUE(parseBytes(*parsed, body));
  EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*parsed, expected)) << parsed->ShortDebugString();
  EXPECT_EQ(hexOf(Proto::serialize(*parsed)), hexOf(Proto::serialize(expected)));
}

// Bytes that a generated type reads as the message given in text form.
struct Decoding {
  const char* what;
  const char* type;
  const char* hex;
  const char* expected;  // text form of the parsed message
};

inline void expectDecodes(const Decoding& d) {
  SCOPED_TRACE(d.what);
  MessagePtr expected = messageFromText(d.type, d.expected);
  ASSERT_TRUE(expected);
  expectParsesTo(bytesFromHex(d.hex), *expected);
}

// A message in text form and its bytes: it writes them, and they read back as it.
struct WireGolden {
  const char* what;
  const char* type;
  const char* text;
  const char* hex;
};

inline void expectWireGolden(const WireGolden& g) {
  SCOPED_TRACE(g.what);
  MessagePtr message = messageFromText(g.type, g.text);
  ASSERT_TRUE(message);
  EXPECT_EQ(hexOf(Proto::serialize(*message)), hexOf(bytesFromHex(g.hex)));
  expectParsesTo(bytesFromHex(g.hex), *message);
}

// One field of a generated type: its number, type and whether it is repeated.
struct FieldShape {
  const char* message;
  const char* field;
  int number;
  google::protobuf::FieldDescriptor::Type type;
  bool repeated;
};

inline void expectFieldShape(const FieldShape& shape) {
  SCOPED_TRACE(std::string(shape.message) + "." + shape.field);
  const auto* message = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(shape.message);
  ASSERT_NE(message, nullptr);
  const auto* field = message->FindFieldByName(shape.field);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->number(), shape.number);
  EXPECT_EQ(field->type(), shape.type);
  EXPECT_EQ(field->is_repeated(), shape.repeated);
}

// A generated schema file: proto3 in its package (Proto unless named) without
// enums, its imports in order, and its messages at these descriptor indices.
struct FileLayout {
  const char* file;
  std::vector<std::string> imports;
  std::vector<std::string> messages;
  std::string package = "Proto";
};

inline void expectFileLayout(const FileLayout& layout) {
  SCOPED_TRACE(layout.file);
  const auto* file = google::protobuf::DescriptorPool::generated_pool()->FindFileByName(layout.file);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO3);
  EXPECT_EQ(file->package(), layout.package);
  EXPECT_EQ(file->enum_type_count(), 0);
  ASSERT_EQ(file->dependency_count(), static_cast<int>(layout.imports.size()));
  for (int i = 0; i < file->dependency_count(); ++i) EXPECT_EQ(file->dependency(i)->name(), layout.imports[i]);
  ASSERT_EQ(file->message_type_count(), static_cast<int>(layout.messages.size()));
  for (int i = 0; i < file->message_type_count(); ++i) {
    EXPECT_EQ(file->message_type(i)->name(), layout.messages[i]) << "index " << i;
  }
}

// A schema file built from its descriptor in text form, with messages made
// through reflection.
class DynamicSchema {
 public:
  explicit DynamicSchema(const std::string& fileDescriptorText) : factory_(&pool_) {
    google::protobuf::FileDescriptorProto file;
    if (!google::protobuf::TextFormat::ParseFromString(fileDescriptorText, &file)) {
      ADD_FAILURE() << "bad file descriptor text";
    }
    file_ = pool_.BuildFile(file);
    if (file_ == nullptr) ADD_FAILURE() << "file descriptor does not build";
  }

  MessagePtr make(const std::string& fullName) {
    const auto* descriptor = pool_.FindMessageTypeByName(fullName);
    if (descriptor == nullptr) {
      ADD_FAILURE() << "no message " << fullName;
      return nullptr;
    }
    return MessagePtr(factory_.GetPrototype(descriptor)->New());
  }

 private:
  google::protobuf::DescriptorPool pool_;
  google::protobuf::DynamicMessageFactory factory_;
  const google::protobuf::FileDescriptor* file_ = nullptr;
};

// One message "T.Numbers" with the number shapes the game schemas lack:
// repeated numbers, a double, a float with presence, and a nested list.
inline constexpr const char* kNumbersSchema = R"(
  name: "numbers.proto" syntax: "proto3" package: "T"
  message_type {
    name: "Numbers"
    field { name: "ints" number: 1 label: LABEL_REPEATED type: TYPE_INT32 }
    field { name: "floats" number: 2 label: LABEL_REPEATED type: TYPE_FLOAT }
    field { name: "ratio" number: 3 label: LABEL_OPTIONAL type: TYPE_DOUBLE }
    field { name: "maybe" number: 4 label: LABEL_OPTIONAL type: TYPE_FLOAT proto3_optional: true oneof_index: 0 }
    field { name: "child" number: 5 label: LABEL_REPEATED type: TYPE_MESSAGE type_name: ".T.Numbers" }
    oneof_decl { name: "_maybe" }
  })";

}  // namespace testing_support
