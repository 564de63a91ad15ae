// Wire layout of the strategic map's object records: the bytes they are written
// as and read from, how odd bodies decode, and the file's messages and fields.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include <string>
#include <vector>

#include "proto/SlgObjProto.pb.h"
#include "proto/Write.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ProtoMessages.h"

namespace {

using google::protobuf::FieldDescriptor;
using testing_support::bytesFromHex;
using testing_support::Decoding;
using testing_support::FileLayout;
using testing_support::hexOf;
using testing_support::WireGolden;

// Each row gives a row name, the full message name, its content as text and the bytes in hex. A
// tag is the field number times 8 plus the wire type: end_y is number 4 as a varint, so 4 * 8 + 0
// = 0x20, and playerId is number 12 with a length, so 12 * 8 + 2 = 0x62. From number 16 on, the
// tag no longer fits seven bits and takes two bytes: 16 * 8 + 0 = 128 is written 80 01. Bytes
// follow field numbers whatever order the text uses, and zero scalars leave no bytes.
const WireGolden kObjectGoldens[] = {
    // A march writes end_y (4) before total_time (5) though it declares it after start_time.
    {"march in number order", "Proto.SlgMarch", "end_y: 1 total_time: 2 playerId: 'p'", "20 01 28 02 62 01 70"},
    {"march ids one field each", "Proto.SlgMarch", "playerId: 'a' playerId: 'b'", "62 01 61 62 01 62"},
    {"march speed is a double", "Proto.SlgMarch", "speed: 1", "49 00 00 00 00 00 00 F0 3F"},
    {"cell with two garrisons under 42", "Proto.SlgGrid", "x: 1 slgGarrison { march_count: 2 } slgGarrison {}",
     "10 01 42 02 10 02 42 00"},
    {"cell in column 0 with no holder", "Proto.SlgGrid", "y: 4", "18 04"},
    {"mark role name is a varint", "Proto.SlgMark", "role_name: 5 mark_type: 3", "10 05 18 03"},
    {"summary occupancy is a double", "Proto.SlgMainInfo", "occupancy: 0.5 kill_socre: 2",
     "09 00 00 00 00 00 00 E0 3F 18 02"},
    {"radar cells under 2A", "Proto.SlgRadar", "x: 1 grid { x: 2 } grid {}", "08 01 2A 02 10 02 2A 00"},
    {"signed names as map entries under 82 01", "Proto.SlgCorps", "Score: 1 signed_name { key: 'k' value: 'v' }",
     "30 01 82 01 06 0A 01 6B 12 01 76"},
    // Report tags of two bytes; the lists 11 to 15 under one byte each.
    {"defender row under 80 01", "Proto.SlgBattleReport", "def_sid: 1", "80 01 01"},
    {"report lists 11 to 15", "Proto.SlgBattleReport",
     "atk_ship_loss {} def_ship_loss {} atk_ammo_use {} def_fort_loss {} get_award {}", "5A 00 62 00 6A 00 72 00 7A 00"},
    {"guard losses 22 and 34, turrets 33", "Proto.SlgBattleReport",
     "atk_fort_loss { sid: 1 } atk_star_loss {} def_star_loss {}", "B2 01 00 8A 02 02 10 01 92 02 00"},
    {"report uid 23 after def_star_loss 22, def_uid first", "Proto.SlgBattleReport",
     "uid: 'a' def_uid: 1 def_star_loss {} def_user_name: 'u'", "08 01 B2 01 00 BA 01 01 61 B2 02 01 75"},
    {"replay id as a varint under E0 01", "Proto.SlgBattleReport", "long_uid: 300", "E0 01 AC 02"},
    {"losses interleave as given", "Proto.SlgBattleReport",
     "is_win: true atk_ship_loss { sid: 2 count: 1 } atk_ship_loss { sid: 3 }", "18 01 5A 04 10 02 18 01 5A 02 10 03"},
    {"empty replay record writes nothing", "Proto.SlgFightReplay", "", ""},
    {"collection speed is a double", "Proto.SlgMarchCollectionInfo", "uid: 1 collection_speed: 2",
     "08 01 21 00 00 00 00 00 00 00 40"},
    // Hit points: floats under 0D 15 1D 25.
    {"ship in a formation cell", "Proto.ShipBlood", "x: 1 y: 2 z: 3 blood: 1",
     "0D 00 00 80 3F 15 00 00 00 40 1D 00 00 40 40 25 00 00 80 3F"},
    {"ship in cell (0, 0, 0) writes blood alone", "Proto.ShipBlood", "x: 0 y: 0 z: 0 blood: 5", "25 00 00 A0 40"},
    {"a station ship with 0 hit points writes no blood", "Proto.ShipBlood", "blood: 0 uid: 3", "28 03"},
    {"formation 0 writes its ships alone", "Proto.formationBlood", "formation: 0 ship { blood: 1 }",
     "12 05 25 00 00 80 3F"},
    {"station lists under 0A 12 1A", "Proto.colonizeStationBlood",
     "ship { uid: 1 } fort { index: 2 blood: 1 } guard { uid: 3 }", "0A 02 28 01 12 07 08 02 15 00 00 80 3F 1A 02 08 03"},
    {"a negative score change in ten bytes", "Proto.WarEndSettleInfo", "change_score: -1",
     "08 FF FF FF FF FF FF FF FF FF 01"},
    {"settlement lists under 3A 42 4A", "Proto.WarEndSettleInfo", "ourlist {} enemylist {} award_list {}",
     "3A 00 42 00 4A 00"},
    {"solo history entry in number order", "Proto.ClientSoloEndInfo", "own_grid: 1 kill_num: 2 score: 3",
     "20 01 28 03 58 02"},
    {"participant in number order", "Proto.soloWarPersonalInfo", "corps_id: 'a' corps_name: 'b' icon_color: 1",
     "0A 01 61 10 01 4A 01 62"},
    {"corps result 7 before 12", "Proto.CorpsEndInfo", "corps_id: 'c' props {}", "0A 01 63 72 00"},
    {"camp line awards under 42", "Proto.CampPlayerAwardInfo", "awardProps {} isWIN: true", "42 00 50 01"},
};

// The table carries all the cases, so a new record or an odd field is covered by adding a row
// rather than another test.
TEST(SlgObjSchema, RecordsWriteTheGivenBytesAndReadThemBack) {
  for (const WireGolden& g : kObjectGoldens) testing_support::expectWireGolden(g);
}

// Minus zero compares equal to zero but has its sign bit set. A writer that tested the bits
// instead of the value would put 0D 00 00 00 80 for x and 25 00 00 00 80 for blood, so this pins
// the test by value.
TEST(SlgObjSchema, NegativeZeroHitPointsAreNotWritten) {
  Proto::ShipBlood ship;
  ship.set_x(-0.0f);
  ship.set_blood(-0.0f);
  ship.set_uid(2);
  // Only uid is left: number 5 as a varint gives the tag 28, followed by its value 02.
  EXPECT_EQ(hexOf(Proto::serialize(ship)), "28 02");
  Proto::fortBlood fort;
  fort.set_blood(-0.0f);
  // With its one set field counted as zero, the whole record shrinks to no bytes, the same as a
  // record nobody filled.
  EXPECT_EQ(Proto::serialize(fort), "");
}

// These bodies are ones the writer would not produce, so they are checked in the reading
// direction, each against the content expected as text. A field is taken only if both its number
// and its wire type match the schema; otherwise it is stepped over by the length its wire type
// implies. F8 07 is 1016, which is number 127 as a varint, so one more varint is skipped and x is
// read next. In 12 01 61 the number 2 is known, but a varint is due there, so the length 1 and its
// one byte are passed over.
const Decoding kObjectDecodings[] = {
    {"unknown number skipped", "Proto.SlgGrid", "F8 07 01 10 02", "x: 2"},
    {"text under the varint number 2 skipped", "Proto.SlgMark", "12 01 61 18 03", "mark_type: 3"},
    {"float field sent as a varint skipped", "Proto.ShipBlood", "20 05 28 01", "uid: 1"},
    {"map key twice keeps the last value", "Proto.SlgCorps", "82 01 06 0A 01 6B 12 01 31 82 01 06 0A 01 6B 12 01 32",
     "signed_name { key: 'k' value: '2' }"},
    {"march in declared order", "Proto.SlgMarch", "28 02 30 03 20 01", "end_y: 1 total_time: 2 start_time: 3"},
    {"report fields shuffled", "Proto.SlgBattleReport", "B2 02 01 75 BA 01 01 61 08 01",
     "uid: 'a' def_uid: 1 def_user_name: 'u'"},
    {"an empty march is present", "Proto.SlgFormation", "4A 00", "march {}"},
    {"fields in an empty replay record dropped", "Proto.SlgFightReplay", "08 01 12 01 61", ""},
    {"unknown field inside a garrison", "Proto.SlgGrid", "42 04 10 02 18 09", "slgGarrison { march_count: 2 }"},
};

// The table covers bodies that parse. Presence and failed parses need their own checks below,
// because text alone does not show whether a call failed.
TEST(SlgObjSchema, BodiesDecodeByTheProtocolRules) {
  for (const Decoding& d : kObjectDecodings) testing_support::expectDecodes(d);

  // Absent and empty sub-messages are told apart.
  Proto::SlgFormation standing, marching;
  // 30 04 is number 6 with the value 4, and 4A 00 is number 9 with a length of 0. The two bodies
  // differ just in that empty march.
  ASSERT_TRUE(testing_support::parseBytes(standing, bytesFromHex("30 04")));
  ASSERT_TRUE(testing_support::parseBytes(marching, bytesFromHex("30 04 4A 00")));
  // Code that asks whether a formation is on the move has to use has_march: reading march() on the
  // standing one yields a default record that looks just like the empty one.
  EXPECT_FALSE(standing.has_march());
  EXPECT_TRUE(marching.has_march());
  // Presence survives a rewrite: the empty march is written again as tag and zero length, unlike a
  // scalar at zero, which is dropped.
  EXPECT_EQ(hexOf(Proto::serialize(marching)), "30 04 4A 00");

  // A size outside 0 .. the bytes left fails, with nothing kept.
  for (const char* hex : {"10 01 42 05 10 02", "10 01 42 FF FF FF FF 0F", "82 01 07 0A 01 6B 12 01 76"}) {
    // Puts the failing body into the failure message, since the checks in the loop share the same
    // lines for three bodies.
    SCOPED_TRACE(hex);
    // Each body is given to both types, so a bad length must be refused whether or not the type
    // knows the field. In the first, 42 05 claims five bytes with two left. In the second, FF FF
    // FF FF 0F is 4294967295, which is -1 as a signed 32-bit size. In the third, 82 01 07 claims
    // seven bytes with six left.
    Proto::SlgCorps corps;
    Proto::SlgGrid grid;
    EXPECT_FALSE(testing_support::parseBytes(grid, bytesFromHex(hex)));
    EXPECT_FALSE(testing_support::parseBytes(corps, bytesFromHex(hex)));
    // In the first two bodies, 10 01 is a complete field ahead of the broken length, so a parser
    // that kept what it had read would leave x set in the cell. Sizes are unsigned, so a sum of 0
    // means both messages are empty.
    EXPECT_EQ(grid.ByteSizeLong() + corps.ByteSizeLong(), 0u);
  }
}

// The list is compared with the schema's own declaration order, so a message that is added, moved
// or renamed there has to change here too.
TEST(SlgObjSchema, TheFileDeclaresItsRecordsInOrder) {
  testing_support::expectFileLayout(FileLayout{
      "proto/SlgObjProto.proto",
      {"proto/Object.proto"},
      {"SlgGrid", "SlgGarrison", "SlgMark", "SampleSlgGrid", "SlgPlayer", "SlgCorps", "SlgFormation",
       "SlgColonizeStation", "SlgMarch", "SampleSlgMarch", "Award", "SlgShipDestory", "LossShip", "UseAmmo",
       "LossFort", "LossStar", "SlgBattleReport", "SlgCollectReport", "SlgFightReplay", "SlgMainInfo", "SlgRadar",
       "CorpsEndInfo", "PlayerEndInfo", "ClientSoloEndInfo", "PersonalWarEndInfo", "SlgCorpsData",
       "SlgPlayerRankInfo", "SlgWarCorpsOutResult", "SlgWarNotBeginningResult", "SlgWarSettlementResult",
       "SlgMarchCollectionInfo", "CorpsOwnGrid", "OutCorps", "ShipBlood", "formationBlood", "fortBlood",
       "guardBlood", "colonizeStationBlood", "soloWarPersonalInfo", "SoloPlayerInfo", "TakeOnAmmo", "SkillInfo",
       "CdInfo", "RetreatFleet", "WarEndAward", "WarEndPlayerInfo", "WarEndSettleInfo", "CampPlayerAwardInfo"}});

  // 48 records and the generated entry of signed_name: 49 descriptors.
  const auto* file = Proto::SlgCorps::descriptor()->file();
  // message_type_count covers top-level messages only. The entry type behind a map field is nested
  // in its owner, so nested types are added for each message.
  int descriptors = 0;
  for (int i = 0; i < file->message_type_count(); ++i) descriptors += 1 + file->message_type(i)->nested_type_count();
  EXPECT_EQ(descriptors, 49);
  // The schema compiler builds this name from the field: signed_name becomes SignedName plus
  // Entry. The null check stops the test before entry is dereferenced.
  const auto* entry = Proto::SlgCorps::descriptor()->FindNestedTypeByName("SignedNameEntry");
  ASSERT_NE(entry, nullptr);
  // The option marks a nested type as generated for a map, and is_map checks the same link from
  // the field's side. On the wire the map is still a repeated message with key as number 1 and
  // value as number 2.
  EXPECT_TRUE(entry->options().map_entry());
  EXPECT_TRUE(Proto::SlgCorps::descriptor()->FindFieldByName("signed_name")->is_map());
}

// Records whose fields are declared out of number order keep that order.
TEST(SlgObjSchema, FieldsKeepTheirDeclaredOrder) {
  // field(i) counts by place in the declaration, not by number: for SlgMarch, field(3) is number 5
  // and field(5) is number 4. Code that walks fields by index therefore sees another order than
  // the bytes have. SlgBattleReport shows it best: number 23 is declared first, yet the golden row
  // above writes it after 22.
  const std::vector<std::pair<const google::protobuf::Descriptor*, std::vector<int>>> orders = {
      {Proto::SlgMarch::descriptor(), {1, 2, 3, 5, 6, 4, 7, 8, 9, 10, 11, 12, 13}},
      {Proto::SlgBattleReport::descriptor(), {23, 1, 2, 3, 5, 4, 17, 18, 6, 7, 8, 9, 10, 11, 33, 34, 13, 12, 14,
                                              22, 15, 16, 19, 20, 21, 24, 25, 26, 27, 28, 29, 30, 31, 32, 35, 36,
                                              37, 38}},
      {Proto::CorpsEndInfo::descriptor(), {1, 2, 3, 4, 5, 6, 12, 13, 14, 7, 8, 9, 10, 11}},
      {Proto::PlayerEndInfo::descriptor(), {1, 2, 3, 4, 5, 13, 6, 7, 8, 9, 10, 11, 12, 14, 15}},
      {Proto::PersonalWarEndInfo::descriptor(), {1, 2, 3, 4, 5, 10, 6, 7, 8, 9, 11, 12}},
      {Proto::ClientSoloEndInfo::descriptor(), {1, 2, 3, 4, 11, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15}},
      {Proto::soloWarPersonalInfo::descriptor(), {1, 9, 13, 2, 3, 4, 5, 12, 8, 6, 7, 10, 11, 14, 15}},
  };
  for (const auto& [message, numbers] : orders) {
    SCOPED_TRACE(message->name());
    std::vector<int> declared;
    for (int i = 0; i < message->field_count(); ++i) declared.push_back(message->field(i)->number());
    // Comparing whole lists also catches a field that was added or removed, not just one that
    // moved.
    EXPECT_EQ(declared, numbers);
  }
}

// The wire carries numbers only, so a corrected spelling would leave the bytes alone but break
// lookups by name and the text rows above, such as the one with kill_socre.
TEST(SlgObjSchema, NamesAndTypesStandLetterForLetter) {
  // Each row holds message, field, number, type and a flag that is true for playerId alone, the
  // field the march rows above give twice. The types matter as much as the names: an INT32 turned
  // into a DOUBLE changes the wire type, and older bytes for that field would then be skipped.
  const testing_support::FieldShape kShapes[] = {
      {"Proto.SlgMainInfo", "kill_socre", 3, FieldDescriptor::TYPE_INT32, false},
      {"Proto.SlgMainInfo", "occupancy", 1, FieldDescriptor::TYPE_DOUBLE, false},
      {"Proto.SlgCorps", "Score", 6, FieldDescriptor::TYPE_INT32, false},
      {"Proto.SlgColonizeStation", "isDestory", 10, FieldDescriptor::TYPE_BOOL, false},
      {"Proto.SlgMark", "role_name", 2, FieldDescriptor::TYPE_INT32, false},
      {"Proto.SlgMarch", "playerId", 12, FieldDescriptor::TYPE_STRING, true},
      {"Proto.SlgMarch", "speed", 9, FieldDescriptor::TYPE_DOUBLE, false},
      {"Proto.SlgBattleReport", "long_uid", 28, FieldDescriptor::TYPE_INT64, false},
      {"Proto.SlgMarchCollectionInfo", "collection_speed", 4, FieldDescriptor::TYPE_DOUBLE, false},
      {"Proto.CorpsOwnGrid", "rate", 2, FieldDescriptor::TYPE_DOUBLE, false},
      {"Proto.ShipBlood", "blood", 4, FieldDescriptor::TYPE_FLOAT, false},
      {"Proto.CampPlayerAwardInfo", "isWIN", 10, FieldDescriptor::TYPE_BOOL, false},
      {"Proto.SlgShipDestory", "count", 2, FieldDescriptor::TYPE_INT32, false},
      {"Proto.WarEndSettleInfo", "startTime", 3, FieldDescriptor::TYPE_INT32, false},
  };
  for (const auto& shape : kShapes) testing_support::expectFieldShape(shape);
}

}  // namespace
