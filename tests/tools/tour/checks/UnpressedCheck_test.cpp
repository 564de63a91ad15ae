#include "tools/tour/checks/UnpressedCheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/ToolHelp.h"
#include "tools/tour/BindingCensus.h"

namespace {

bool has(const std::vector<std::string>& texts, const std::string& part) {
  for (const std::string& text : texts) {
    if (text.find(part) != std::string::npos) return true;
  }
  return false;
}

// Two runs of the walk over a shop: a command left untapped in both and in no entry fails
// with its buttons' paths and whys; one a state entry names, one tapped in the other run,
// and one tapped in a state the walk gives pass; a state the walk cannot give, named for a
// command a run tapped, fails as stale; a bound command's entry that is no state fails.
TEST(UnpressedCheckTest, AnUntappedBoundCommandNeedsItsStateEntry) {
  binding_check::Census census;
  binding_check::ReadCensus("unpressed Shop Buy Shop/Goods[0]/Buy with its collider off\n"
                            "unpressed Shop Buy Shop/Footer/Buy hidden after tapping Goods[0]\n"
                            "unpressed Shop Sell Shop/Sell hidden\n"
                            "unpressed Shop Refund Shop/Refund seen by no camera that takes touches\n"
                            "unpressed Shop Close Shop/Close hidden\n"
                            "unpressed Shop Gift Shop/Gift hidden\n"
                            "pressed Shop Open\n"
                            "pressed Shop Share\n",
                            "a", census);
  binding_check::ReadCensus("pressed Shop Close\npressed Shop Gift\n", "b", census);
  ASSERT_TRUE(census.errors.empty()) << census.errors.front();
  ASSERT_EQ(census.unpressed.size(), 5u);
  EXPECT_TRUE(census.unpressed.at({"Shop", "Refund"}).count({"Shop/Refund", "seen by no camera that takes touches"}));
  const binding_check::Table table = binding_check::ReadTable(
      "Shop command Sell -- state: a sold-out good, which the stand-in shop never lists\n"
      "Shop command Refund -- the stand-in pays nothing back\n"
      "Shop command Open -- state: an open basket: stale, the walk pressed it\n"
      "Shop command Gift -- state: after Open: pressed in the state given\n"
      "Shop command Share -- state: after Open: pressed in the state given\n");
  ASSERT_TRUE(table.errors.empty());
  const binding_check::Report report = binding_check::CheckUnpressed(census, table, true);
  struct Case {
    const char* text;
    bool fails;
  };
  const Case cases[] = {
      {"Shop: command Buy is pressed by no run (Shop/Footer/Buy: hidden after tapping Goods[0]; "
       "Shop/Goods[0]/Buy: with its collider off) and has no table entry",
       true},
      {"line 2: Shop command Refund: no run presses its button (Shop/Refund: seen by no camera", true},
      {"line 3: Shop command Open: a run pressed it, so it needs no state", true},
      {"Sell", false},
      {"Close", false},
      {"Gift", false},
      {"Share", false},
  };
  for (const Case& c : cases) EXPECT_EQ(has(report.failures, c.text), c.fails) << c.text;
  EXPECT_EQ(report.failures.size(), 3u);
  EXPECT_TRUE(has(report.lines, "bound commands no run pressed: 3, 1 with a state entry"));
  // Until every such command is tabled, those without an entry are printed, not failed.
  const binding_check::Report counted = binding_check::CheckUnpressed(census, table, false);
  EXPECT_EQ(counted.failures.size(), 1u);
  EXPECT_TRUE(has(counted.lines, "Shop: command Buy is pressed by no run"));
}

// The census writes the walk's taps as the check reads them: a path's blanks kept as one
// word, the why whole.
TEST(UnpressedCheckTest, TheCensusWritesTheTapsAsTheCheckReadsThem) {
  client_road::BindingCensus written;
  written.TakePress("Shop", "Open");
  written.TakeUnpressed("Shop", "Buy", "Shop/Good list[0]/Buy", "hidden after tapping Good list[0]");
  const std::string file = testing::TempDir() + "unpressed_census_test.txt";
  ASSERT_TRUE(written.Write(file));
  std::string text;
  ASSERT_TRUE(tool_help::ReadFile(file, text));
  std::remove(file.c_str());
  binding_check::Census census;
  binding_check::ReadCensus(text, "census", census);
  ASSERT_TRUE(census.errors.empty()) << census.errors.front();
  EXPECT_TRUE(census.pressed.count({"Shop", "Open"}));
  EXPECT_TRUE(census.unpressed.at({"Shop", "Buy"}).count({"Shop/Good_list[0]/Buy", "hidden after tapping Good list[0]"}));
}

}  // namespace
