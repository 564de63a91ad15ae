/*
 * Writes a ShareMsg to JSON with ToJson, reads it back with Read, and then feeds Read texts it
 * must refuse. The ship-type check passed to Read decides which entries of the list survive, while
 * a malformed text yields no message at all and fills the error string. The accepted cases beside
 * the refused ones fix the limits from both sides.
 */
#include <gtest/gtest.h>

#include <string>

#include "fleet/formation/FormatManager.h"

namespace {

bool knownShipType(std::int32_t type) { return type >= 1 && type <= 12; }

TEST(ShareMsgReadTest, WhatIsWrittenReadsBackAndUnknownShipsAreLeftOut) {
  ShareMsg sent{.corpsName = "<Red>[1] \"x\"", .deployType = 2, .playerLevel = 30};
  // The second entry has type 99, outside the 1 to 12 that the check accepts, so one of the two
  // entries must vanish without the whole read failing.
  sent.buildingShipType = {{.trackType = 52, .shipType = 1, .blueprintWeaponEffectSid = 30031, .blueprintLevel = 3,
                            .shipStage = 2},
                           {.trackType = 53, .shipType = 99}};
  std::string error;
  auto back = ShareMsg::Read(sent.ToJson(), knownShipType, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->corpsName, sent.corpsName);
  EXPECT_EQ(back->deployType, 2);
  EXPECT_EQ(back->playerLevel, 30);
  ASSERT_EQ(back->buildingShipType.size(), 1u) << "ship type 99 is no known row";
  EXPECT_EQ(back->buildingShipType[0].blueprintWeaponEffectSid, 30031);
  EXPECT_EQ(back->buildingShipType[0].shipStage, 2);
  EXPECT_EQ(ShareMsg::Read(sent.ToJson(), {})->buildingShipType.size(), 2u) << "no check keeps every entry";

  // The server posts the payload with "[" and "]" as "<" and ">"; putting them back
  // gives the written text again, since texts carry their brackets escaped.
  std::string posted = sent.ToJson();
  for (char& c : posted) c = c == '[' ? '<' : c == ']' ? '>' : c;
  std::string restored = posted;
  // The name holds both kinds of bracket. A bare "<" in it would come back as "[", so the equality
  // below holds only if ToJson escapes angle brackets as well as square ones.
  for (char& c : restored) c = c == '<' ? '[' : c == '>' ? ']' : c;
  EXPECT_EQ(posted.find_first_of("[]"), std::string::npos);
  EXPECT_EQ(restored, sent.ToJson());

  EXPECT_EQ(ShareMsg{}.ToJson(), R"({"corpsName":"","deployType":0,"buildingShipType":[],"playerLevel":0})");
  auto sparse = ShareMsg::Read(R"({"playerLevel":5,"extra":{"a":[1]}})", knownShipType);
  ASSERT_TRUE(sparse) << "missing members keep their defaults, unknown ones are skipped";
  EXPECT_EQ(sparse->playerLevel, 5);
  EXPECT_TRUE(sparse->buildingShipType.empty());
}

TEST(ShareMsgReadTest, MalformedPayloadsAreRefusedWithAReason) {
  std::string seven = R"({"buildingShipType":[)";
  // Type 1 passes the check, so dropping unknown ships cannot shrink this list before its length
  // is judged.
  for (int i = 0; i < 7; ++i) seven += std::string(i ? "," : "") + R"({"shipType":1})";
  seven += "]}";
  // The outer object counts as the first level, so eight arrays inside it make nine.
  std::string deep = R"({"extra":)" + std::string(8, '[') + std::string(8, ']') + "}";
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"not JSON", R"({"deployType":)"},
      {"not an object", "[1,2]"},
      {"a bare text", R"("fleet")"},
      {"seven ships", seven},
      {"ships not a list", R"({"buildingShipType":{"shipType":1}})"},
      {"level a text", R"({"playerLevel":"30"})"},
      {"level past int32", R"({"playerLevel":3000000000})"},
      {"ship type a fraction", R"({"buildingShipType":[{"shipType":1.5}]})"},
      {"nested nine deep", deep},
      {"too long", R"({"corpsName":")" + std::string(16 * 1024, 'a') + R"("})"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ShareMsg::Read(c.text, knownShipType, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  // One array fewer than the refused text: the object plus seven arrays gives eight levels.
  std::string eight = R"({"extra":)" + std::string(7, '[') + std::string(7, ']') + "}";
  EXPECT_TRUE(ShareMsg::Read(eight, knownShipType)) << "eight levels are allowed";
}

}  // namespace
