// Wire layout of the login, account, certify, server-information and
// telemetry messages: the bytes peers expect, the decode rules, and the
// message order that code finding types by index relies on.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/message_differencer.h>

#include <cfloat>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientErrorReport.pb.h"
#include "proto/CertifyProto.pb.h"
#include "proto/QlmInfo.pb.h"
#include "proto/TouchEvent.pb.h"
#include "proto/idCard.pb.h"
#include "proto/kesSdkProto.pb.h"
#include "proto/loginChannel.pb.h"
#include "proto/modifyRoleName.pb.h"
#include "proto/resetPassword.pb.h"
#include "proto/sendServerInfo.pb.h"
#include "proto/Write.h"
#include "proto/versionCheck.pb.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ProtoMessages.h"

namespace {

using google::protobuf::Message;
using testing_support::bytesFromHex;
using testing_support::hexOf;
using testing_support::MessagePtr;
using testing_support::parseBytes;

// Builds a message of type T, lets the callback fill it and hands ownership to the caller as the
// base type, so that rows with different message types fit in one table. T has to be named at the
// call: it cannot be deduced from a lambda, and it is what gives the callers' auto& parameter its
// type.
template <typename T>
MessagePtr make(const std::function<void(T&)>& fill) {
  auto msg = std::make_unique<T>();
  fill(*msg);
  return msg;
}

// Shared by the encoding table and the framed payloads, so both have to change with it. Its four
// fields take 13 bytes, which is the size 0D 00 00 00 in the framed row.
MessagePtr versionCheckRequest() {
  return make<Proto::CLIENT_CERTIFY_CHECK_VERSION>([](auto& m) {
    m.set_platform(1);
    m.set_account_platform(2);
    m.set_version("1.2");
    m.set_lang("EN");
  });
}

// One body for two framings: the first login 9001/9 carries its size, the relogin 9001/10 does
// not. The fields set here have the numbers 1, 2, 5, 7 and 8, as the tags 08, 10, 2A, 38 and 40
// show, and encode to 12 bytes.
MessagePtr channelLogin() {
  return make<Proto::CLIENT_LOGIC_LOGIN>([](auto& m) {
    m.set_m_ver(1);
    m.set_s_ver(2);
    m.set_lang("EN");
    m.set_platform(2);
    m.set_account_platform(2);
  });
}

// Both values need two varint bytes: 1001 is E9 07 (0x69 + 7 * 128) and 600 is D8 04 (0x58 + 4 *
// 128). With the two tags the body is 6 bytes.
MessagePtr order() {
  return make<Proto::QUICK_ADD_ORDER>([](auto& m) {
    m.set_sid(1001);
    m.set_total_fee(600);
  });
}

// Each text goes out as tag, byte length and characters: 2 + 6 bytes for the channel and 2 + 3 for
// the uid, 13 in total.
MessagePtr googleBind() {
  return make<Proto::CLIENT_LOGIC_BIND>([](auto& m) {
    m.set_channelid("google");
    m.set_uid("123");
  });
}

// Mixes tag widths on purpose of the expected bytes: field 10 has the one-byte tag 50, while
// fields 16, 18 and 19 need two bytes (80 01, 90 01, 98 01). That makes 2 + 3 + 3 + 3 = 11 bytes,
// the size 0B in the framed row.
MessagePtr serverInfoPush() {
  return make<Proto::serverInfo>([](auto& m) {
    m.set_player_enter_slg_level(10);
    m.set_camp_war_need_level(20);
    m.set_isopencolonattack(true);
    m.set_slg_atk_prepare_time(30);
  });
}

// Only the type is set. The card number and the name stay empty and are therefore absent from the
// wire, which leaves the two bytes 18 01.
MessagePtr declinedIdentity() {
  return make<Proto::CLIENT_LOGIC_ID_CARD_VALIDATE>([](auto& m) { m.set_type(1); });
}

// The extremes are what a running maximum and minimum start from, so they remain when no sample
// came in. They are not zero, hence both fields are written, four little-endian bytes each:
// FLT_MAX is 0x7F7FFFFF and goes out as FF FF 7F 7F; its negative differs only in the sign bit,
// giving FF as the last byte.
MessagePtr emptyPingPeriod() {
  return make<Proto::PingInfo>([](auto& m) {
    m.set_maxdelay(-FLT_MAX);
    m.set_mindelay(FLT_MAX);
  });
}

MessagePtr attribution() {
  return make<Proto::AppsFlyerInfo>([](auto& m) { m.set_rolename("a"); });
}

// A row holds a function that builds its message, not the message itself, so the table can name
// the shared builders above and the loop gets a fresh object it owns.
struct GoldenCase {
  const char* name;
  std::function<MessagePtr()> build;
  // Raw bytes, not hex text, because one row joins hex pieces with readable characters. A
  // std::string keeps its length, so zero bytes inside, as in 00 00 C0 3F, do not cut it short.
  std::string encoded;
};

// Each row is encoded and compared with the given bytes, then those bytes are parsed and compared
// with the message. Rows that expect an empty string cover requests whose type alone is the whole
// content.
TEST(LoginSchema, EncodesToTheBytesPeersExpectAndParsesBack) {
  const std::vector<GoldenCase> cases = {
      {"version check on the default channel", versionCheckRequest,
       bytesFromHex("08 01 10 02 1A 03 31 2E 32 22 02 45 4E")},
      {"region list request is empty",
       [] { return std::make_unique<Proto::CLIENT_LOGIC_MOB_SMS_INFO>(); }, ""},
      {"region record without sms code",
       [] { return make<Proto::nation>([](auto& m) { m.set_country("大陆"); }); },
       bytesFromHex("0A 06 E5 A4 A7 E9 99 86")},
      {"switch 16 takes a two-byte tag",
       [] {
         // The tag of field 16 is 16 * 8 = 128, one more than seven bits can hold, so it spreads
         // over 80 01.
         return make<Proto::LOGIC_CLIENT_CONTROL_SWITCH>(
             [](auto& m) { m.set_head_frame_is_hide(true); });
       },
       bytesFromHex("80 01 01")},
      {"hidden id lists are written packed",
       [] {
         // Packed means one tag and one byte length for the whole list. The length counts bytes,
         // not entries: the single ship id 300 takes AC 02 and so has the length 2. The three
         // lists are fields 9, 10 and 13.
         return make<Proto::LOGIC_CLIENT_CONTROL_SWITCH>([](auto& m) {
           m.add_hideturrets(1);
           m.add_hideturrets(2);
           m.add_hideguards(3);
           m.add_hideships(300);
         });
       },
       bytesFromHex("4A 02 01 02 52 01 03 6A 02 AC 02")},
      {"reset request in change mode",
       [] {
         // The texts sit in fields 12, 13 and 14, the tags 62, 6A and 72; everything else in the
         // request stays unset and unwritten.
         return make<Proto::CLIENT_CERTIFY_RESET_PWD>([](auto& m) {
           m.set_account("a");
           m.set_password("n");
           m.set_check_code("o");
         });
       },
       bytesFromHex("62 01 61 6A 01 6E 72 01 6F")},
      {"channel login", channelLogin, bytesFromHex("08 01 10 02 2A 02 45 4E 38 02 40 02")},
      {"order for goods 1001 at 600", order, bytesFromHex("08 E9 07 10 D8 04")},
      {"order reply keeps its result first",
       [] {
         // mutable_result_info creates the nested record. On the wire it is a tag and a length
         // around its own encoding, 0A 02 08 01, ahead of fields 7 and 8.
         return make<Proto::MUMU_ADD_ORDER_RESULT>([](auto& m) {
           m.mutable_result_info()->set_is_success(true);
           m.set_count(1);
           m.set_url("u");
         });
       },
       bytesFromHex("0A 02 08 01 38 01 42 01 75")},
      {"google bind", googleBind, bytesFromHex("0A 06 67 6F 6F 67 6C 65 12 03 31 32 33")},
      {"log record fields past 15 take two-byte tags",
       [] {
         // Field 16 as text is 16 * 8 + 2 = 130, or 82 01; field 22 as a flag is 22 * 8 = 176, or
         // B0 01.
         return make<Proto::RECORD_LOG_INFO>([](auto& m) {
           m.set_mac_addr("m");
           m.set_tourist(true);
         });
       },
       bytesFromHex("82 01 01 6D B0 01 01")},
      {"customer service request is empty",
       [] { return std::make_unique<Proto::CLIENT_LOGIC_OPEN_CUSTOMER_SERVICE_RSP>(); }, ""},
      {"server information push", serverInfoPush,
       bytesFromHex("50 0A 80 01 14 90 01 01 98 01 1E")},
      {"declined identity answer", declinedIdentity, bytesFromHex("18 01")},
      {"confirmed identity answer is 30 bytes",
       [] {
         // Lengths count UTF-8 bytes, not characters: the two characters of the name take three
         // bytes each, hence 12 06. The sum is 2 + 18 for the card number, 2 + 6 for the name and
         // 2 for the type, 30 in all.
         return make<Proto::CLIENT_LOGIC_ID_CARD_VALIDATE>([](auto& m) {
           m.set_idcard("11010519491231002X");
           m.set_realname("张三");
           m.set_type(2);
         });
       },
       bytesFromHex("0A 12") + "11010519491231002X" + bytesFromHex("12 06") + "张三" + bytesFromHex("18 02")},
      {"saved identity puts the user name first",
       [] {
         // Here the user name is field 1 and the two identity texts follow. The next row has the
         // same three fields under other numbers, so bytes of one message cannot be passed on as
         // the other: the texts would land in the wrong places without any parse error.
         return make<Proto::LOGIC_CENTER_SAVE_ID_CARD_INFO>([](auto& m) {
           m.set_username("u");
           m.set_idcard("i");
           m.set_realname("r");
         });
       },
       bytesFromHex("0A 01 75 12 01 69 1A 01 72")},
      {"identity validation puts the user name last",
       [] {
         // The setters run in the same order as in the row before, yet the user name comes last:
         // field numbers decide the order on the wire, not the order of the calls.
         return make<Proto::LOGIC_CENTER_ID_CARD_VALIDATE>([](auto& m) {
           m.set_username("u");
           m.set_idcard("i");
           m.set_realname("r");
         });
       },
       bytesFromHex("0A 01 69 12 01 72 1A 01 75")},
      {"rename",
       [] {
         return make<Proto::CLIENT_LOGIC_MODIFY_ROLENAME>([](auto& m) {
           m.set_role_name("abc");
           m.set_portrait(4);
           m.set_gender(1);
         });
       },
       bytesFromHex("0A 03 61 62 63 10 04 18 01")},
      {"rename with portrait 0 leaves it out",
       [] {
         // The portrait, field 2, is not set, so the bytes go straight from field 1 to the gender
         // in field 3. A reader sees portrait 0 either way and cannot tell an absent value from a
         // zero.
         return make<Proto::CLIENT_LOGIC_MODIFY_ROLENAME>([](auto& m) {
           m.set_role_name("abc");
           m.set_gender(1);
         });
       },
       bytesFromHex("0A 03 61 62 63 18 01")},
      {"head frame result is field 2",
       [] {
         // Unlike the order reply above, whose result record is field 1, this reply has the head
         // frame first.
         return make<Proto::LOGIC_CLIENT_RESET_HEAD_FRAME>([](auto& m) {
           m.set_head_frame(7);
           m.mutable_result_info()->set_is_success(true);
         });
       },
       bytesFromHex("08 07 12 02 08 01")},
      {"head frame request is empty",
       [] { return std::make_unique<Proto::CLIENT_LOGIC_GET_MY_HEAD_FRAME>(); }, ""},
      {"empty head frame list",
       [] { return std::make_unique<Proto::LOGIC_CLIENT_GET_MY_HEAD_FRAME>(); }, ""},
      {"head frame list is packed",
       [] {
         // The ids take 1 + 1 + 2 bytes, so the packed length is 4 for three entries.
         return make<Proto::LOGIC_CLIENT_GET_MY_HEAD_FRAME>([](auto& m) {
           for (int id : {1, 2, 300}) m.add_my_head_frame(id);
         });
       },
       bytesFromHex("0A 04 01 02 AC 02")},
      {"error report of kind error writes no kind",
       [] {
         return make<Proto::ClientError>([](auto& m) {
           // error1 has the value 0, the proto3 default, so the field vanishes from the bytes and
           // a reader gets error1 back from its absence.
           m.set_msg_type(Proto::ClientError::error1);
           m.set_device_unique_identifier("d");
           m.set_device_name("n");
           m.set_version("v");
         });
       },
       bytesFromHex("22 01 64 2A 01 6E 4A 01 76")},
      {"error report of kind assertion",
       [] {
         return make<Proto::ClientError>([](auto& m) {
           // assert1 is 3 and is therefore written as 08 03. The memory size 512 becomes 80 04,
           // which is 0 + 4 * 128.
           m.set_msg_type(Proto::ClientError::assert1);
           m.set_graphics_memorysize(512);
         });
       },
       bytesFromHex("08 03 38 80 04")},
      {"touch event with no finger down writes no position",
       [] {
         return make<Proto::TouchEvent>([](auto& m) {
           m.set_protocol(3006);
           m.set_port(27);
           // A negative zero has its sign bit set, so it is not all zero bits, yet it has to be
           // left out like a plain 0. The 35 in the expected bytes belongs to the time in field 6,
           // with 1.5 as 00 00 C0 3F.
           m.set_z(-0.0f);
           m.set_time(1.5f);
         });
       },
       bytesFromHex("08 BE 17 10 1B 35 00 00 C0 3F")},
      {"ping period without samples", emptyPingPeriod,
       bytesFromHex("25 FF FF 7F FF 2D FF FF 7F 7F")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MessagePtr original = c.build();
    // Serialized from the untouched original, so that leaving out negative zeros is checked as the
    // work of Proto::serialize and not of the copy normalised below.
    const std::string wire = Proto::serialize(*original);
    EXPECT_EQ(hexOf(wire), hexOf(c.encoded));

    // What goes out is the message with negative zeros written as zeros.
    MessagePtr sent(original->New());
    // Works on a copy because normaliseNegativeZero changes its argument. New() gives an empty
    // message of the same concrete type behind the base pointer.
    sent->CopyFrom(*original);
    Proto::normaliseNegativeZero(*sent);
    MessagePtr parsed(original->New());
    // Reads the expected bytes and not wire, so a wrong encoding above does not also decide this
    // check. When parsing fails there is nothing to compare, and the test ends.
    ASSERT_TRUE(parseBytes(*parsed, c.encoded));
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*sent, *parsed))
        << parsed->DebugString();
  }
}

// How a body travels: request ids then a 32-bit size, the one relogin
// request without the size, reply ids then a size, and the 32-bit tag in
// front of overseas telemetry.
enum class Framing { SizedRequest, BareRequest, SizedReply, Tagged };

// The low width bytes of value, lowest first: le(9001, 2) gives 29 23, as 9001 is 0x2329. Higher
// bytes are dropped without notice. The width has to stay within 4, since shifting a 32-bit value
// by 32 or more is undefined; the callers use 1, 2 and 4.
std::string le(uint32_t value, int width) {
  std::string out;
  for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return out;
}

// Puts the header of one framing in front of the encoded body. The sub id matters only for the two
// request forms; SizedReply and Tagged ignore it, and their rows pass 0.
std::string frame(Framing framing, uint32_t id, int sub, const Message& msg) {
  const std::string body = Proto::serialize(msg);
  // The size counts the body alone, without ids or the size field. An empty body still gets four
  // zero bytes, as in the region list payload.
  const std::string size = le(static_cast<uint32_t>(body.size()), 4);
  switch (framing) {
    case Framing::SizedRequest: return le(id, 2) + le(static_cast<uint8_t>(sub), 1) + size + body;
    // The body follows the sub id at once, so the receiver has to learn its end from elsewhere.
    case Framing::BareRequest: return le(id, 2) + le(static_cast<uint8_t>(sub), 1) + body;
    // A reply has no sub id byte, so its size starts right after the two id bytes: 2B 05 for 1323,
    // then 0B 00 00 00.
    case Framing::SizedReply: return le(id, 2) + size + body;
    // Here the id is a 32-bit tag, and no size follows it.
    case Framing::Tagged: return le(id, 4) + body;
  }
  // Reached only by a value that is none of the enumerators; it also gives the function a return
  // on every path.
  return {};
}

// One framed example: what to build, how to frame it, and the complete bytes as hex, header
// included. Two rows may share a builder and differ only in framing and ids.
struct PayloadCase {
  const char* name;
  std::function<MessagePtr()> build;
  Framing framing;
  uint32_t id;
  int sub;
  const char* payload;
};

// Checks header and body together, so a schema change that alters a body's length shows up in the
// size bytes too. Ids read low byte first: 3007 is 0x0BBF and appears as BF 0B.
TEST(LoginSchema, PayloadsMatchTheKnownExamples) {
  const std::vector<PayloadCase> cases = {
      {"version check 9001/11", versionCheckRequest, Framing::SizedRequest, 9001, 11,
       "29 23 0B 0D 00 00 00 08 01 10 02 1A 03 31 2E 32 22 02 45 4E"},
      {"region list 9001/17",
       [] { return std::make_unique<Proto::CLIENT_LOGIC_MOB_SMS_INFO>(); },
       Framing::SizedRequest, 9001, 17, "29 23 11 00 00 00 00"},
      {"first channel login 9001/9", channelLogin, Framing::SizedRequest, 9001, 9,
       "29 23 09 0C 00 00 00 08 01 10 02 2A 02 45 4E 38 02 40 02"},
      {"channel relogin 9001/10", channelLogin, Framing::BareRequest, 9001, 10,
       "29 23 0A 08 01 10 02 2A 02 45 4E 38 02 40 02"},
      {"order 3007/8", order, Framing::SizedRequest, 3007, 8,
       "BF 0B 08 06 00 00 00 08 E9 07 10 D8 04"},
      {"bind 3045/4", googleBind, Framing::SizedRequest, 3045, 4,
       "E5 0B 04 0D 00 00 00 0A 06 67 6F 6F 67 6C 65 12 03 31 32 33"},
      {"server information 1323", serverInfoPush, Framing::SizedReply, 1323, 0,
       "2B 05 0B 00 00 00 50 0A 80 01 14 90 01 01 98 01 1E"},
      {"declined identity 3062/1", declinedIdentity, Framing::SizedRequest, 3062, 1,
       "F6 0B 01 02 00 00 00 18 01"},
      {"ping statistics datagram", emptyPingPeriod, Framing::Tagged, 1, 0,
       "01 00 00 00 25 FF FF 7F FF 2D FF FF 7F 7F"},
      {"attribution datagram", attribution, Framing::Tagged, 2, 0, "02 00 00 00 0A 01 61"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hexOf(frame(c.framing, c.id, c.sub, *c.build())), hexOf(bytesFromHex(c.payload)));
  }
}

// Used by two tests: one reads input and compares what it encodes to again, the other expects
// input to be refused.
struct DecodeCase {
  const char* name;
  std::function<MessagePtr()> blank;
  const char* input;
  // The one form the message must take when written again. It is null in the rows for malformed
  // bodies, where nothing reads it.
  const char* reencoded;
};

// Compares by encoding again: different inputs with the same meaning have to end in the same
// bytes. For the hidden turrets, 48 01 48 02 48 03 is field 9 written three times as a varint, and
// 4A 03 01 02 03 is the same field as one packed list. Repaired text changes lengths as well: one
// bad byte becomes the three bytes EF BF BD, so the record around it grows from 3 to 5.
TEST(LoginSchema, DecodesOtherEncodingsOfTheSameMessage) {
  const std::vector<DecodeCase> cases = {
      {"one entry per hidden turret reads as the packed list",
       [] { return std::make_unique<Proto::LOGIC_CLIENT_CONTROL_SWITCH>(); },
       "48 01 48 02 48 03", "4A 03 01 02 03"},
      {"packed and single entries append in order",
       [] { return std::make_unique<Proto::LOGIC_CLIENT_CONTROL_SWITCH>(); },
       "6A 01 05 68 06 6A 01 07", "6A 03 05 06 07"},
      {"one entry per head frame reads as the packed list",
       [] { return std::make_unique<Proto::LOGIC_CLIENT_GET_MY_HEAD_FRAME>(); },
       "08 01 08 02 08 AC 02", "0A 04 01 02 AC 02"},
      {"unknown fields are dropped, not kept",
       [] { return std::make_unique<Proto::CLIENT_LOGIC_OPEN_CUSTOMER_SERVICE_RSP>(); },
       "08 01 12 01 61 1D 00 00 80 3F", ""},
      {"unknown two-byte tag between known fields",
       [] { return std::make_unique<Proto::serverInfo>(); },
       "50 0A A0 01 05 98 01 1E", "50 0A 98 01 1E"},
      {"a later text overwrites an earlier one",
       [] { return std::make_unique<Proto::CLIENT_CERTIFY_CHECK_VERSION>(); },
       "1A 01 31 1A 01 32", "1A 01 32"},
      {"a second result record merges into the first",
       [] { return std::make_unique<Proto::LOGIC_CLIENT_MODIFY_ROLENAME>(); },
       "0A 02 08 01 0A 03 12 01 65", "0A 05 08 01 12 01 65"},
      {"region records keep the server's order",
       [] { return std::make_unique<Proto::LOGIC_CLIENT_MOB_SMS_INFO>(); },
       "0A 04 0A 02 42 42 0A 04 0A 02 41 41", "0A 04 0A 02 42 42 0A 04 0A 02 41 41"},
      {"a region name that is not UTF-8 reads with U+FFFD",
       [] { return std::make_unique<Proto::LOGIC_CLIENT_MOB_SMS_INFO>(); }, "0A 03 0A 01 FF",
       "0A 05 0A 03 EF BF BD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MessagePtr msg = c.blank();
    ASSERT_TRUE(parseBytes(*msg, bytesFromHex(c.input)));
    // The comparison is exact, so a dropped entry, a changed order or an unknown field written
    // back would all show.
    EXPECT_EQ(hexOf(Proto::serialize(*msg)), hexOf(bytesFromHex(c.reencoded)));
  }
}

// Each input breaks at a different point: 12 05 announces five bytes of text where two follow, the
// tag 00 has no valid field number, and 0A 04 announces four bytes of packed ids where two are
// there.
TEST(LoginSchema, MalformedBodiesFailCleanly) {
  const std::vector<DecodeCase> cases = {
      {"text runs past the end",
       [] { return std::make_unique<Proto::CERTIFY_CLIENT_CHECK_VERSION>(); }, "12 05 68 74",
       nullptr},
      {"field number zero", [] { return std::make_unique<Proto::serverInfo>(); }, "00 01", nullptr},
      {"varint longer than ten bytes",
       [] { return std::make_unique<Proto::LOGIC_CLIENT_ID_CARD_VALIDATE_RESULT>(); },
       "08 FF FF FF FF FF FF FF FF FF FF 01", nullptr},
      {"packed list cut short",
       [] { return std::make_unique<Proto::LOGIC_CLIENT_GET_MY_HEAD_FRAME>(); }, "0A 04 01 02",
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MessagePtr msg = c.blank();
    EXPECT_FALSE(parseBytes(*msg, bytesFromHex(c.input)));
    // Entries read before the error must be gone as well, such as the ids 1 and 2 of the list cut
    // short; a caller that applied the message anyway would otherwise act on half a list.
    EXPECT_EQ(msg->ByteSizeLong(), 0u) << "a failed body must leave nothing to apply";
  }
}

// The expected layout of one schema file. The order in both lists counts, as they are compared
// whole.
struct SchemaFile {
  const char* name;
  std::vector<std::string> imports;
  std::vector<std::string> messages;
};

// Walks the descriptors the generated code registered, so it checks what was compiled into this
// program and not the text of the .proto files.
TEST(LoginSchema, FilesHoldTheirMessagesInOrder) {
  const std::vector<SchemaFile> files = {
      {"proto/versionCheck.proto", {}, {"CLIENT_CERTIFY_CHECK_VERSION", "CERTIFY_CLIENT_CHECK_VERSION"}},
      {"proto/CertifyProto.proto",
       {},
       {"CERTIFY_CLIENT_REDIRECT_AUTH", "LOGIC_CLIENT_CONTROL_SWITCH", "CLIENT_LOGIC_MOB_SMS_INFO",
        "LOGIC_CLIENT_MOB_SMS_INFO", "nation"}},
      {"proto/resetPassword.proto",
       {},
       {"CLIENT_CERTIFY_RESET_PWD", "CERTIFY_CLIENT_RESET_PWD", "CLIENT_CERTIFY_SEND_RESET_CHECKCODE",
        "CERTIFY_CLIENT_SEND_RESET_CHECKCODE"}},
      {"proto/kesSdkProto.proto",
       {"proto/Common.proto"},
       {"CLIENT_LOGIC_LOGIN", "QUICK_ADD_ORDER", "QUICK_ADD_ORDER_RESULT", "QUICK_ADD_CERTIFY_ORDER",
        "QUICK_ADD_CERTIFY_ORDER_RESULT", "MUMU_ADD_RODER", "MUMU_ADD_ORDER_RESULT"}},
      {"proto/QlmInfo.proto", {}, {"QlmInfoType", "PingInfo", "AppsFlyerInfo"}},
      {"ClientErrorReport.proto", {}, {"ClientError"}},
      {"proto/TouchEvent.proto", {}, {"TouchEvent"}},
      {"proto/loginChannel.proto",
       {"proto/Common.proto"},
       {"CLIENT_LOGIC_GETLOGIN", "CLIENT_LOGIC_GETLOGIN_REVERSE", "CLIENT_LOGIC_BIND", "RECORD_LOG_INFO",
        "SDK_ADVERT", "CLIENT_LOGIC_OPEN_CUSTOMER_SERVICE_RSP", "LOGIC_CLIENT_OPEN_CUSTOMER_SERVICE_RSP",
        "LOGIC_CLIENT_OPEN_QUESTIONNAIRE", "CLIENT_LOGIC_OPEN_QUESTIONNAIRE", "CLIENT_LOGIC_SCREENS"}},
      {"proto/sendServerInfo.proto", {}, {"serverInfo"}},
      {"proto/idCard.proto",
       {"proto/Common.proto"},
       {"CLIENT_LOGIC_ID_CARD_VALIDATE", "LOGIC_CLIENT_ID_CARD_VALIDATE_RESULT",
        "LOGIC_CENTER_SAVE_ID_CARD_INFO", "LOGIC_CLIENT_ID_CARD_WINDOW", "LOGIC_CENTER_ID_CARD_VALIDATE",
        "CENTER_LOGIC_ID_CARD_CHECK_RESULT"}},
      {"proto/modifyRoleName.proto",
       {"proto/Common.proto"},
       {"CLIENT_LOGIC_MODIFY_ROLENAME", "LOGIC_CLIENT_MODIFY_ROLENAME", "CLIENT_LOGIC_RESET_HEAD_FRAME",
        "LOGIC_CLIENT_RESET_HEAD_FRAME", "CLIENT_LOGIC_GET_MY_HEAD_FRAME", "LOGIC_CLIENT_GET_MY_HEAD_FRAME"}},
  };
  // This pool knows the files whose generated code is linked into the test. They are found by the
  // exact name given to the protobuf compiler, which is why ClientErrorReport.proto stands without
  // a directory.
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const google::protobuf::FileDescriptor* file = pool->FindFileByName(f.name);
    ASSERT_NE(file, nullptr);
    // The byte tables above rest on proto3 rules, such as leaving out zero values and packing
    // repeated numbers by default.
    EXPECT_EQ(file->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO3);
    EXPECT_EQ(file->package(), "Proto");
    std::vector<std::string> imports;
    for (int i = 0; i < file->dependency_count(); ++i) imports.push_back(file->dependency(i)->name());
    EXPECT_EQ(imports, f.imports);
    std::vector<std::string> messages;
    // Counts only messages at the top level of the file, in declared order; types declared inside
    // a message, like the enum of ClientError, do not appear.
    for (int i = 0; i < file->message_type_count(); ++i) messages.push_back(file->message_type(i)->name());
    EXPECT_EQ(messages, f.messages);
  }
}

// A field that has to be found under this exact spelling and carry this number.
struct FieldName {
  const char* message;
  const char* field;
  int number;
};

// Peers and text forms know these names as spelt here; none may be "fixed".
TEST(LoginSchema, IrregularNamesAreKept) {
  // The spelling is checked through descriptors because the C++ accessors would not reveal it:
  // they are in lower case, so set_device_unique_identifier above belongs to a field spelt
  // device_unique_Identifier.
  const std::vector<FieldName> names = {
      {"Proto.ClientError", "device_unique_Identifier", 4},
      {"Proto.ClientError", "graphics_memorySize", 7},
      {"Proto.TouchEvent", "device_unique_identifier", 8},
      {"Proto.LOGIC_CLIENT_CONTROL_SWITCH", "slg_1V1_IsHide", 2},
      {"Proto.LOGIC_CLIENT_CONTROL_SWITCH", "MaxNormalPveLevelSid", 11},
      {"Proto.LOGIC_CLIENT_CONTROL_SWITCH", "head_frame_is_hide", 16},
      {"Proto.CLIENT_LOGIC_BIND", "ChannelId", 1},
      {"Proto.serverInfo", "globle_chat_coin", 1},
      {"Proto.serverInfo", "platFormQQGroup", 17},
      {"Proto.CLIENT_LOGIC_LOGIN", "androidid", 13},
      {"Proto.MUMU_ADD_RODER", "total_fee", 2},
  };
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  for (const auto& n : names) {
    SCOPED_TRACE(std::string(n.message) + "." + n.field);
    const auto* message = pool->FindMessageTypeByName(n.message);
    ASSERT_NE(message, nullptr);
    const auto* field = message->FindFieldByName(n.field);
    // The lookup is case-sensitive, so a mere change of capitals ends in a null here.
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->number(), n.number);
  }

  // An enum declared inside a message is found under that message's name.
  const auto* kinds = pool->FindEnumTypeByName("Proto.ClientError.errorType");
  ASSERT_NE(kinds, nullptr);
  std::vector<std::string> values;
  for (int i = 0; i < kinds->value_count(); ++i)
    values.push_back(kinds->value(i)->name() + "=" + std::to_string(kinds->value(i)->number()));
  // Names and numbers are compared together and in declared order; swapping two numbers would
  // leave the names intact but change the meaning of reports already in use by peers.
  EXPECT_EQ(values, (std::vector<std::string>{"error1=0", "exception1=1", "warning1=2", "assert1=3"}));
}

}  // namespace
