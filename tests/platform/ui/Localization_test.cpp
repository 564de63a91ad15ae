/*
 * Exercises the static text table: lookup by key, change of language, added texts and the record
 * of keys that had no text. Localization keeps its state in the class, not in an object, so the
 * fixture resets it around each test and installs a loader that reads the test package. Misses are
 * tracked in two ways, as a limited set of distinct keys and as a running count.
 */
#include "platform/ui/Localization.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/res/Package.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::ui::Localization;

class LocalizationTest : public ::testing::Test {
 protected:
  // The reset comes first, as it would otherwise undo the loader set after it.
  void SetUp() override {
    Localization::Reset();
    Localization::SetLoader(Localization::PackageLoader(
        std::make_shared<plat::Package>(CORVANE_TEST_DATA_DIR "/package"), "uikit/localization"));
  }
  void TearDown() override { Localization::Reset(); }
  testing_support::LogCapture log;
};

TEST_F(LocalizationTest, LooksKeysUpInTheSelectedLanguage) {
  int changes = 0;
  plat::bind::Subscription changed = Localization::onChanged([&] { ++changes; });
  Localization::setLanguage("EN");
  EXPECT_EQ(Localization::Get("greeting"), "Hello");
  EXPECT_EQ(Localization::Get("no_such_key"), "no_such_key");
  EXPECT_FALSE(Localization::Exists("no_such_key"));
  Localization::setLanguage("CN");
  EXPECT_EQ(Localization::Get("greeting"), "你好");
  // EN does have a text for this key, but the lookup does not fall back to another language.
  EXPECT_EQ(Localization::Get("lv"), "lv") << "a key the language lacks gives the key";
  EXPECT_EQ(changes, 2);
  // The keys without a text are kept, each once, until another language is selected.
  Localization::Get("lv");
  EXPECT_EQ(Localization::MissingKeys(), (std::set<std::string, std::less<>>{"lv"}));
  Localization::setLanguage("EN");
  EXPECT_TRUE(Localization::MissingKeys().empty());
}

TEST_F(LocalizationTest, EveryMissIsCountedAlsoPastTheKeptKeys) {
  Localization::setLanguage("EN");
  Localization::Get("greeting");
  Localization::Exists("no_such_key");
  EXPECT_EQ(Localization::MissCount(), 0u) << "a text found and a mere question are no misses";
  Localization::Get("no_such_key");
  Localization::Get("no_such_key");
  EXPECT_EQ(Localization::MissCount(), 2u) << "a key asked for twice misses twice";
  // These keys are all distinct and one place is already taken by "no_such_key", so the set fills
  // up before the loop ends. The count goes on: 2 earlier misses + kMaxMissingKeys + 5 =
  // kMaxMissingKeys + 7.
  for (std::size_t i = 0; i < plat::ui::kMaxMissingKeys + 5; ++i) Localization::Get("key_" + std::to_string(i));
  EXPECT_EQ(Localization::MissingKeys().size(), plat::ui::kMaxMissingKeys);
  EXPECT_EQ(Localization::MissCount(), plat::ui::kMaxMissingKeys + 7);
  Localization::SetTable("EN", {{"greeting", "Hi"}});
  EXPECT_EQ(Localization::MissCount(), 0u) << "new texts forget the misses";
}

TEST_F(LocalizationTest, MissesInAnUnrecordedScopeAreNeitherKeptNorCounted) {
  Localization::setLanguage("EN");
  {
    const Localization::UnrecordedMisses outer;
    {
      const Localization::UnrecordedMisses inner;
      EXPECT_EQ(Localization::Get("blank_0"), "blank_0");
    }
    // The end of the inner scope must not turn recording back on while the outer one is still
    // open.
    EXPECT_EQ(Localization::Get("blank_1"), "blank_1") << "scopes nest";
    EXPECT_EQ(Localization::Get("greeting"), "Hello");
  }
  EXPECT_TRUE(Localization::MissingKeys().empty());
  EXPECT_EQ(Localization::MissCount(), 0u);
  // The same key missed inside the scope is recorded now, so the scope left no mark on it.
  Localization::Get("blank_0");
  EXPECT_EQ(Localization::MissingKeys(), (std::set<std::string, std::less<>>{"blank_0"}));
}

TEST_F(LocalizationTest, AddedTextsJoinTheLanguagesAndReplaceTheirKeys) {
  Localization::setLanguage("EN");
  // A miss made on purpose, so that the zero count at the end shows that AddTexts cleared it.
  Localization::Get("farewell");
  Localization::AddTexts({{"greeting", "Hi"}, {"farewell", "Bye"}});
  EXPECT_EQ(Localization::Get("greeting"), "Hi");
  EXPECT_EQ(Localization::Get("farewell"), "Bye");
  EXPECT_EQ(Localization::Get("lv"), "Level") << "the language's other texts stay";
  EXPECT_EQ(Localization::language(), "EN");
  EXPECT_EQ(Localization::MissCount(), 0u) << "new texts forget the misses";
}

TEST_F(LocalizationTest, TheDefaultLanguageIsAskedForOnFirstUse) {
  int asked = 0;
  // Setting the provider asks nothing yet. The first Get needs a language and calls it, and the
  // later language() uses the stored answer, so asked stays at 1.
  Localization::SetDefaultLanguageProvider([&] {
    ++asked;
    return std::string("CN");
  });
  EXPECT_EQ(Localization::Get("list_title"), "玩家");
  EXPECT_EQ(Localization::language(), "CN");
  EXPECT_EQ(asked, 1);
}

TEST_F(LocalizationTest, AMissingOrMalformedLanguageLeavesKeysShowing) {
  Localization::setLanguage("../Dialog");
  EXPECT_EQ(Localization::Get("greeting"), "greeting");
  Localization::setLanguage("VN");
  EXPECT_EQ(Localization::Get("greeting"), "greeting");
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "no texts for language"), 2);
  EXPECT_FALSE(Localization::ParseTable("[1, 2]", "list").has_value());
  // The number under "b" is dropped and the rest of the table is kept, whereas a top-level array
  // gives no table at all.
  EXPECT_EQ(Localization::ParseTable(R"({"a": "x", "b": 3})", "mixed")->size(), 1u);
}

}  // namespace
