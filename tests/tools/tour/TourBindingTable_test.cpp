#include "tools/tour/TourBindingTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

client_road::BindingTable read(const std::string& text) {
  return client_road::BindingTable::Read(text, "table");
}

// The command walk's two kinds: a command's needed state, a panel's opener; comments and
// blank lines left out, the binding check's kinds kept without meaning to the walk.
TEST(TourBindingTableTest, CommandsNeedStatesAndPanelsNameTheirOpeners) {
  const client_road::BindingTable table = read(
      "# reasons\n"
      "\n"
      "Corps command Donate -- state: a corps with stock to give\n"
      "Corps command Sort -- sorted by code, not shown\r\n"
      "POP_Upgrade panel - -- a push: the player's level rises\n"
      "Corps property Level -- set for the list\n");
  EXPECT_TRUE(table.faults().empty());
  EXPECT_EQ(table.neededState("Corps", "Donate"), "a corps with stock to give");
  EXPECT_EQ(table.neededState("Corps", "Sort"), "");
  ASSERT_NE(table.find("Corps", "command", "Sort"), nullptr);
  EXPECT_EQ(table.find("Corps", "command", "Sort")->reason, "sorted by code, not shown");
  EXPECT_EQ(table.find("Corps", "command", "Sort")->line, 4);
  EXPECT_EQ(table.openedBy("POP_Upgrade"), "a push: the player's level rises");
  EXPECT_EQ(table.openedBy("Corps"), "");
  EXPECT_EQ(table.neededState("Corps", "Level"), "") << "a property is no command";
  EXPECT_EQ(table.stateCommands("Corps"), std::vector<std::string>{"Donate"}) << "only the state entries' commands";
  EXPECT_TRUE(table.stateCommands("POP_Upgrade").empty());
}

// A state the walk gives reads as its steps; one it cannot give, and a command with no
// state, give none.
TEST(TourBindingTableTest, GivenStatesAreReadForTheWalk) {
  const client_road::BindingTable table = read(
      "Corps command Claim -- state: on row 2 after Open, 1 s: another row once opened\n"
      "Corps command Donate -- state: a corps with stock to give\n"
      "Corps command Sort -- sorted by code, not shown\n");
  ASSERT_TRUE(table.faults().empty());
  const auto claim = table.givenState("Corps", "Claim");
  ASSERT_TRUE(claim.has_value());
  EXPECT_EQ(claim->row, 1);
  ASSERT_EQ(claim->ways.size(), 1u);
  ASSERT_EQ(claim->ways[0].size(), 2u);
  EXPECT_EQ(claim->ways[0][0].command, "Open");
  EXPECT_EQ(claim->ways[0][1].seconds, 1.0);
  EXPECT_FALSE(table.givenState("Corps", "Donate").has_value());
  EXPECT_FALSE(table.givenState("Corps", "Sort").has_value());
  EXPECT_FALSE(table.givenState("Corps", "Missing").has_value());
}

// A line that does not parse is one fault naming its line, and gives no entry.
TEST(TourBindingTableTest, MalformedLinesAreNamedByNumber) {
  const client_road::BindingTable table = read(
      "Corps command Donate\n"
      "Corps command -- no member\n"
      "Corps command Donate extra -- one word too many\n"
      "Corps command Donate -- \n"
      "Corps command Sort -- fine\n");
  ASSERT_EQ(table.faults().size(), 4u);
  EXPECT_EQ(table.faults()[0].rfind("table line 1: ", 0), 0u) << table.faults()[0];
  EXPECT_EQ(table.faults()[3].rfind("table line 4: ", 0), 0u) << table.faults()[3];
  EXPECT_EQ(table.find("Corps", "command", "Donate"), nullptr);
  EXPECT_NE(table.find("Corps", "command", "Sort"), nullptr);
  EXPECT_TRUE(client_road::BindingTable::ReadFile("/nonexistent/package_bindings.txt").faults().empty());
}

}  // namespace
