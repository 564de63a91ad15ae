// The server-to-server files' byte examples: each message written as these bytes, and
// the bytes read back as it.
#include <gtest/gtest.h>

#include "tests/support/ProtoMessages.h"

namespace {

// Each row holds a label, the full type name, the message in protobuf text form and its bytes in
// hex. A tag is the field number times 8 plus the wire type: colUid is number 2 and a varint, so
// 10, followed by 05. From number 16 on the tag no longer fits in seven bits: 16 times 8 plus 2 is
// 130, written 82 01. Varints put the low seven bits first, so 300 is AC 02. Doubles are eight
// bytes, lowest first, which puts the F8 3F of 1.5 at the end.
const testing_support::WireGolden kGoldens[] = {
    // Logic-to-map entry and player messages.
    {"colony sync", "Proto.LOGIC_SLG_SYNC_COLONIZESTATION", R"(userName: "abc" colUid: 5 canInOut: true)",
     "0A 03 61 62 63 10 05 38 01"},
    {"negative int32 in ten bytes", "Proto.LOGIC_SLG_SYNC_COLONIZESTATION", "colUid: -1",
     "10 FF FF FF FF FF FF FF FF FF 01"},
    {"fields 16 to 19 take two-byte tags", "Proto.SLG_LOGIC_PLAYER_ENTER_OR_QUIT",
     R"(fing_corps_id: "a" radar_left_time: 1 player {} slgWarType: 1)", "82 01 01 61 88 01 01 92 01 00 98 01 01"},
    {"the init answer's status comes last", "Proto.SLG_LOGIC_PLAYER_INIT", R"(resultInfo {} warId: "w")",
     "0A 01 77 2A 00"},
    {"a present empty status", "Proto.SLG_LOGIC_PLAYER_REGISTER", "resultInfo {}", "0A 00"},
    // Marches, attacks, buildings, marks and radars.
    {"march speed", "Proto.SLG_LOGIC_MARCH", "speed: 1.5", "11 00 00 00 00 00 00 F8 3F"},
    {"march flags", "Proto.SLG_LOGIC_MARCH", "is_star_moving: true is_hole_moving: true", "28 01 68 01"},
    {"attack result: def_props declared fifth, written by number", "Proto.SLG_LOGIC_DEAL_ATTACK_RESULT",
     "props {} def_props {} contribution: 3 defMineral: 2 energy: 1", "22 00 28 03 38 02 42 00 48 01"},
    {"attack result request's two-byte keys", "Proto.LOGIC_SLG_DEAL_ATTACK_RESULT",
     "isFeet: true cost_ammo {} atc_battle_contr: 1 def_battle_contr: 1", "80 01 01 8A 01 00 90 01 01 98 01 01"},
    {"formation battle answer", "Proto.SLG_LOGIC_SYNC_FORMATION_BATTLE", "grid_Attribution_change: true", "30 01"},
    {"both defenders present and empty", "Proto.SLG_LOGIC_GET_DEF_COLONIZE_OR_FORMATION",
     "slgFormation {} slgColonizeStation {}", "22 00 2A 00"},
    {"radar answer's cooldown under 4", "Proto.SLG_LOGIC_RADAR", "cdTime: 7", "20 07"},
    // Reports, minerals, corps, rankings.
    {"matching start", "Proto.CORPS_SLG_INIT_DB_MATCHING", "overTime: 300 seasonNum: 2", "08 AC 02 10 02"},
    {"award answer: a zero is not written", "Proto.CORPS_LOGIC_GET_PLAYER_AWARD",
     "award_coin: 10 total_coin: 0 contribution: 7", "08 0A 18 07"},
    {"collection report win", "Proto.SLG_LOGIC_GET_COLLECTION_REPORT", "win: 0.5", "39 00 00 00 00 00 00 E0 3F"},
    // Solo, ammunition, colonize ships, arms, formation counts.
    {"arms at a cell", "Proto.LOGIC_SLG_USE_ARMS", "x: 3 y: 4", "10 03 18 04"},
    {"formation count starts at 2", "Proto.LOGIC_SLG_ADD_FORMATION_COUNT", R"(war_id: "w")", "12 01 77"},
    // Area of interest.
    {"aoi corps", "Proto.aoiCorps", R"(corpsId: "a" corpsNum: 1)", "0A 01 61 18 01"},
    {"aoi march", "Proto.aoiMarchInfo", "targetGridId: 300 speed: 1.5", "10 AC 02 29 00 00 00 00 00 00 F8 3F"},
    {"lighthouse names keep order and empties", "Proto.AoiLighthouse", R"(playerInfo: "" playerInfo: "b")",
     "0A 00 0A 01 62"},
    {"mark notice present and empty", "Proto.AoiMarkNotice", "noticeBase {}", "0A 00"},
    {"a block of empty aoi info", "Proto.SLG_S_PLAYER_SLG_INFO", "logicInfo {}", "0A 00"},
    // Corps to map.
    {"war over: playerSize declared after isOver, written by number", "Proto.SLG_CORPS_SLG_WAR_OVER",
     "corpSize: 1 corpsInfo {} isOver: true playerSize: 2 corpsReturnRate {}", "18 01 20 02 2A 00 38 01 4A 00"},
    {"a corps' return rate", "Proto.CorpsReturnRate", "returnRate: 0.25", "11 00 00 00 00 00 00 D0 3F"},
    {"a solo war's return rate", "Proto.SLG_CORPS_SOLO_WAR_OVER", "returnRate: 0.25", "21 00 00 00 00 00 00 D0 3F"},
    {"war info flags", "Proto.CORPS_LOGIC_GET_SLG_WAR_INFO", "joiningSolo: true self_applied: true", "40 01 48 01"},
    {"melee groups", "Proto.CORPS_SLG_MELEE_WAR_START", "group1 {} group2 {}", "0A 00 12 00"},
    // Public server.
    {"relation answer: target declared before the flag", "Proto.PUBLIC_LOGIC_ADD_RELATION_SHIP",
     "send_player {} target_player {} is_send_player: true", "2A 00 30 01 3A 00"},
    {"online info map entry", "Proto.UPDATE_PLAYER_ONLINE_INFO", R"(update_filed { key: "k" value: "v" })",
     "12 06 0A 01 6B 12 01 76"},
    // Demo and qualifying records.
    {"zigzag -1", "Proto.S_DEMO", "intInfo2: -1", "30 01"},
    {"zigzag +1", "Proto.S_DEMO", "intInfo2: 1", "30 02"},
    {"plain -1", "Proto.S_DEMO", "intInfo: -1", "10 FF FF FF FF FF FF FF FF FF 01"},
    {"a 64-bit time", "Proto.S_GET_QUALIFYINFO_INFO", "nextOpenTime: 5000000000", "30 80 E4 97 D0 12"},
};

// Fields are written by number, whatever order the text or the schema uses. The relation answer's
// text has target_player before the flag, yet the bytes run 2A, 30, 3A for numbers 5, 6 and 7.
// This suite shares its name with the one in SchemaRegistry_test.cpp, so a test filter on
// SchemaRegistry matches both, and test names must differ between the two files.
TEST(SchemaRegistry, EveryByteExampleWritesAndReadsBack) {
  // Defaults are where the two directions are easiest to get wrong. A plain field at zero is left
  // out: total_coin at 0 leaves only 08 0A 18 07. A present but empty record stays, as a tag and a
  // zero length. List elements stay even when empty, so the names "" and "b" give 0A 00 0A 01 62.
  // A negative int32 is widened to 64 bits and takes ten bytes, while the zigzag type of intInfo2
  // maps -1 to 1 and 1 to 2, one byte each.
  for (const auto& golden : kGoldens) testing_support::expectWireGolden(golden);
}

// Bytes of one message read as another, or with fields the reader lacks: what is
// undeclared, or arrives with another wire type, is skipped and never written back.
const testing_support::Decoding kCrossReads[] = {
    {"a register read as an init drops the war id", "Proto.LOGIC_SLG_PLAYER_INIT", "2A 01 77 30 09 40 04",
     "portrait: 9 centerLv: 4"},
    {"an update read as a register puts the centre level on the portrait", "Proto.LOGIC_SLG_PLAYER_REGISTER",
     "30 05 38 02", "portrait: 5 militaryRankSid: 2"},
    {"field 8 of the colony sync", "Proto.LOGIC_SLG_SYNC_COLONIZESTATION", "40 01 10 05", "colUid: 5"},
    {"the radar gap of the radar use", "Proto.LOGIC_SLG_USE_RADAR", "12 01 78 20 03", "targetX: 3"},
    {"fields 2 and 3 of the radar answer", "Proto.SLG_LOGIC_RADAR", "10 01 18 02 20 07", "cdTime: 7"},
    {"fields 3 and 5 of the formation battle answer", "Proto.SLG_LOGIC_SYNC_FORMATION_BATTLE", "18 01 28 02 30 01",
     "grid_Attribution_change: true"},
    {"a field 1 of the formation count", "Proto.LOGIC_SLG_GET_FORMATION_COUNT_STATE", "08 01 12 01 77",
     R"(war_id: "w")"},
    {"a put-on read as a put-down", "Proto.LOGIC_SLG_PUT_DOWN_COLONIZE_SHIP", "0A 01 77 12 01 75",
     R"(war_id: "w" user_name: "u")"},
    {"a mark read as a radar", "Proto.LOGIC_SLG_RADAR", "08 03 2A 01 75", R"(x: 3 userName: "u")"},
    {"a later text replaces an earlier", "Proto.LOGIC_SLG_SYNC_COLONIZESTATION", "0A 01 61 0A 01 62",
     R"(userName: "b")"},
    {"field 9 of the aoi march", "Proto.aoiMarchInfo", "48 05 10 02", "targetGridId: 2"},
    {"unknown bytes into the aoi march give its defaults", "Proto.aoiMarchInfo", "7A 02 01 02 F8 01 09", ""},
    {"field 6 of the war over", "Proto.SLG_CORPS_SLG_WAR_OVER", "30 09 38 01", "isOver: true"},
    {"field 2 of the war info answer", "Proto.CORPS_LOGIC_GET_SLG_INFO", "12 00 48 04", "participants_count: 4"},
    {"melee groups interleaved", "Proto.CORPS_SLG_MELEE_WAR_START", "0A 00 12 00 0A 00",
     "group1 {} group1 {} group2 {}"},
    {"an int32 type into a text type", "Proto.LOGIC_PUBLIC_ADD_RELATION_SHIP", "0A 01 61 18 01",
     R"(send_user_name: "a")"},
    {"the chat request read as its answer", "Proto.PUBLIC_LOGIC_SEND_MSG_TO_FRIEND", "08 05 12 01 61 22 01 68",
     R"(send_user_name: "a" chat_msg: "h")"},
    {"a repeated key keeps the later value", "Proto.UPDATE_PLAYER_ONLINE_INFO",
     "12 06 0A 01 6B 12 01 76 12 06 0A 01 6B 12 01 77", R"(update_filed { key: "k" value: "w" })"},
    {"any input into the enum holder", "Proto.MessageEnum", "08 01", ""},
};

// Each row holds a label, the reading type, the input bytes and the text of the message expected
// from them. Only numbers and wire types travel, never names, so 30 05 lands in whichever field
// the reader declares as number 6. An undeclared field can be stepped over because its wire type
// tells its length: 7A 02 01 02 is number 15 with two bytes of content, F8 01 09 is number 31 with
// a varint, and the message stays at its defaults.
TEST(SchemaRegistry, SkippedFieldsAreNeitherKeptNorWrittenBack) {
  // When a number comes twice, the kind of field decides. A single text keeps the last one, so 0A
  // 01 61 0A 01 62 reads as b. A list keeps them all, even with another field in between, as the
  // melee groups show. A map keeps one entry for each key, so k ends with the second value, w.
  for (const auto& read : kCrossReads) testing_support::expectDecodes(read);
}

}  // namespace
