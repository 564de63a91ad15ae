// Wire layout of the formation, defence-layout, blueprint, fight-log,
// destroyed-ship, station shape and name, resource and speed-up messages: the
// bytes the server expects and sends, how odd bodies decode, map entries in
// one order whatever the fill order, and the message order of every file.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/message_differencer.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "proto/ColonizeStationProto.pb.h"
#include "proto/ResearchBlueprint.pb.h"
#include "proto/Write.h"
#include "proto/replaceBlueprint.pb.h"
#include "proto/saveColoFormation.pb.h"
#include "proto/saveFormation.pb.h"
#include "proto/sendResource.pb.h"
#include "proto/shipDestoryInfo.pb.h"
#include "proto/timeHourglassEvent.pb.h"
#include "proto/validateFight.pb.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ProtoMessages.h"

namespace {

using google::protobuf::FieldDescriptor;
using testing_support::Decoding;
using testing_support::FileLayout;
using testing_support::bytesFromHex;
using testing_support::hexOf;

// Pins the wire format of a group of schema files from two sides. Tables of text-format messages
// and hex bytes drive the encoding and decoding tests, while tables of names and numbers are
// compared with the descriptors in protobuf's generated pool. The golden cases go from text to
// message to body, are framed as they would travel, and are compared as hex; the bodies are then
// parsed back. Types are named by strings such as "Proto.head", so a new case is usually just a
// new table row. The file layout table is shared by two tests, the one on message order and the
// one on field presence.
struct Record {
  const char* type;
  const char* text;
};

// How the records travel: a message's bytes alone, sized records one after
// the other, or those records behind a request's main id and sub id.
enum class Carried { Bare, Sized, Request };

// One encoding case. The hex covers the whole framed stream, header and sizes included, and not
// just the message bodies. An empty record list is valid: a request then consists of its three id
// bytes.
struct FormationGolden {
  const char* what;
  Carried carried;
  // Both ids are read only for Carried::Request; the other cases put 0 here.
  int mainId;
  int subId;
  // Order matters, since the bodies are joined in this order without a type marker between them.
  std::vector<Record> records;
  std::string hex;
};

// Puts the lowest byte first: 3036 is 0x0BDC, so width 2 gives DC 0B. Bits above the width are
// dropped, so width 1 holds values up to 255.
std::string littleEndian(std::uint32_t value, int width) {
  std::string out;
  for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return out;
}

// Frames the serialized bodies as the case asks. A request opens with a two-byte main id and a
// one-byte sub id, so 3036/13 becomes DC 0B 0D. A six-byte body then follows as 06 00 00 00 and
// its own bytes. Bare bodies are joined with nothing in between.
std::string carry(const FormationGolden& g, const std::vector<std::string>& bodies) {
  std::string out;
  if (g.carried == Carried::Request) out = littleEndian(g.mainId, 2) + littleEndian(g.subId, 1);
  for (const std::string& body : bodies) {
    // An empty body still gets its size, four zero bytes. A record whose fields are all zero
    // therefore keeps its place in the sequence, as the closing tail of the ship kill record does.
    if (g.carried != Carried::Bare) out += littleEndian(static_cast<std::uint32_t>(body.size()), 4);
    out += body;
  }
  return out;
}

// A negative int32 is sign-extended to 64 bits before it is written as a varint. Nine bytes carry
// seven bits each, 63 in total, and the tenth carries the last one, hence nine times FF and then
// 01.
const char* const kNegativeOne = "FF FF FF FF FF FF FF FF FF 01";

// Builds spaced hex text, not raw bytes. Sizes written in the prefix must count the ten bytes
// added here: the fight-log opening has one tag byte plus ten, so its size is 0B.
std::string withMinusOne(const std::string& prefix, const std::string& suffix = "") {
  return prefix + " " + kNegativeOne + (suffix.empty() ? "" : " " + suffix);
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Two rules explain most of the expected bytes. Plain fields at zero, false or empty
// text are left out, even where the text spells them, so "uid: 9 cost_type: 0" gives 08 09. Fields
// go out by number, not in the order of the text. A tag is the field number times eight plus the
// wire type: 25 is field 4 as a 32-bit value, and 00 00 7A 44 after it is the float 1000, lowest
// byte first.
const std::vector<FormationGolden>& goldenCases() {
  static const std::vector<FormationGolden> cases = {
      // Blueprint settings: open_forever (7) is declared second but written last.
      {"settings open forever, 60 s left", Carried::Bare, 0, 0,
       {{"Proto.LOGIC_CLIENT_RED_BLUEPRINT_ACTIVE_PARAM", "is_open: true open_forever: true lasted_time: 60"}},
       "08 01 10 3C 38 01"},
      {"settings request is the ids alone", Carried::Request, 3036, 10, {}, "DC 0B 0A"},
      {"all-zero settings are empty", Carried::Sized, 0, 0,
       {{"Proto.LOGIC_CLIENT_RED_BLUEPRINT_ACTIVE_PARAM", "is_open: false reset_cost_name: ''"}}, "00 00 00 00"},
      {"exchange without chosen blueprints", Carried::Bare, 0, 0,
       {{"Proto.CLIENT_LOGIC_EXCHANGE_RED_BLUEPRINT", "target_ship_type: 3"}}, "08 03"},
      {"exchange uids packed", Carried::Bare, 0, 0,
       {{"Proto.CLIENT_LOGIC_EXCHANGE_RED_BLUEPRINT", "target_ship_type: 3 uids: 300 uids: 4"}},
       "08 03 12 03 AC 02 04"},
      {"reset at cost type 0 sends the uid", Carried::Bare, 0, 0,
       {{"Proto.CLIENT_LOGIC_RED_BLUEPRINT_RESET", "uid: 9 cost_type: 0"}}, "08 09"},
      {"attribute re-roll", Carried::Bare, 0, 0,
       {{"Proto.CLIENT_LOGIC_REPLACE_BLUEPRINT_ATTR", "uid: 9 cost_type: 5 attrKey: 2"}}, "08 09 10 05 18 02"},
      // Research: uid 5 consuming 7 and 9, as request 3036/13.
      {"research with two consumed", Carried::Request, 3036, 13,
       {{"Proto.CLIENT_LOGIC_RESEARCH", "uid: 5 cost_uid: 7 cost_uid: 9"}},
       "DC 0B 0D 06 00 00 00 08 05 12 02 07 09"},
      {"research with one consumed", Carried::Bare, 0, 0, {{"Proto.CLIENT_LOGIC_RESEARCH", "uid: 5 cost_uid: 7"}},
       "08 05 12 01 07"},
      {"research reply", Carried::Bare, 0, 0,
       {{"Proto.LOGIC_CLIENT_RESEARCH", "result { is_success: true } blueprint { uid: 5 researchLevel: 2 } "
                                        "removed_uid: 7"}},
       "0A 02 08 01 12 04 10 05 30 02 1A 01 07"},
      // Fight log: the opening body is a lone head of kind -1 behind size 11.
      {"fight-log opening", Carried::Request, 3006, 30, {{"Proto.head", "kind: -1"}},
       withMinusOne("BE 0B 1E 0B 00 00 00 08")},
      {"empty head and tail", Carried::Sized, 0, 0, {{"Proto.head", "kind: 0"}, {"Proto.tail", "boomType: 0"}},
       "00 00 00 00 00 00 00 00"},
      {"station record is field 4 alone", Carried::Bare, 0, 0,
       {{"Proto.colonizeStationMsg", "sid: 0 totalLife: 1000"}}, "25 00 00 7A 44"},
      {"ship kill record", Carried::Sized, 0, 0,
       {{"Proto.head", "kind: 1"},
        {"Proto.shipMsg", "shipType: 2 baseAttack: 1 totalAttack: 2 totalLife: 0.5"},
        {"Proto.head", "kind: 3"},
        {"Proto.fortMsg", "sid: 4 totalLife: 1"},
        {"Proto.tail", "boomType: 0"}},
       "02 00 00 00 08 01 11 00 00 00 08 02 15 00 00 80 3F 1D 00 00 00 40 25 00 00 00 3F "
       "02 00 00 00 08 03 07 00 00 00 08 04 1D 00 00 80 3F 00 00 00 00"},
      {"tactical weapon record", Carried::Bare, 0, 0, {{"Proto.ammoMsg", "sid: 3 totalAttack: -2"}},
       "08 03 15 00 00 00 C0"},
      // Destroyed ships.
      {"defending fleet ship head", Carried::Bare, 0, 0,
       {{"Proto.destoryHead", "boomIndex: 1 boomType: 2 attacker: false formationType: 1"}}, "08 01 10 02 20 01"},
      {"fleet ship in cell (0, 0, 0)", Carried::Bare, 0, 0,
       {{"Proto.FleetShipBoomMsg", "buildingType: 52 z: 0 x: 0 y: 0 shipType: 3 locx: 1"}},
       "08 34 28 03 35 00 00 80 3F"},
      {"fleet ship cell numbered z, x, y", Carried::Bare, 0, 0,
       {{"Proto.FleetShipBoomMsg", "x: 1 y: 2 z: 3"}}, "10 03 18 01 20 02"},
      {"layout uid 0 is empty", Carried::Sized, 0, 0, {{"Proto.ColoShipBoomMsg", "uid: 0"}}, "00 00 00 00"},
      // Attack formations.
      {"fleet 0 without drill", Carried::Request, 3003, 13,
       {{"Proto.CLIENT_LOGIC_CHANGE_FORMATION", "index: 0 index_Drill: 0"}}, "BB 0B 0D 00 00 00 00"},
      {"fleet 2 with drill fleet 1", Carried::Sized, 0, 0,
       {{"Proto.CLIENT_LOGIC_CHANGE_FORMATION", "index: 2 index_Drill: -1"}},
       withMinusOne("0D 00 00 00 08 02 10")},
      {"buying ships for fleet 0", Carried::Bare, 0, 0, {{"Proto.CLIENT_LOGIC_SECOND_SHIPS", "index: 0 fill: true"}},
       "10 01"},
      {"save with one pair", Carried::Bare, 0, 0,
       {{"Proto.CLIENT_LOGIC_SAVE_FORMATION", "index: 1 formation_index: 2 map { key: 52 value: 3 }"}},
       "08 01 18 02 22 04 08 34 10 03"},
      {"save with a name", Carried::Bare, 0, 0,
       {{"Proto.CLIENT_LOGIC_SAVE_FORMATION", "index: 1 name: 'abc' formation_index: 2 map { key: 52 value: 3 }"}},
       "08 01 12 03 61 62 63 18 02 22 04 08 34 10 03"},
      {"save of a fleet without formations", Carried::Bare, 0, 0,
       {{"Proto.CLIENT_LOGIC_SAVE_FORMATION", "index: 1 name: '' formation_index: 0"}}, "08 01"},
      {"map fleet switch", Carried::Request, 5501, 15,
       {{"Proto.CLIENT_LOGIC_SLG_CHANGE_FORMATION", "uid: 300 formation_index: 2"}},
       "7D 15 0F 05 00 00 00 08 AC 02 10 02"},
      {"save reply", Carried::Bare, 0, 0,
       {{"Proto.LOGIC_CLIENT_SAVE_FORMATION_RSP", "isSuc: true atkFleetInfo { index: 1 name: 'a' }"}},
       "08 01 1A 05 08 01 12 01 61"},
      {"refresh without presets", Carried::Sized, 0, 0, {{"Proto.LOGIC_CLIENT_REFRESH_FORMATION", ""}},
       "00 00 00 00"},
      // Defence layouts.
      {"change outside a drill", Carried::Bare, 0, 0,
       {{"Proto.CLIENT_LOGIC_CHANGE_COLO_FORMATION", "colo_uid: 7 index: 1 exercise: false"}}, "08 07 10 01"},
      {"change during a drill ends 18 01", Carried::Request, 3012, 22,
       {{"Proto.CLIENT_LOGIC_CHANGE_COLO_FORMATION", "colo_uid: 7 index: 1 exercise: true"}},
       "C4 0B 16 06 00 00 00 08 07 10 01 18 01"},
      {"ship at the origin writes uid and type", Carried::Bare, 0, 0,
       {{"Proto.DefendObjPosInfo", "x: 0 y: 0 z: 0 uid: 1 type: 2"}}, "20 01 28 02"},
      {"refinery without uid", Carried::Bare, 0, 0, {{"Proto.DefendObjPosInfo", "x: 1 z: -1 type: 61"}},
       "0D 00 00 80 3F 1D 00 00 80 BF 28 3D"},
      {"save without guards or turrets", Carried::Bare, 0, 0,
       {{"Proto.CLIENT_LOGIC_SAVE_COLO_FORMATION",
         "colo_type: 1 index: 2 name: 'n' ship_pos_info { uid: 1 type: 2 } refine_pos_info { type: 61 } colo_uid: 9"}},
       "08 01 10 02 1A 01 6E 22 04 20 01 28 02 2A 02 28 3D 40 09"},
      {"turret and guard records", Carried::Bare, 0, 0,
       {{"Proto.LOGIC_CLIENT_CHANGE_COLO_FORMATION",
         "state: 1 cost: 20 defend_guard { y: 2 uid: 3 sid: 4 } defend_fort { index: 0 uid: 5 sid: 6 } "
         "remainShips { sid: 7 count: 8 modelLevel: 1 } remainGuards { sid: 4 uid: 9 }"}},
       "08 01 18 14 32 09 15 00 00 00 40 20 03 28 04 3A 04 10 05 18 06 42 06 08 07 10 08 18 01 4A 04 08 04 10 09"},
      {"fill reply", Carried::Bare, 0, 0,
       {{"Proto.LOGIC_CLIENT_FILL_ALL_COLO_FORMATION", "result_info { err_info: 'x' } colo_uid: 7 defend_ship {}"}},
       "0A 03 12 01 78 10 07 1A 00"},
      {"empty saved slot", Carried::Sized, 0, 0, {{"Proto.ColoFormationInfo", "colo_type: 0 index: 0 name: ''"}},
       "00 00 00 00"},
      // Station shape and name.
      {"switch to defence sends the uid alone", Carried::Bare, 0, 0,
       {{"Proto.CLIENT_LOGIC_CHANGE_SHAPE", "coloUid: 7 shape: 0"}}, "08 07"},
      {"attack shape is 10 01 after the uid", Carried::Request, 3012, 26,
       {{"Proto.CLIENT_LOGIC_CHANGE_SHAPE", "coloUid: 7 shape: 1"}}, "C4 0B 1A 04 00 00 00 08 07 10 01"},
      {"shape reply", Carried::Bare, 0, 0,
       {{"Proto.LOGIC_CLIENT_CHANGE_SHAPE",
         "result { is_success: true } coloUid: 7 shape: 1 defend_ship { uid: 1 } defend_guard { sid: 2 }"}},
       "0A 02 08 01 10 07 18 01 22 02 20 01 32 02 28 02"},
      {"shape push", Carried::Bare, 0, 0,
       {{"Proto.LOGIC_CLIENT_REFRESH_COLO_SHAPE", "coloShape { key: 7 value: 1 }"}}, "0A 04 08 07 10 01"},
      {"rename with an empty name", Carried::Bare, 0, 0,
       {{"Proto.CLIENT_LOGIC_SEND_COLONIZESHIP_CHANGE_NAME", "colonizeUid: 7 colonizeName: ''"}}, "08 07"},
      {"rename reply", Carried::Bare, 0, 0,
       {{"Proto.LOGIC_CLIENT_COLONIZESHIP_CHANGE_NAME_RSP", "colonizeuid: 7 colonizeName: 'ab'"}},
       "10 07 1A 02 61 62"},
      // Hourglass use: one of row 9 on building type 5, as request 3034/3.
      {"hourglass use", Carried::Request, 3034, 3,
       {{"Proto.useHead", "timeHourglassSid: 9 useNums: 1 useType: 1"},
        {"Proto.useBuildingLevelUp", "buildingType: 5"}},
       "DA 0B 03 06 00 00 00 08 09 10 01 18 01 02 00 00 00 08 05"},
      {"refinery type 0 still has its record", Carried::Sized, 0, 0,
       {{"Proto.useRefineBuildingLevelUp", "levelUpRbUid: 4 rbType: 0"}}, "02 00 00 00 08 04"},
      // Gains.
      {"turret in slot 0, not damaged", Carried::Bare, 0, 0,
       {{"Proto.Fort", "sid: 3 uid: 4 index: 0 isDamage: false"}}, "08 03 10 04"},
      {"a negative coin delta takes ten bytes", Carried::Bare, 0, 0,
       {{"Proto.AddBaseResource", "addCoin: -1"}}, withMinusOne("08")},
      {"guard satellite position", Carried::Bare, 0, 0,
       {{"Proto.GuardSatellite", "sid: 1 x: 1 isDamage: true"}}, "08 01 1D 00 00 80 3F 30 01"},
      {"ship with its blueprint", Carried::Bare, 0, 0,
       {{"Proto.Ship",
         "sid: 1 count: 2 equipment { uid: 3 } isHasBlueprint: true "
         "blueprint { sid: 4 attributeValueMap { key: 1 value: 0.5 } }"}},
       "08 01 10 02 22 02 10 03 28 01 32 0B 08 04 2A 07 08 01 15 00 00 00 3F"},
      {"gains push lists", Carried::Bare, 0, 0,
       {{"Proto.sendAdd", "incrProps { sid: 1 count: 2 } time_hourglass { sid: 9 count: 1 }"}},
       "2A 04 08 01 10 02 4A 04 08 09 10 01"},
  };
  return cases;
}

// Runs each golden case both ways. Framing is applied after serializing and only for the
// comparison, so the parse at the end works on the bare bodies, without ids or sizes.
TEST(FormationSchema, MessagesEncodeToTheGivenBytesAndParseBack) {
  for (const FormationGolden& g : goldenCases()) {
    SCOPED_TRACE(g.what);
    // Filled in step with bodies, so one index names a message and its bytes in the last loop.
    std::vector<testing_support::MessagePtr> messages;
    std::vector<std::string> bodies;
    for (const Record& r : g.records) {
      messages.push_back(testing_support::messageFromText(r.type, r.text));
      // Guards the dereference on the next line. Being an ASSERT, it leaves the whole test, so one
      // text that gives no message also ends the cases after it.
      ASSERT_TRUE(messages.back());
      bodies.push_back(Proto::serialize(*messages.back()));
    }
    // The expected hex goes through bytes and back, so both sides have the same spacing and a
    // failure shows readable hex instead of raw bytes.
    EXPECT_EQ(hexOf(carry(g, bodies)), hexOf(bytesFromHex(g.hex)));
    for (std::size_t i = 0; i < messages.size(); ++i) testing_support::expectParsesTo(bodies[i], *messages[i]);
  }
}

// Each row gives a case name, a type, the body in hex and the message it must read as. Undeclared
// fields leave no trace in the expected text: 80 7D is the varint 16000, which is number 2000 with
// wire type 0, and its value 01 is skipped. A declared number with the wrong wire type is skipped
// too, so 0A 01 78 does not set index, but the following 08 03 does. Repeated scalars and map keys
// keep the last value, while a repeated singular message merges. In the last row the octal escapes
// are EF BF BD, the UTF-8 form of U+FFFD, so a bad name does not fail the parse.
const Decoding kFormationDecodings[] = {
    {"undeclared number 2 of the station record", "Proto.colonizeStationMsg", "15 00 00 80 3F 25 00 00 80 3F",
     "totalLife: 1"},
    {"undeclared numbers 12 and 2000", "Proto.CLIENT_LOGIC_CHANGE_FORMATION", "08 01 60 05 80 7D 01 10 02",
     "index: 1 index_Drill: 2"},
    {"declared number with another wire type", "Proto.CLIENT_LOGIC_CHANGE_FORMATION", "0A 01 78 08 03 15 01 02 03 04",
     "index: 3"},
    {"text field sent as a varint", "Proto.CLIENT_LOGIC_SAVE_FORMATION", "12 03 61 62 63 10 05", "name: 'abc'"},
    {"packed list", "Proto.CLIENT_LOGIC_RESEARCH", "08 05 12 02 07 09", "uid: 5 cost_uid: 7 cost_uid: 9"},
    {"unpacked list", "Proto.CLIENT_LOGIC_RESEARCH", "08 05 10 07 10 09", "uid: 5 cost_uid: 7 cost_uid: 9"},
    {"packed and unpacked mixed", "Proto.LOGIC_CLIENT_RESEARCH", "18 07 1A 02 09 0B 18 0D",
     "removed_uid: 7 removed_uid: 9 removed_uid: 11 removed_uid: 13"},
    {"map key given twice keeps the last", "Proto.LOGIC_CLIENT_REFRESH_COLO_SHAPE",
     "0A 04 08 07 10 01 0A 04 08 03 10 01 0A 04 08 07 10 00",
     "coloShape { key: 3 value: 1 } coloShape { key: 7 value: 0 }"},
    {"pair without its value reads 0", "Proto.LOGIC_CLIENT_REFRESH_COLO_SHAPE", "0A 02 08 07",
     "coloShape { key: 7 value: 0 }"},
    {"pair without its key", "Proto.ATKFLEETINFO", "22 02 10 03", "map { key: 0 value: 3 }"},
    {"pair with its fields swapped and an unknown one", "Proto.ATKFLEETINFO", "22 06 10 03 18 01 08 34",
     "map { key: 52 value: 3 }"},
    {"scalar given twice keeps the last", "Proto.ColoFormationInfo", "10 01 1A 01 61 10 02 1A 01 62",
     "index: 2 name: 'b'"},
    {"message field given twice merges", "Proto.LOGIC_CLIENT_SAVE_FORMATION_RSP", "1A 02 08 01 1A 03 12 01 61",
     "atkFleetInfo { index: 1 name: 'a' }"},
    {"status given twice merges", "Proto.LOGIC_CLIENT_SAVE_COLO_FORMATION", "0A 02 08 01 0A 03 12 01 78",
     "result_info { is_success: true err_info: 'x' }"},
    {"list of records keeps every entry", "Proto.LOGIC_CLIENT_FILL_ALL_COLO_FORMATION", "1A 02 20 01 1A 02 20 02",
     "defend_ship { uid: 1 } defend_ship { uid: 2 }"},
    {"absent status reads as the default", "Proto.LOGIC_CLIENT_FILL_ALL_COLO_FORMATION", "10 07", "colo_uid: 7"},
    {"undeclared field inside a blueprint", "Proto.LOGIC_CLIENT_RESET_RESEARCH", "12 04 08 04 38 01 18 02",
     "blueprint { sid: 4 } level: 2"},
    {"settings read in any order", "Proto.LOGIC_CLIENT_RED_BLUEPRINT_ACTIVE_PARAM", "38 01 10 3C 08 01",
     "is_open: true open_forever: true lasted_time: 60"},
    {"name that is not UTF-8 reads with U+FFFD", "Proto.LOGIC_CLIENT_COLONIZESHIP_CHANGE_NAME_RSP", "10 07 1A 01 FF",
     "colonizeuid: 7 colonizeName: '\357\277\275'"},
};

TEST(FormationSchema, BodiesDecodeByTheProtocolRules) {
  for (const Decoding& d : kFormationDecodings) testing_support::expectDecodes(d);
}

// Covers bodies that end too early at different depths. In the second row the outer length 3 is
// met in full, but the entry inside stops after the tag 10 without a value. In the varint row the
// last FF still has its continuation bit set, so another byte must follow.
TEST(FormationSchema, MalformedBodiesFailWithNothingKept) {
  // The fourth column is left empty because a failed parse has no message to compare with.
  const Decoding kMalformed[] = {
      {"map entry cut short", "Proto.LOGIC_CLIENT_REFRESH_COLO_SHAPE", "0A 04 08 07", ""},
      {"map entry value cut", "Proto.ATKFLEETINFO", "08 01 22 03 08 34 10", ""},
      {"packed list longer than the body", "Proto.LOGIC_CLIENT_RESEARCH", "18 07 1A 05 09 0B", ""},
      {"float cut short", "Proto.DefendObjPosInfo", "20 01 0D 00 00", ""},
      {"varint never ends", "Proto.destoryHead", "08 01 10 FF FF", ""},
      {"record length past the end", "Proto.LOGIC_CLIENT_CHANGE_COLO_FORMATION", "08 01 22 09 20 01", ""},
  };
  for (const Decoding& m : kMalformed) {
    SCOPED_TRACE(m.what);
    auto message = testing_support::newMessage(m.type);
    ASSERT_TRUE(message);
    EXPECT_FALSE(testing_support::parseBytes(*message, bytesFromHex(m.hex)));
    // Several rows hold a complete field before the break, such as 08 01. Protobuf's own parse can
    // leave such fields set when it fails, so a size of zero shows that the parse helper hands
    // back an empty message. The size also counts unknown fields that were kept.
    EXPECT_EQ(message->ByteSizeLong(), 0u) << message->ShortDebugString();
  }
}

// protobuf writes map entries in hash order unless asked for a fixed one;
// every writer puts them out by ascending key.
TEST(FormationSchema, MapEntriesGoOutByAscendingKeyWhateverTheFillOrder) {
  // The same five keys shuffled, descending and ascending. The expected bytes are the same for all
  // three, so the result cannot lean on the order of insertion.
  const std::vector<int> orders[] = {{7, 1, 5, 3, 9}, {9, 7, 5, 3, 1}, {1, 3, 5, 7, 9}};
  // One pair takes six bytes: tag 22, length 04, then key and value. Values are twice the key, so
  // key 9 comes with 12 hex, which is 18, and a value that ended up with the wrong key would show.
  const std::string ascending = "22 04 08 01 10 02 22 04 08 03 10 06 22 04 08 05 10 0A 22 04 08 07 10 0E "
                                "22 04 08 09 10 12";
  // The same keys in a map that is field 1, so the tag is 0A; the value is 1 throughout.
  const std::string ascendingShape = "0A 04 08 01 10 01 0A 04 08 03 10 01 0A 04 08 05 10 01 0A 04 08 07 10 01 "
                                     "0A 04 08 09 10 01";
  for (const auto& order : orders) {
    SCOPED_TRACE(testing::PrintToString(order));
    Proto::CLIENT_LOGIC_SAVE_FORMATION save;
    save.set_index(1);
    Proto::LOGIC_CLIENT_REFRESH_COLO_SHAPE shape;
    for (int key : order) {
      (*save.mutable_map())[key] = 2 * key;
      (*shape.mutable_coloshape())[key] = 1;
    }
    EXPECT_EQ(hexOf(Proto::serialize(save)), "08 01 " + ascending);
    EXPECT_EQ(hexOf(Proto::serialize(shape)), ascendingShape);

    // The vector starts with one byte in it, so the call has to write behind existing content. The
    // comparison begins at the second byte for that reason.
    std::vector<std::uint8_t> out{0xAA};
    ASSERT_TRUE(Proto::appendSerialized(shape, out));
    EXPECT_EQ(hexOf(std::string(out.begin() + 1, out.end())), ascendingShape);

    // The same inside a record that holds a map.
    Proto::LOGIC_CLIENT_REFRESH_FORMATION refresh;
    *refresh.add_atkfleetinfos()->mutable_map() = save.map();
    // The record's map is also field 4, so its bytes match those of the save message. Five pairs
    // of six bytes make 30, which is the length 1E after the tag 0A.
    EXPECT_EQ(hexOf(Proto::serialize(refresh)), "0A 1E " + ascending);
  }
}

// Rows hold the file path, the files it imports and its top-level messages in declared order. A
// message added to one of these schemas needs its entry here at the same position. The field
// presence check at the end of the file walks the same rows, so a new row is covered there too.
const FileLayout kFormationFiles[] = {
    {"proto/sendResource.proto",
     {"proto/Object.proto", "proto/Common.proto"},
     {"AddBaseResource", "Fort", "GuardSatellite", "Ship", "Equipment", "Blueprint", "AttributeValueMap", "BackPack",
      "Props", "sendAdd", "LOGIC_CLIENT_POP_ICON", "LOGIC_CLIENT_POP_ICON_DEPRECATED",
      "LOGIC_CLIENT_RECHARGE_AWARD_ICON"}},
    {"proto/replaceBlueprint.proto",
     {},
     {"CLIENT_LOGIC_RED_BLUEPRINT_RESET", "CLIENT_LOGIC_EXCHANGE_RED_BLUEPRINT",
      "LOGIC_CLIENT_RED_BLUEPRINT_ACTIVE_PARAM", "CLIENT_LOGIC_SELECT_RESETED_BLUEPRINT",
      "LOGIC_CLIENT_SELECT_RESETED_BLUEPRINT", "CLIENT_LOGIC_REPLACE_BLUEPRINT_EFFECT",
      "CLIENT_LOGIC_REPLACE_BLUEPRINT_ATTR"}},
    {"proto/ResearchBlueprint.proto",
     {"proto/Common.proto", "proto/sendResource.proto"},
     {"CLIENT_LOGIC_RESEARCH", "LOGIC_CLIENT_RESEARCH", "CLIENT_LOGIC_RESET_RESEARCH", "LOGIC_CLIENT_RESET_RESEARCH"}},
    {"proto/validateFight.proto",
     {},
     {"head", "shipMsg", "fortMsg", "colonizeStationMsg", "guardSatelliteMsg", "ammoMsg", "refineMsg", "tail"}},
    {"proto/shipDestoryInfo.proto", {}, {"destoryHead", "FleetShipBoomMsg", "ColoShipBoomMsg"}},
    {"proto/saveFormation.proto",
     {},
     {"CLIENT_LOGIC_CHANGE_FORMATION", "CLIENT_LOGIC_SECOND_SHIPS", "CLIENT_LOGIC_SAVE_FORMATION",
      "LOGIC_CLIENT_SAVE_FORMATION_RSP", "LOGIC_CLIENT_REFRESH_FORMATION", "ATKFLEETINFO",
      "CLIENT_LOGIC_SLG_CHANGE_FORMATION", "CLIENT_LOGIC_SLG_FILL_ALL_FORMATION", "CLIENT_LOGIC_SOLO_CHANGE_FORMATION"}},
    {"proto/saveColoFormation.proto",
     {"proto/Common.proto"},
     {"DefendObj", "DefendObjPosInfo", "DefendFortPosInfo", "CLIENT_LOGIC_CHANGE_COLO_FORMATION",
      "LOGIC_CLIENT_CHANGE_COLO_FORMATION", "RemainShip", "RemainGuard", "CLIENT_LOGIC_FILL_ALL_COLO_FORMATION",
      "LOGIC_CLIENT_FILL_ALL_COLO_FORMATION", "CLIENT_LOGIC_SAVE_COLO_FORMATION", "LOGIC_CLIENT_SAVE_COLO_FORMATION",
      "LOGIC_CLIENT_REFRESH_COLO_FORMATION", "ColoFormationInfo"}},
    {"proto/ColonizeStationProto.proto",
     {"proto/Common.proto", "proto/saveColoFormation.proto"},
     {"CLIENT_LOGIC_CHANGE_SHAPE", "LOGIC_CLIENT_CHANGE_SHAPE", "LOGIC_CLIENT_REFRESH_COLO_SHAPE"}},
    {"proto/colonizeshipChangeName.proto",
     {"proto/Common.proto"},
     {"CLIENT_LOGIC_SEND_COLONIZESHIP_CHANGE_NAME", "LOGIC_CLIENT_COLONIZESHIP_CHANGE_NAME_RSP"}},
    {"proto/timeHourglassEvent.proto",
     {},
     {"useHead", "useBuildingLevelUp", "useFortProduce", "useFortLevelUp", "useGuardSatelliteProduce",
      "useGuardSatelliteLevelUp", "useColonizeStationLevelUp", "useRefineBuildingLevelUp"}},
};

// Compares the table with the schemas compiled into the test program, then checks where shared
// records live and where a few messages stand in their files.
TEST(FormationSchema, FilesHoldTheirMessagesInOrder) {
  // This pool knows the files whose generated code is linked into the program, so lookups by path
  // or name need no generated header here.
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  for (const FileLayout& layout : kFormationFiles) {
    testing_support::expectFileLayout(layout);
    // The null check keeps a file that is not found from being dereferenced for its service count,
    // and the loop goes on to the next row.
    if (const auto* file = pool->FindFileByName(layout.file)) {
      EXPECT_EQ(file->service_count(), 0) << layout.file;
    }
  }
  // Records that several files use are declared once, in these files.
  const std::pair<const char*, const char*> kShared[] = {
      {"head", "proto/validateFight.proto"},       {"tail", "proto/validateFight.proto"},
      {"Ship", "proto/sendResource.proto"},        {"Fort", "proto/sendResource.proto"},
      {"Props", "proto/sendResource.proto"},       {"Blueprint", "proto/sendResource.proto"},
      {"DefendObj", "proto/saveColoFormation.proto"}, {"DefendObjPosInfo", "proto/saveColoFormation.proto"},
  };
  for (const auto& [name, file] : kShared) {
    // The table leaves out the package, but the pool looks up full names, so "head" is searched as
    // "Proto.head". A full name is unique within a pool, so the one file found is the record's
    // only home.
    const auto* descriptor = pool->FindMessageTypeByName(std::string("Proto.") + name);
    ASSERT_NE(descriptor, nullptr) << name;
    EXPECT_EQ(descriptor->file()->name(), file) << name;
  }
  // Positions count from zero: ColoFormationInfo is the last of thirteen messages, so its index is
  // 12. Inserting a message before one of these three would shift its number.
  EXPECT_EQ(Proto::LOGIC_CLIENT_REFRESH_COLO_SHAPE::descriptor()->index(), 2);
  EXPECT_EQ(Proto::ColoFormationInfo::descriptor()->index(), 12);
  EXPECT_EQ(Proto::tail::descriptor()->index(), 7);
}

// A row must list the type's complete set of fields, because the test compares the count as well.
struct Fields {
  const char* type;
  std::vector<std::pair<std::string, int>> declared;  // name and number, in declared order
};

// The messages whose numbering is not simply 1, 2, 3 in declared order.
const Fields kOddNumbering[] = {
    {"Proto.LOGIC_CLIENT_RED_BLUEPRINT_ACTIVE_PARAM",
     {{"is_open", 1},
      {"open_forever", 7},
      {"lasted_time", 2},
      {"reset_cost", 3},
      {"reset_cost_type", 4},
      {"reset_cost_name", 5},
      {"exchange_need_count", 6},
      {"skill_reset_cost_type", 8},
      {"skill_reset_cost_count", 9},
      {"skill_reset_cost_icon", 10},
      {"attr_reset_cost_type", 11},
      {"attr_reset_cost_count", 12},
      {"attr_reset_cost_icon", 13}}},
    {"Proto.colonizeStationMsg", {{"sid", 1}, {"totalLife", 4}}},
    {"Proto.guardSatelliteMsg", {{"sid", 1}, {"totalLife", 3}}},
    {"Proto.refineMsg", {{"sid", 1}, {"totalLife", 3}}},
    {"Proto.FleetShipBoomMsg",
     {{"buildingType", 1}, {"z", 2}, {"x", 3}, {"y", 4}, {"shipType", 5}, {"locx", 6}, {"locy", 7}, {"locz", 8}}},
};

// Checks four things that a schema edit could change without breaking the build: field numbers,
// map types, packing and presence. The first three use short lists of chosen types; the last goes
// through the files of the layout table.
TEST(FormationSchema, FieldsKeepTheirNumbersAndShapes) {
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  for (const Fields& f : kOddNumbering) {
    SCOPED_TRACE(f.type);
    const auto* descriptor = pool->FindMessageTypeByName(f.type);
    ASSERT_NE(descriptor, nullptr);
    // Stops the test on a different count, which keeps the index into declared within its bounds
    // in the loop below.
    ASSERT_EQ(descriptor->field_count(), static_cast<int>(f.declared.size()));
    for (int i = 0; i < descriptor->field_count(); ++i) {
      // field(i) follows the declaration, not the number. For the blueprint settings field(1) is
      // open_forever with number 7, and lasted_time with number 2 comes after it.
      EXPECT_EQ(descriptor->field(i)->name(), f.declared[i].first);
      EXPECT_EQ(descriptor->field(i)->number(), f.declared[i].second);
    }
  }

  // The maps: int32 to int32, with the entry names peers' schemas generate.
  const std::pair<const char*, const char*> kMaps[] = {
      {"Proto.CLIENT_LOGIC_SAVE_FORMATION", "map"},
      {"Proto.ATKFLEETINFO", "map"},
      {"Proto.LOGIC_CLIENT_REFRESH_COLO_SHAPE", "coloShape"},
  };
  for (const auto& [type, name] : kMaps) {
    SCOPED_TRACE(type);
    const FieldDescriptor* field = pool->FindMessageTypeByName(type)->FindFieldByName(name);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->is_map());
    // On the wire a map is a repeated message with the key as field 1 and the value as field 2.
    // Protobuf generates that entry type itself.
    const auto* entry = field->message_type();
    // The entry name is the field name in camel case with a capital first letter, plus "Entry", so
    // coloShape gives ColoShapeEntry. Wrapping the literal in std::string makes this compare text
    // instead of pointers.
    EXPECT_EQ(entry->name(), std::string(name == std::string("map") ? "MapEntry" : "ColoShapeEntry"));
    // The exact type matters, not just the width: sint32 would build as well but write 7 as 0E
    // instead of 07.
    EXPECT_EQ(entry->map_key()->type(), FieldDescriptor::TYPE_INT32);
    EXPECT_EQ(entry->map_value()->type(), FieldDescriptor::TYPE_INT32);
  }

  // The lists of ids go out packed.
  const std::pair<const char*, const char*> kPacked[] = {
      {"Proto.CLIENT_LOGIC_EXCHANGE_RED_BLUEPRINT", "uids"},
      {"Proto.CLIENT_LOGIC_RESEARCH", "cost_uid"},
      {"Proto.LOGIC_CLIENT_RESEARCH", "removed_uid"},
  };
  for (const auto& [type, name] : kPacked) {
    const FieldDescriptor* field = pool->FindMessageTypeByName(type)->FindFieldByName(name);
    ASSERT_NE(field, nullptr) << type;
    // Packed ids share one tag and length, as 12 02 07 09 for 7 and 9; unpacked they would be 10
    // 07 10 09. The decoding table accepts both forms, so it would not notice a change here, but
    // the golden bytes would.
    EXPECT_TRUE(field->is_packed()) << type;
    EXPECT_EQ(field->type(), FieldDescriptor::TYPE_INT32) << type;
  }

  // No field of these files has presence beyond the message-typed ones.
  for (const FileLayout& layout : kFormationFiles) {
    const auto* file = pool->FindFileByName(layout.file);
    ASSERT_NE(file, nullptr) << layout.file;
    // Goes over top-level messages. The generated map entries are nested types and are not
    // visited.
    for (int m = 0; m < file->message_type_count(); ++m) {
      for (int i = 0; i < file->message_type(m)->field_count(); ++i) {
        const FieldDescriptor* field = file->message_type(m)->field(i);
        // A plain proto3 scalar cannot tell zero from unset, which is why zeros are missing from
        // the golden bytes. Marking one optional, or moving it into a oneof, would give it
        // presence and have an explicitly set zero written out. Repeated fields have no presence
        // even when they hold messages, and maps count as repeated, hence the second condition.
        EXPECT_EQ(field->has_presence(), field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && !field->is_repeated())
            << field->full_name();
      }
    }
  }
}

}  // namespace
