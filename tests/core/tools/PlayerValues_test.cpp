/*
 * Stores values under keys that start with the user id, here 10023, so the same name gives
 * different users different keys. Absent keys read as 0, 0.0 or an empty string, and deleting one
 * key leaves the others.
 */
#include "core/tools/PlayerValues.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/boot/ProcessServices.h"
#include "platform/sys/MemoryPrefs.h"

namespace {

TEST(PlayerValuesTest, KeysAreTheUserIdFollowedByTheName) {
  // Kept by the test as well, so the raw keys can be checked beside the prefixed calls.
  auto prefs = std::make_shared<plat::MemoryPrefs>();
  ProcessServices services;
  services.prefs = prefs;
  services.userId = [] { return std::string("10023"); };
  setProcessServices(std::move(services));

  EXPECT_EQ(PlayerValues::Key("Level"), "10023Level");
  EXPECT_FALSE(PlayerValues::JudgeHas("Level"));
  EXPECT_EQ(PlayerValues::GetInt("Level"), 0);
  EXPECT_EQ(PlayerValues::GetFloat("Zoom"), 0.0f);
  EXPECT_EQ(PlayerValues::GetString("Draft"), "");
  PlayerValues::SetInt("Level", 7);
  PlayerValues::SetFloat("Zoom", 1.5f);
  PlayerValues::SetString("Draft", "hello");
  EXPECT_EQ(prefs->GetInt("10023Level"), 7);
  EXPECT_EQ(PlayerValues::GetFloat("Zoom"), 1.5f);
  EXPECT_EQ(PlayerValues::GetString("Draft"), "hello");
  EXPECT_TRUE(PlayerValues::JudgeHas("Level"));
  PlayerValues::Delete("Level");
  EXPECT_FALSE(prefs->HasKey("10023Level"));
  EXPECT_TRUE(prefs->HasKey("10023Zoom"));
  setProcessServices({});
}

}  // namespace
