/*
 * Pins the text form of a shared defence layout in both directions and the request that sends it.
 * The first tests work on the message alone: exact output, escaping with a round trip, and refusal
 * of malformed records. They pass the reader their own row checks, so they need no tables. The
 * fixture at the end uses the whole rig, places units in the scene, and compares the request body
 * with one written by hand.
 */
#include "fleet/defend/ShareColoMsg.h"

#include <gtest/gtest.h>

#include "tests/fleet/defend/DefendRig.h"

namespace {

using fleet_tests::DefendRig;

// Each check accepts the few ids the tests use, so an id such as 600 or 999 counts as unknown.
ShareColoMsg::RowCheck knownRows() {
  ShareColoMsg::RowCheck rows;
  rows.colonize = [](std::int16_t sid) { return sid == 601; };
  rows.ship = [](std::int16_t sid) { return sid == 101 || sid == 201; };
  rows.guard = [](std::int16_t sid) { return sid == 701; };
  rows.refine = [](std::int16_t sid) { return sid == 1101; };
  rows.turret = [](std::int16_t sid) { return sid == 801; };
  return rows;
}

TEST(ShareColoMsgTest, WritesKeysInOrderCompactWithEmptyArrays) {
  ShareColoMsg m;
  m.shipState = 1;
  m.skinSid = 5;
  m.coloSid = 601;
  m.playerName = "Vega \"V\" \\";
  m.corpsName = "Nova";
  m.rank = 3;
  m.shipUnits.push_back({.x = 1.5f, .y = 0.0f, .z = -2.0f, .uid = 5, .sid = 101, .shipLevel = 40, .modelLevel = 2});
  // Key order is part of the comparison. Whole floats keep a decimal, so -2 is written as -2.0,
  // and lists without units are written as [] instead of being left out.
  EXPECT_EQ(m.ToJson(),
            R"({"shipState":1,"skinSid":5,"coloSid":601,"playerName":"Vega \"V\" \\","corpsName":"Nova","rank":3,)"
            R"("shipUnits":[{"x":1.5,"y":0.0,"z":-2.0,"uid":5,"sid":101,"shipLevel":40,"modelLevel":2}],)"
            R"("guardUnits":[],"buildUnits":[],"turretUnits":[]})");
}

TEST(ShareColoMsgTest, BracketsInTextsAreEscapedAndReadBack) {
  ShareColoMsg m;
  m.coloSid = 601;
  m.playerName = "<b>[x]</b>";
  m.corpsName = "\\[";
  m.turretUnits.push_back({.uid = 9, .index = 1, .sid = 801});
  const std::string json = m.ToJson();
  EXPECT_NE(json.find(R"("playerName":"\u003Cb\u003E\u005Bx\u005D\u003C/b\u003E")"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("corpsName":"\\\u005B")"), std::string::npos) << json;
  // The structural brackets stay.
  EXPECT_NE(json.find(R"("turretUnits":[{"uid":9,"index":1,"sid":801}])"), std::string::npos) << json;

  std::string error;
  auto back = ShareColoMsg::Read(json, knownRows(), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->playerName, m.playerName);
  EXPECT_EQ(back->corpsName, m.corpsName);
  // An older record with the brackets unescaped still reads.
  auto old = ShareColoMsg::Read(R"({"coloSid":601,"playerName":"[a]<b>","shipUnits":[]})", knownRows(), &error);
  ASSERT_TRUE(old) << error;
  EXPECT_EQ(old->playerName, "[a]<b>");
}

TEST(ShareColoMsgTest, RefusesHostileRecords) {
  std::string many = R"({"coloSid":601,"shipUnits":[)";
  // The entries use the known sid 101, so their number alone causes the refusal. The comma goes
  // before each entry but the first.
  for (int i = 0; i < 65; ++i) many += std::string(i ? "," : "") + R"({"sid":101})";
  many += "]}";
  struct Case {
    const char* name;
    std::string text;
  };
  // Range checks must come before narrowing: cut to int8, slot 300 would turn into 44, and cut to
  // int16, sid 70000 would turn into 4464. Slots -1 and 32 lie one step outside 0 to 31. 1e39 is a
  // valid double but above the largest float, about 3.4e38.
  const Case cases[] = {
      {"not JSON", "{\"coloSid\":"},
      {"not an object", "[1,2]"},
      {"unknown colonize ship", R"({"coloSid":600})"},
      {"unknown ship", R"({"coloSid":601,"shipUnits":[{"sid":999}]})"},
      {"unknown guard", R"({"coloSid":601,"guardUnits":[{"sid":1}]})"},
      {"unknown refinery", R"({"coloSid":601,"buildUnits":[{"sid":1}]})"},
      {"unknown turret", R"({"coloSid":601,"turretUnits":[{"sid":1}]})"},
      {"position too far", R"({"coloSid":601,"shipUnits":[{"sid":101,"x":1e6}]})"},
      {"position not a number", R"({"coloSid":601,"shipUnits":[{"sid":101,"x":"a"}]})"},
      {"float overflow", R"({"coloSid":601,"shipUnits":[{"sid":101,"y":1e39}]})"},
      {"turret slot negative", R"({"coloSid":601,"turretUnits":[{"sid":801,"index":-1}]})"},
      {"turret slot too high", R"({"coloSid":601,"turretUnits":[{"sid":801,"index":32}]})"},
      {"slot past int8", R"({"coloSid":601,"turretUnits":[{"sid":801,"index":300}]})"},
      {"list not an array", R"({"coloSid":601,"guardUnits":{}})"},
      {"65 ships", many},
      {"shape 7", R"({"coloSid":601,"shipState":7})"},
      {"sid past int16", R"({"coloSid":70000})"},
      {"too long", std::string(ShareColoMsg::kMaxTextBytes + 1, ' ')},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a message from the case before cannot satisfy the check
    // below.
    std::string error;
    EXPECT_FALSE(ShareColoMsg::Read(c.text, knownRows(), &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  // The reader must not be too strict either: an unknown key is skipped and a position of -1000
  // still passes. The error pointer may be left out.
  EXPECT_TRUE(ShareColoMsg::Read(R"({"coloSid":601,"unknownKey":1,"shipUnits":[{"sid":101,"x":-1000}]})", knownRows()));
}

class ShareLayoutTest : public ::testing::Test {
 protected:
  DefendRig rig;
};

TEST_F(ShareLayoutTest, ShareRequestCarriesTheSceneLayout) {
  Player::player->HonorSid(4);
  auto& ship = rig.placeShip(101, 5, {1, 0, 2});
  // The level is set on the record after placing and has to appear as shipLevel 40.
  std::static_pointer_cast<Ship>(ship.record)->equipLevel = 40;
  rig.placeGuard(701, 77, {0, 0, -3});
  rig.placeRefine(1101, {2, 0, 0});
  DefendManager::SendShareCol(1, 9, 2, rig.units());
  const std::string json =
      R"j({"shipState":1,"skinSid":9,"coloSid":690,"playerName":"Vega","corpsName":"L(No_Corps)","rank":4,)j"
      R"("shipUnits":[{"x":1.0,"y":0.0,"z":2.0,"uid":5,"sid":101,"shipLevel":40,"modelLevel":1}],)"
      R"("guardUnits":[{"x":0.0,"y":0.0,"z":-3.0,"sid":701,"uid":77}],)"
      R"("buildUnits":[{"x":2.0,"y":0.0,"z":0.0,"sid":1101}],"turretUnits":[]})";
  // The body is the JSON text, a byte and an int, compared byte for byte, so order and widths
  // matter as well as values.
  Corvane::Net::ByteBuffer want;
  want.writeUTF(json);
  want.writeByte_(2);
  want.writeInt(2);
  const auto& bytes = want.byteArry();
  const auto* sent = rig.requests.last(3044, 2);
  ASSERT_NE(sent, nullptr);
  EXPECT_TRUE(sent->watched);
  EXPECT_EQ(sent->body, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));

  // With no corps name hook set, the request above fell back to the No_Corps text; once set, the
  // hook's result is used.
  DefendManager::notices.corpsName = [] { return std::string("Nova"); };
  EXPECT_EQ(DefendManager::BuildShareColoMsg(0, 0, rig.units()).corpsName, "Nova");
}

}  // namespace
