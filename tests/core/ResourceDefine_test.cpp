/*
 * Checks the lookups that turn indexes, qualities and attributes into resource names, and how each
 * answers when it has no match. Most are pure functions; rank icons need the loaded tables,
 * attribute names the current texts, and the music name the stored language. The last test
 * therefore sets up a boot environment and changes these sources one at a time.
 */
#include "core/ResourceDefine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/core/boot/BootTestEnvironment.h"
#include "tests/support/Harness.h"
#include "tests/support/LocalTexts.h"

namespace {

TEST(ResourceDefineTest, IndexedNamesFallBackOutsideTheirRange) {
  // Numbering starts at 1, so index 0 falls back just as 14 does, one past the last head.
  EXPECT_EQ(ResourceDefine::GetHeadWithIndex(0), "Head_1");
  EXPECT_EQ(ResourceDefine::GetHeadWithIndex(13), "Head_13");
  EXPECT_EQ(ResourceDefine::GetHeadWithIndex(14), "Head_1");
  EXPECT_EQ(ResourceDefine::GetCorpsIcons(10), "Corps_Head_10");
  EXPECT_EQ(ResourceDefine::GetCorpsIcons(11), "Corps_Head_1");
  EXPECT_EQ(ResourceDefine::GetColonizeShipIcon(3), "IC_warship_3");
  EXPECT_EQ(ResourceDefine::GetEquipAtrIcon(6), "IC_Property_6");
  EXPECT_EQ(ResourceDefine::GetRedWords(-5), "[dc3d3d]-5[-]");
  // The braces come back untouched: the text is wrapped, not used as a format.
  EXPECT_EQ(ResourceDefine::GetRedWords("{0}"), "[dc3d3d]{0}[-]");
}

TEST(ResourceDefineTest, QualityEffects) {
  EXPECT_EQ(ResourceDefine::GetNextQualityEffect(3, 6), "Eff_blue-purple_2");
  EXPECT_EQ(ResourceDefine::GetNextQualityEffect(2, 4), "Eff_white-blue_4");
  EXPECT_EQ(ResourceDefine::GetNextQualityEffect(4, 5), "Eff_purple-orange_1");
  // Quality 5 has no next one, so there is no effect to name.
  EXPECT_EQ(ResourceDefine::GetNextQualityEffect(5, 1), "");
  EXPECT_EQ(ResourceDefine::GetEquipQulityCololr(4), "f57a25");
  // A missing colour is nullopt, while missing effects, icons and names are empty strings.
  EXPECT_EQ(ResourceDefine::GetEquipQulityCololr(0), std::nullopt);
  EXPECT_EQ(ResourceDefine::GetShipEquipQualityEffect(1), "");
  EXPECT_EQ(ResourceDefine::GetWearEquipEffect(3), "UI_Eff_Equip_purple");
  EXPECT_EQ(ResourceDefine::GetAmmoAttributeIcon(3), "IC_Skill_static");
  EXPECT_EQ(ResourceDefine::GetAttackAttributeIcon(3), "");
  EXPECT_EQ(ResourceDefine::GetDefendAttributeIcon(0), "");
  EXPECT_EQ(ResourceDefine::GetEquipAtrName(7), "");
}

TEST(ResourceDefineTest, HeadsAreCommaSeparatedIntegers) {
  // Empty text means no list at all, which differs from a list with a bad element.
  EXPECT_EQ(ResourceDefine::GetHeads(""), std::nullopt);
  EXPECT_EQ(ResourceDefine::GetHeads("7"), (std::vector<int32_t>{7}));
  EXPECT_EQ(ResourceDefine::GetHeads("1, -2,+3"), (std::vector<int32_t>{1, -2, 3}));
  // A blank may precede a number but cannot stand alone, and an empty element is refused rather
  // than skipped. 2147483648 is one more than an int32 holds.
  for (std::string_view bad : {"1,,2", "1,", "x", "1.5", "2147483648", " "})
    EXPECT_THROW(ResourceDefine::GetHeads(bad), std::invalid_argument) << bad;
}

TEST(ResourceDefineTablesTest, RankIconsNamesAndTheMusicOfTheLanguage) {
  boot_testing::BootTestEnvironment env;
  EXPECT_EQ(ResourceDefine::GetRankIconWithSid(2), "IC_Rank_1");  // no tables yet
  testing_support::Harness h;
  // Adding the component loads the tables, so sid 2 now finds its row while 99 still falls back.
  h.engine().CreateObject("Boot").AddComponent<SampleFactoryComponent>();
  EXPECT_EQ(ResourceDefine::GetRankIconWithSid(2), "IC_Rank_2");
  EXPECT_EQ(ResourceDefine::GetRankIconWithSid(99), "IC_Rank_1");

  // With no text loaded the key itself comes back; the angle brackets below prove that a name went
  // through the text lookup.
  EXPECT_EQ(ResourceDefine::GetDefendAttributeName(2), "Shipyard_armor");
  testing_support::ScopedTexts texts(testing_support::markedTexts({"Shipyard_energy", "MissileAtack"}));
  EXPECT_EQ(ResourceDefine::GetDefendAttributeName(1), "<Shipyard_energy>");
  EXPECT_EQ(ResourceDefine::GetDefendAttributeName(4), "");
  EXPECT_EQ(ResourceDefine::GetAttackAttributeName(2), "<MissileAtack>");
  EXPECT_EQ(ResourceDefine::GetAttackAttributeName(-1), "");

  EXPECT_EQ(ResourceDefine::GetPath_Sound_audioBGM(), "SE_audioBGM_EN");
  // The language is read on each call, so a changed setting shows at once.
  env.prefs->SetString("USER_LANGUAGE", "CN");
  EXPECT_EQ(ResourceDefine::GetPath_Sound_audioBGM(), "SE_audioBGM");
  env.prefs->SetString("USER_LANGUAGE", "VN");
  EXPECT_EQ(ResourceDefine::GetPath_Sound_audioBGM(), "SE_audioBGM_VN");
}

}  // namespace
