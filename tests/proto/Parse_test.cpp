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

TEST(Parse, KeepsDeclaredFieldsAndDropsTheRest) {
  for (const Decoding& d : kDecodings) testing_support::expectDecodes(d);
}

struct Malformed {
  const char* what;
  const char* type;
  const char* hex;
};

// What each message held before the failed parse.
const char* kOld = "err_info: 'old'";
const char* kOldReply = "result { err_info: 'old' }";

const Malformed kMalformed[] = {
    {"varint cut short", "Proto.ResultInfo", "08"},
    {"length past the end", "Proto.ResultInfo", "12 05 61"},
    {"record length past the end", "Proto.LOGIC_CLIENT_FIND_FRIEND", "12 09 0A 01 61"},
    {"field number 0", "Proto.ResultInfo", "00 01"},
    {"varint longer than ten bytes", "Proto.ResultInfo", "08 FF FF FF FF FF FF FF FF FF FF 01"},
    {"wire type 7", "Proto.ResultInfo", "0F 00"},
    {"group end without start", "Proto.ResultInfo", "0C"},
    {"group never ended", "Proto.ResultInfo", "7B 08 01"},
    {"text that is not UTF-8", "Proto.ResultInfo", "12 01 FF"},
    {"nested text that is not UTF-8", "Proto.LOGIC_CLIENT_FIND_FRIEND", "12 03 12 01 C3"},
};

TEST(Parse, MalformedBodyFailsAndLeavesNothingBehind) {
  for (const Malformed& m : kMalformed) {
    SCOPED_TRACE(m.what);
    const bool status = std::string(m.type) == "Proto.ResultInfo";
    auto parsed = testing_support::messageFromText(m.type, status ? kOld : kOldReply);
    EXPECT_FALSE(testing_support::parseBytes(*parsed, bytesFromHex(m.hex)));
    EXPECT_EQ(parsed->ByteSizeLong(), 0u) << parsed->ShortDebugString();
  }
}

// `depth` nested unknown groups, then a status flag.
std::string nestedGroups(int depth) {
  std::string body(static_cast<std::size_t>(depth), '\x7B');
  body.append(static_cast<std::size_t>(depth), '\x7C');
  return body + bytesFromHex("08 01");
}

TEST(Parse, NestingIsBoundedByTheRecursionLimit) {
  Proto::ResultInfo result;
  EXPECT_TRUE(testing_support::parseBytes(result, nestedGroups(50)));
  EXPECT_TRUE(result.is_success());
  EXPECT_FALSE(testing_support::parseBytes(result, nestedGroups(101)));
  // Far past the limit: a failure, not a stack overflow.
  EXPECT_FALSE(testing_support::parseBytes(result, nestedGroups(200000)));
}

TEST(Parse, ReadsExactlyTheGivenSize) {
  const std::string payload = bytesFromHex("08 01 12 01 78");
  const auto* data = reinterpret_cast<const std::uint8_t*>(payload.data());
  Proto::ResultInfo result;
  ASSERT_TRUE(Proto::parseBounded(result, data, 2));
  EXPECT_TRUE(result.is_success());
  EXPECT_EQ(result.err_info(), "");
  // Cutting a field in half fails instead of reading past the size.
  EXPECT_FALSE(Proto::parseBounded(result, data, 4));

  EXPECT_TRUE(Proto::parseBounded(result, nullptr, 0));
  EXPECT_FALSE(Proto::parseBounded(result, nullptr, 3));
  result.set_err_info("kept?");
  EXPECT_FALSE(Proto::parseBounded(result, data, Proto::kMaxBodyBytes + 1));
  EXPECT_EQ(result.err_info(), "");
}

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
