// Reading a received body: what is kept, what is dropped, and what fails the
// message without harming the client.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "proto/Client.pb.h"
#include "proto/Common.pb.h"
#include "proto/Parse.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ProtoMessages.h"

namespace {

using testing_support::bytesFromHex;

using testing_support::Decoding;

// Each row gives a label, a type, the received bytes and the text of the message they must read
// as. F8 06 05 is field 111 as a varint (0x78 + 6 * 128 = 888 = 111 * 8), which the schema lacks.
// In the merge row the sid is overwritten, the title survives from the first record, and the award
// entries add up.
const Decoding kDecodings[] = {
    {"zero bytes give the defaults", "Proto.ResultInfo", "", ""},
    {"unknown field number", "Proto.ResultInfo", "08 01 F8 06 05 12 01 78", "is_success: true err_info: 'x'"},
    {"AdvertInfo has no field 3", "Proto.AdvertInfo", "08 01 18 07 22 01 6E", "index: 1 name: 'n'"},
    {"NoticeInfo has no fields 3 and 4", "Proto.NoticeInfo", "1A 01 61 20 02 2A 01 6E", "name: 'n'"},
    {"ActExchangeTask has no field 5", "Proto.ActExchangeTask", "08 03 2A 01 61 48 02", "sid: 3 state: 2"},
    {"BattlePassPropsIcon has no field 5", "Proto.BattlePassPropsIcon", "2A 00 32 01 62", "tip: 'b'"},
    {"BattlePassExchangeTask has no field 5", "Proto.BattlePassExchangeTask", "28 09 48 01", "state: 1"},
    {"wire type that does not match the field", "Proto.ResultInfo", "0A 01 78 0D 01 02 03 04 12 01 79",
     "err_info: 'y'"},
    {"unknown group", "Proto.ResultInfo", "7B 08 01 7C 08 01", "is_success: true"},
    {"unknown field inside a record", "Proto.LOGIC_CLIENT_GET_PLAYER_SKIN", "0A 05 08 01 F8 06 05",
     "result { is_success: true }"},
    {"FailInfo bytes match no field of ResultInfo", "Proto.ResultInfo", "0A 02 6F 6B 10 01", ""},
    {"a later text replaces an earlier one", "Proto.ResultInfo", "12 01 61 12 01 62", "err_info: 'b'"},
    {"a repeated record merges", "Proto.UpdateActivityTask",
     "12 0A 08 01 1A 01 61 2A 03 0A 01 78 12 07 08 02 2A 03 0A 01 79",
     "activityTask { sid: 2 title: 'a' award_prop { path: 'x' } award_prop { path: 'y' } }"},
};

// The rows cover fields that must be skipped by their wire type alone: to find the next field, a
// reader has to know how long an undeclared one is.
TEST(Parse, KeepsDeclaredFieldsAndDropsTheRest) {
  for (const Decoding& d : kDecodings) testing_support::expectDecodes(d);
}

// A text the server cut mid-character: each ill-formed part reads as U+FFFD
// (\357\277\275 below) and the rest of the message is read.
const Decoding kRepairedTexts[] = {
    {"status text", "Proto.ResultInfo", "08 01 12 02 61 FF", "is_success: true err_info: 'a\357\277\275'"},
    {"found friend's name cut, the rest intact", "Proto.LOGIC_CLIENT_FIND_FRIEND",
     "0A 02 08 01 12 0B 0A 01 75 12 02 E6 98 18 03 20 07",
     "result { is_success: true } people { userId: 'u' name: '\357\277\275' head_index: 3 level: 7 }"},
    {"one of the recommended names cut", "Proto.LOGIC_CLIENT_FIND_RECOMMEND_FRIEND",
     "12 03 12 01 C3 12 04 12 02 C3 A9", "people { name: '\357\277\275' } people { name: '\303\251' }"},
    {"list of texts", "Proto.LOGIC_CLIENT_BATCH_SEND_INVITE", "12 01 61 12 02 62 80 12 01 63",
     "user_id: 'a' user_id: 'b\357\277\275' user_id: 'c'"},
    {"map key", "CORPS_LOGIC_CREATE_CHAT_ROOM", "0A 07 0A 02 6B FF 12 01 76",
     "chatRoom { key: 'k\357\277\275' value: 'v' }"},
    {"undeclared field beside the text", "Proto.ResultInfo", "1A 01 FF 12 01 FF", "err_info: '\357\277\275'"},
};

// A character cut short counts as one ill-formed part, so the two bytes E6 98 become a single
// U+FFFD, while the whole C3 A9 is left alone. Fields after the repaired text must still be read,
// although the text has grown.
TEST(Parse, TextThatIsNotUtf8ReadsWithTheReplacementCharacter) {
  for (const Decoding& d : kRepairedTexts) testing_support::expectDecodes(d);
}

// A text and a bytes field side by side, in a record and in its child.
constexpr const char* kBlobSchema = R"(
  name: "blob.proto" syntax: "proto3" package: "T"
  message_type {
    name: "Blob"
    field { name: "text" number: 1 label: LABEL_OPTIONAL type: TYPE_STRING }
    field { name: "raw" number: 2 label: LABEL_OPTIONAL type: TYPE_BYTES }
    field { name: "child" number: 3 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".T.Blob" }
  })";

// The same bad bytes go into a text and a bytes field, and only the text may be repaired. The
// child record repeats this one level down.
TEST(Parse, BytesFieldsKeepTheirBytes) {
  testing_support::DynamicSchema schema(kBlobSchema);
  auto blob = schema.make("T.Blob");
  ASSERT_TRUE(testing_support::parseBytes(*blob, bytesFromHex("0A 01 FF 12 01 FF 1A 06 0A 01 C3 12 01 C3")));
  // The debug form writes bytes outside ASCII in octal: \377 is FF, \303 is C3, and \357\277\275
  // is the replacement character.
  EXPECT_EQ(blob->ShortDebugString(),
            "text: \"\\357\\277\\275\" raw: \"\\377\" child { text: \"\\357\\277\\275\" raw: \"\\303\" }");
}

// `depth` records, each the child of the one before, the last holding `text`.
std::string nestedBlobs(int depth, const std::string& text) {
  // The length is stored as one byte, so text has to be shorter than 128 bytes; a longer one would
  // be read as the start of a longer varint.
  std::string body = bytesFromHex("0A") + static_cast<char>(text.size()) + text;
  // Wraps from the inside out, since each length has to count all that it encloses. Depth 0
  // returns the innermost record alone.
  for (int i = 0; i < depth; ++i) {
    std::string head = bytesFromHex("1A");
    // Writes the size as a varint, seven bits at a time and lowest first, with the high bit set
    // while more follow: 200 gives C8 01. For a one-letter text the 64th wrapper is the first to
    // need two bytes, around a body of 129.
    for (std::size_t n = body.size(); true; n >>= 7) {
      head += static_cast<char>(n >= 0x80 ? (n & 0x7F) | 0x80 : n);
      if (n < 0x80) break;
    }
    body = head + body;
  }
  return body;
}

// The one-byte texts \xFF and a have equal length, so both bodies differ in that byte alone and
// repair must not change whether a depth is accepted. The depths crowd around 100, protobuf's
// default recursion limit.
TEST(Parse, ACutTextReadsAtEveryDepthAWholeOneDoes) {
  testing_support::DynamicSchema schema(kBlobSchema);
  for (int depth : {1, 50, 98, 99, 100, 101, 102, 5000}) {
    SCOPED_TRACE(depth);
    auto whole = schema.make("T.Blob");
    auto cut = schema.make("T.Blob");
    EXPECT_EQ(testing_support::parseBytes(*cut, nestedBlobs(depth, "\xFF")),
              testing_support::parseBytes(*whole, nestedBlobs(depth, "a")));
  }
  auto blob = schema.make("T.Blob");
  ASSERT_TRUE(testing_support::parseBytes(*blob, nestedBlobs(50, "\xFF")));
  const google::protobuf::Message* deepest = blob.get();
  const auto* child = blob->GetDescriptor()->FindFieldByName("child");
  // Reflection returns an empty default for a child that is not set, so a message nested less
  // deeply than 50 would fail the text check below instead of crashing.
  for (int i = 0; i < 50; ++i) deepest = &deepest->GetReflection()->GetMessage(*deepest, child);
  EXPECT_EQ(deepest->ShortDebugString(), "text: \"\\357\\277\\275\"");
  // Equal answers above could also be two successes; this pins the far depth as a failure.
  EXPECT_FALSE(testing_support::parseBytes(*blob, nestedBlobs(5000, "\xFF")));
}

// A body that must be refused, for the message type it is parsed as.
struct Malformed {
  const char* what;
  const char* type;
  const char* hex;
};

// What each message held before the failed parse.
const char* kOld = "err_info: 'old'";
// The only other type in the table keeps its status inside a result record, so it needs its own
// starting text.
const char* kOldReply = "result { err_info: 'old' }";

// In 12 01 FF 08 the text can be repaired, but the tag after it has no value; in 12 05 12 01 C3
// the record claims five bytes and has three. Repairing text must not turn either into a success.
const Malformed kMalformed[] = {
    {"varint cut short", "Proto.ResultInfo", "08"},
    {"length past the end", "Proto.ResultInfo", "12 05 61"},
    {"record length past the end", "Proto.LOGIC_CLIENT_FIND_FRIEND", "12 09 0A 01 61"},
    {"field number 0", "Proto.ResultInfo", "00 01"},
    {"varint longer than ten bytes", "Proto.ResultInfo", "08 FF FF FF FF FF FF FF FF FF FF 01"},
    {"wire type 7", "Proto.ResultInfo", "0F 00"},
    {"group end without start", "Proto.ResultInfo", "0C"},
    {"group never ended", "Proto.ResultInfo", "7B 08 01"},
    {"cut field after a text that is not UTF-8", "Proto.ResultInfo", "12 01 FF 08"},
    {"record past the end around a text that is not UTF-8", "Proto.LOGIC_CLIENT_FIND_FRIEND", "12 05 12 01 C3"},
};

TEST(Parse, MalformedBodyFailsAndLeavesNothingBehind) {
  for (const Malformed& m : kMalformed) {
    SCOPED_TRACE(m.what);
    const bool status = std::string(m.type) == "Proto.ResultInfo";
    // The message starts out filled, so the size check below catches old content left in place as
    // well as fields read before the error.
    auto parsed = testing_support::messageFromText(m.type, status ? kOld : kOldReply);
    EXPECT_FALSE(testing_support::parseBytes(*parsed, bytesFromHex(m.hex)));
    EXPECT_EQ(parsed->ByteSizeLong(), 0u) << parsed->ShortDebugString();
  }
}

// `depth` nested unknown groups, then a status flag.
std::string nestedGroups(int depth) {
  // 7B opens and 7C closes a group of field 15, which ResultInfo does not declare. As all groups
  // share one number, each end matches its start: depth 2 gives 7B 7B 7C 7C 08 01.
  std::string body(static_cast<std::size_t>(depth), '\x7B');
  body.append(static_cast<std::size_t>(depth), '\x7C');
  return body + bytesFromHex("08 01");
}

TEST(Parse, NestingIsBoundedByTheRecursionLimit) {
  Proto::ResultInfo result;
  EXPECT_TRUE(testing_support::parseBytes(result, nestedGroups(50)));
  // The flag comes after the groups, so it is set only if reading went on correctly past all of
  // them.
  EXPECT_TRUE(result.is_success());
  EXPECT_FALSE(testing_support::parseBytes(result, nestedGroups(101)));
  // Far past the limit: a failure, not a stack overflow.
  EXPECT_FALSE(testing_support::parseBytes(result, nestedGroups(200000)));
}

TEST(Parse, ReadsExactlyTheGivenSize) {
  const std::string payload = bytesFromHex("08 01 12 01 78");
  const auto* data = reinterpret_cast<const std::uint8_t*>(payload.data());
  Proto::ResultInfo result;
  // Two bytes hold just the first field; the text behind them is in memory but outside the given
  // size.
  ASSERT_TRUE(Proto::parseBounded(result, data, 2));
  EXPECT_TRUE(result.is_success());
  EXPECT_EQ(result.err_info(), "");
  // Cutting a field in half fails instead of reading past the size.
  EXPECT_FALSE(Proto::parseBounded(result, data, 4));

  // Null is accepted with size 0, as an empty body, and refused with any other size tried here.
  EXPECT_TRUE(Proto::parseBounded(result, nullptr, 0));
  EXPECT_FALSE(Proto::parseBounded(result, nullptr, 3));
  result.set_err_info("kept?");
  // The buffer holds only five bytes, so this passes only if the size is refused before data is
  // read. The old text must be cleared even then.
  EXPECT_FALSE(Proto::parseBounded(result, data, Proto::kMaxBodyBytes + 1));
  EXPECT_EQ(result.err_info(), "");
}

// A sender may write a repeated number one by one, as a packed list, or both ways in one body;
// each must give the same values in the order of arrival. 96 01 is 150, and the floats are four
// bytes each.
TEST(Parse, RepeatedNumbersArePackedOrNot) {
  testing_support::DynamicSchema schema(testing_support::kNumbersSchema);
  struct Case {
    const char* what;
    const char* hex;
  } cases[] = {
      {"unpacked", "08 01 08 02 08 96 01 15 00 00 80 3F 15 00 00 00 40"},
      {"packed", "0A 04 01 02 96 01 12 08 00 00 80 3F 00 00 00 40"},
      {"both", "08 01 0A 03 02 96 01 15 00 00 80 3F 12 04 00 00 00 40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto numbers = schema.make("T.Numbers");
    ASSERT_TRUE(testing_support::parseBytes(*numbers, bytesFromHex(c.hex)));
    EXPECT_EQ(numbers->ShortDebugString(), "ints: 1 ints: 2 ints: 150 floats: 1 floats: 2");
  }
}

}  // namespace
