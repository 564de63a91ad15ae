// The walks' check of keys: a key shown raw, and a key asked for without a text, shown
// where the walk reads or not, each a fault told once.
#include "tools/tour/TourShownKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Localization.h"

namespace {

using plat::ui::Localization;

struct TextsOfTheTest : ::testing::Test {
  void SetUp() override { Localization::SetTable("EN", {{"Mark", "Mark"}, {"Close", "Shut"}}); }
  void TearDown() override { Localization::Reset(); }
};

TEST_F(TextsOfTheTest, AShownKeyIsAFaultWhenItsTextDiffersOrIsMissing) {
  Localization::Get("Gone");
  const auto missing = Localization::MissingKeys();
  EXPECT_EQ(client_road::ShownKeyFault("Close", missing), "shows the key \"Close\" instead of its text \"Shut\"");
  EXPECT_EQ(client_road::ShownKeyFault("Gone", missing), "shows the key \"Gone\" without its text");
  EXPECT_EQ(client_road::ShownKeyFault("Mark", missing), "") << "a key whose text is itself is words";
  EXPECT_EQ(client_road::ShownKeyFault("Shut", missing), "");
}

TEST_F(TextsOfTheTest, AKeyAskedForWithoutATextIsAFaultOnceShownOrNot) {
  client_road::UntextedKeys untexted;
  EXPECT_TRUE(untexted.faults().empty());
  Localization::Get("Mark");
  Localization::Get("mark_fortress");
  Localization::Get("Shown_raw");
  untexted.told("Shown_raw");  // named already as shown
  EXPECT_EQ(untexted.faults(), std::vector<std::string>{"asks for the key \"mark_fortress\", which has no text"});
  Localization::Get("mark_fortress");
  EXPECT_TRUE(untexted.faults().empty()) << "told once";
}

}  // namespace
