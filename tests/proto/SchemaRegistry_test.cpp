// The whole schema set: every file found by name through its holder, the server files'
// frames, every server-to-server type empty as zero bytes, and the helpers every reply uses.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "proto/Compare.h"
#include "proto/DiagnosticText.h"
#include "proto/SchemaReflection.h"
#include "proto/SlgCorps.pb.h"
#include "proto/SlgServer.pb.h"
#include "proto/PublicService.pb.h"
#include "proto/demoInfo.pb.h"
#include "proto/Write.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ProtoMessages.h"

namespace {

using google::protobuf::FileDescriptor;
using testing_support::hexOf;

// Sums the fields of the top-level messages. Nested types are not visited, so a map counts as one
// field and its hidden entry type's key and value are left out.
int fieldCount(const FileDescriptor& file) {
  int fields = 0;
  for (int i = 0; i < file.message_type_count(); ++i) fields += file.message_type(i)->field_count();
  return fields;
}

TEST(SchemaRegistry, EverySchemaFileIsFoundByName) {
  const auto& files = Proto::schemaFiles();
  // An empty list would let the loop below pass without checking a single file.
  ASSERT_FALSE(files.empty());
  for (std::string_view path : files) {
    SCOPED_TRACE(std::string(path));
    const FileDescriptor* file = Proto::schemaFile(path);
    // Has to stop the test here, since the next line dereferences the descriptor.
    ASSERT_NE(file, nullptr);
    EXPECT_GT(file->message_type_count(), 0);
  }
  EXPECT_EQ(Proto::schemaFile("proto/NoSuchFile.proto"), nullptr);
  // Linked whole: files that no code names are registered all the same.
  for (const char* path : {"proto/SlgServer.proto", "proto/SlgAoi.proto", "proto/SlgCorps.proto",
                           "proto/PublicService.proto", "proto/demoInfo.proto", "proto/Message.proto"}) {
    EXPECT_NE(std::find(files.begin(), files.end(), path), files.end()) << path;
  }
}

// One row for each schema file, compared with its descriptor in the test below. For a file that is
// here only as an import, just the path and the imports count; its outerClass is null and its two
// zeros are never compared.
struct FileFacts {
  // The static accessor of the file's reflection holder. It is kept as a function pointer, so the
  // descriptor is fetched only when the row is checked.
  const FileDescriptor* (*holder)();
  const char* path;
  // In the order of the import statements, because dependency(i) is compared index by index.
  std::vector<std::string> imports;
  const char* outerClass;
  bool filePerMessage;
  int messages;
  int fields;
};

TEST(SchemaRegistry, TheServerFilesFramesImportsAndCounts) {
  // The message counts of the six rows with an outer class add up to 76 + 19 + 14 + 19 + 3 + 1 =
  // 132, the total that the zero-byte test expects. A message added to one of these files changes
  // both places.
  const FileFacts kFiles[] = {
      {&Proto::SlgServerReflection::Descriptor, "proto/SlgServer.proto",
       {"proto/Common.proto", "proto/SlgObjProto.proto"}, "SlgServerProto", true, 76, 370},
      {&Proto::SlgAoiReflection::Descriptor, "proto/SlgAoi.proto", {"proto/SlgObjProto.proto"}, "SlgAoiProto", false,
       19, 103},
      {&Proto::SlgCorpsReflection::Descriptor, "proto/SlgCorps.proto",
       {"proto/Common.proto", "proto/SlgObjProto.proto"}, "SlgCorpsProto", false, 14, 70},
      {&Proto::PublicServiceReflection::Descriptor, "proto/PublicService.proto",
       {"proto/Common.proto", "proto/Object.proto"}, "PublicServiceProto", true, 19, 71},
      {&Proto::DemoInfoReflection::Descriptor, "proto/demoInfo.proto", {}, "MessageProto", false, 3, 14},
      {&Proto::MessageReflection::Descriptor, "proto/Message.proto", {}, "MessageId", false, 1, 0},
      {&Proto::CommonReflection::Descriptor, "proto/Common.proto", {}, nullptr, false, 0, 0},
      {&Proto::ObjectReflection::Descriptor, "proto/Object.proto", {"proto/Common.proto"}, nullptr, false, 0, 0},
      {&Proto::SlgObjProtoReflection::Descriptor, "proto/SlgObjProto.proto", {"proto/Object.proto"}, nullptr, false,
       0, 0},
  };
  for (const FileFacts& facts : kFiles) {
    SCOPED_TRACE(facts.path);
    const FileDescriptor* file = facts.holder();
    ASSERT_NE(file, nullptr);
    // Compares pointers, not contents: the holder and the lookup by path must reach the very same
    // descriptor object.
    EXPECT_EQ(file, Proto::schemaFile(facts.path));
    EXPECT_EQ(file->name(), facts.path);
    EXPECT_EQ(file->package(), "Proto");
    EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO3);
    // Stops on a different count, because the loop below uses the same index on facts.imports and
    // would run past its end.
    ASSERT_EQ(file->dependency_count(), static_cast<int>(facts.imports.size()));
    for (int i = 0; i < file->dependency_count(); ++i) EXPECT_EQ(file->dependency(i)->name(), facts.imports[i]);
    if (facts.outerClass == nullptr) continue;  // an import's holder: only found
    EXPECT_EQ(file->options().java_package(), "game.data.protobuf");
    EXPECT_EQ(file->options().java_outer_classname(), facts.outerClass);
    EXPECT_EQ(file->options().java_multiple_files(), facts.filePerMessage);
    EXPECT_EQ(file->options().csharp_namespace(), "Proto");
    EXPECT_EQ(file->message_type_count(), facts.messages);
    // Counts over the whole file, so a field moved from one message to another goes unnoticed
    // here; a field added or dropped does not.
    EXPECT_EQ(fieldCount(*file), facts.fields);
    EXPECT_EQ(file->enum_type_count(), 0);
    EXPECT_EQ(file->service_count(), 0);
    EXPECT_EQ(file->extension_count(), 0);
  }
}

// Every message of the six server files: empty it writes nothing, nothing reads back as it.
TEST(SchemaRegistry, EveryServerTypeEmptyWritesZeroBytes) {
  // Counts across all six files; it is stepped together with i in the inner loop and never reset
  // between files.
  int types = 0;
  for (const FileDescriptor* file :
       {Proto::SlgServerReflection::Descriptor(), Proto::SlgAoiReflection::Descriptor(),
        Proto::SlgCorpsReflection::Descriptor(), Proto::PublicServiceReflection::Descriptor(),
        Proto::DemoInfoReflection::Descriptor(), Proto::MessageReflection::Descriptor()}) {
    ASSERT_NE(file, nullptr);
    for (int i = 0; i < file->message_type_count(); ++i, ++types) {
      const std::string name = file->message_type(i)->full_name();
      SCOPED_TRACE(name);
      auto message = testing_support::newMessage(name);
      // newMessage builds the type from its full name, such as Proto.aoiCorps. A null result has
      // to end the test before it is dereferenced.
      ASSERT_TRUE(message);
      EXPECT_EQ(message->ByteSizeLong(), 0u);
      EXPECT_EQ(Proto::serialize(*message), "");
      auto parsed = testing_support::newMessage(name);
      // No bytes at all is a valid proto3 message with every field at its default, so parsing must
      // succeed and give the equal of a fresh message.
      ASSERT_TRUE(testing_support::parseBytes(*parsed, ""));
      EXPECT_TRUE(Proto::equals(*parsed, *message));
    }
  }
  EXPECT_EQ(types, 132);
}

TEST(SchemaRegistry, EqualsComparesNumbersAndPresence) {
  Proto::SLG_LOGIC_MARCH a;
  Proto::SLG_LOGIC_MARCH b;
  a.set_speed(0.0);
  // The two zeros differ in their sign bit, so a comparison of raw bits would tell them apart; the
  // numeric one does not.
  b.set_speed(-0.0);
  EXPECT_TRUE(Proto::equals(a, b)) << "+0 equals -0";

  a.set_speed(std::numeric_limits<double>::quiet_NaN());
  // The copy carries the same NaN, so the messages differ only by the rule that NaN is unequal to
  // itself. Code that uses equals to detect changes sees such a message as changed every time.
  Proto::SLG_LOGIC_MARCH copy = a;
  EXPECT_FALSE(Proto::equals(a, copy)) << "NaN equals nothing, not even its copy";

  Proto::SLG_LOGIC_MARCH absent;
  Proto::SLG_LOGIC_MARCH presentEmpty;
  // Calling the mutable accessor is enough to make the record present, even though nothing is set
  // in it.
  presentEmpty.mutable_resultinfo();
  EXPECT_FALSE(Proto::equals(absent, presentEmpty));
  EXPECT_FALSE(Proto::equals(absent, Proto::LOGIC_SLG_MARCH())) << "other types";

  Proto::UPDATE_PLAYER_ONLINE_INFO first;
  Proto::UPDATE_PLAYER_ONLINE_INFO second;
  (*first.mutable_update_filed())["a"] = "1";
  (*first.mutable_update_filed())["b"] = "2";
  (*second.mutable_update_filed())["b"] = "2";
  (*second.mutable_update_filed())["a"] = "1";
  EXPECT_TRUE(Proto::equals(first, second)) << "maps by key";
  // The two maps were filled in opposite orders. Equal bytes show that serialize does not let the
  // order of insertion through, which protobuf by itself does not promise for maps.
  EXPECT_EQ(hexOf(Proto::serialize(first)), hexOf(Proto::serialize(second)));
}

// The source leaves maxx and slgwarid at their defaults, so the target keeps 40 and w1. Lists grow
// instead of being replaced: c1 and then c2, and one empty player is still an element.
TEST(SchemaRegistry, MergeAppendsListsAndKeepsTheTargetOverDefaultsAndNegativeZero) {
  Proto::SLG_LOGIC_PLAYER_ENTER_OR_QUIT target;
  target.set_maxx(40);
  target.set_slgwarid("w1");
  target.add_fing_corps_id("c1");
  target.mutable_resultinfo()->set_is_success(true);
  Proto::SLG_LOGIC_PLAYER_ENTER_OR_QUIT source;
  source.set_maxy(30);
  source.add_fing_corps_id("c2");
  source.add_player();
  source.mutable_resultinfo()->set_err_info("late");
  Proto::mergeFrom(target, source);
  EXPECT_EQ(target.maxx(), 40) << "a source at 0 keeps the target";
  EXPECT_EQ(target.maxy(), 30);
  EXPECT_EQ(target.slgwarid(), "w1");
  ASSERT_EQ(target.fing_corps_id_size(), 2);
  EXPECT_EQ(target.fing_corps_id(1), "c2");
  EXPECT_EQ(target.player_size(), 1);
  // The source's record has is_success at false, which is the default and so does not overwrite
  // the target's true; only its err_info is carried over.
  EXPECT_TRUE(target.resultinfo().is_success()) << "records merged field by field";
  EXPECT_EQ(target.resultinfo().err_info(), "late");

  Proto::SLG_LOGIC_MARCH march;
  march.set_speed(1.5);
  Proto::SLG_LOGIC_MARCH negativeZero;
  // Negative zero has its sign bit set but equals zero as a number, and mergeFrom goes by the
  // number, so 1.5 stays.
  negativeZero.set_speed(-0.0);
  Proto::mergeFrom(march, negativeZero);
  EXPECT_EQ(march.speed(), 1.5);
  Proto::SLG_LOGIC_MARCH slower;
  // Any nonzero value replaces the target's, a smaller one too: 0.5 takes the place of 1.5.
  slower.set_speed(0.5);
  Proto::mergeFrom(march, slower);
  EXPECT_EQ(march.speed(), 0.5);
  Proto::mergeFrom(march, Proto::LOGIC_SLG_MARCH());  // another type: nothing
  EXPECT_EQ(march.speed(), 0.5);
}

TEST(SchemaRegistry, DiagnosticTextIsTheJsonForm) {
  Proto::SLG_CORPS_SOLO_WAR_OVER over;
  over.set_war_id("w9");
  // An explicit zero cannot be told from an unset field, so it is missing from the text.
  over.set_playersize(0);
  EXPECT_EQ(Proto::diagnosticText(over), R"({"warId":"w9"})");

  Proto::S_GET_QUALIFYINFO_INFO info;
  // The JSON mapping writes 64-bit integers as quoted strings, because many JSON readers hold
  // numbers as doubles and lose digits above 2 to the 53rd.
  info.set_nextopentime(5000000000);
  EXPECT_EQ(Proto::diagnosticText(info), R"({"nextOpenTime":"5000000000"})");

  Proto::PUBLIC_LOGIC_REFRESH_PLAYER_RELITIONSHIP lists;
  // The underscore belongs to the C++ accessor only, as friend is a keyword; the text uses the
  // schema's name. An empty element still shows as a pair of braces.
  lists.add_friend_();
  EXPECT_EQ(Proto::diagnosticText(lists), R"({"friend":[{}]})");
}

}  // namespace
