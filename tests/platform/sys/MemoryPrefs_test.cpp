/*
 * Checks the preference store that lives in memory only. A key holds a single value of one kind,
 * and a read asking for another kind gets the fallback without disturbing what is stored. The
 * store also gives out a revision number, from which a caller can tell that a value changed
 * without comparing the contents.
 */
#include "platform/sys/MemoryPrefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>

namespace {

TEST(MemoryPrefs, EachKeyHoldsOneKindAndOtherKindsReadAsFallback) {
  plat::MemoryPrefs prefs;
  prefs.SetInt("n", 7);
  prefs.SetFloat("f", 2.5f);
  prefs.SetString("s", "text");

  EXPECT_EQ(prefs.GetInt("n"), 7);
  EXPECT_EQ(prefs.GetFloat("f"), 2.5f);
  EXPECT_EQ(prefs.GetString("s"), "text");
  // Wrong kind or absent key: the fallback, and the stored value stays.
  EXPECT_EQ(prefs.GetInt("f", -1), -1);
  EXPECT_EQ(prefs.GetFloat("s", 9.0f), 9.0f);
  EXPECT_EQ(prefs.GetString("n", "none"), "none");
  EXPECT_EQ(prefs.GetInt("absent"), 0);
  EXPECT_EQ(prefs.GetString("absent"), "");

  // Setting another kind under a used key replaces the old value, so the integer is gone
  // afterwards.
  prefs.SetString("n", "replaced");
  EXPECT_TRUE(prefs.HasKey("n"));
  EXPECT_EQ(prefs.GetInt("n", -1), -1);
  EXPECT_EQ(prefs.GetString("n"), "replaced");

  prefs.DeleteKey("n");
  EXPECT_FALSE(prefs.HasKey("n"));
  EXPECT_TRUE(prefs.HasKey("f"));
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("f"));
  EXPECT_FALSE(prefs.HasKey("s"));
}

// Writing an equal value or deleting what is absent is no change, while a new kind under the same
// key is one.
TEST(MemoryPrefs, TheRevisionMovesWithEveryChangeAndOnlyThen) {
  plat::MemoryPrefs prefs;
  std::uint64_t seen = prefs.Revision();
  EXPECT_NE(seen, 0u) << "0 would mean the store cannot tell";
  // Each step and whether it changes a value.
  const std::pair<std::function<void()>, bool> steps[] = {
      {[&] { prefs.SetString("s", "a"); }, true},
      {[&] { prefs.SetString("s", "a"); }, false},
      {[&] { prefs.SetString("s", "ab"); }, true},
      {[&] { prefs.SetString("s", "a"); }, true},
      {[&] { prefs.SetInt("s", 1); }, true},
      {[&] { prefs.SetString("s", ""); }, true},
      {[&] { prefs.SetFloat("f", 1.0f); }, true},
      {[&] { prefs.SetFloat("f", 1.0f); }, false},
      {[&] { prefs.Save(); }, false},
      {[&] { prefs.DeleteKey("absent"); }, false},
      {[&] { prefs.DeleteKey("f"); }, true},
      {[&] { prefs.DeleteAll(); }, true},
      {[&] { prefs.DeleteAll(); }, false},
  };
  int step = 0;
  for (const auto& [run, changes] : steps) {
    run();
    // Only a difference is asked for, not a step of one. As seen is renewed after each step, each
    // is judged alone: the second "a" must leave the revision where the first put it.
    EXPECT_EQ(prefs.Revision() != seen, changes) << "step " << step;
    seen = prefs.Revision();
    ++step;
  }
  EXPECT_FALSE(prefs.HasKey("s"));
}

}  // namespace
