/*
 * Feeds lookup_check a small table of excused misses and the tab-separated log of a run, then
 * checks the report made from both. ReadTable and ReadMisses keep the lines that parse and collect
 * an error for those that don't; Check then sets misses against entries in both directions. The
 * second test adds found lookups and checks the counts per library.
 */
#include "tools/tour/checks/LookupCheck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// True if a text holds the part anywhere. An empty list gives false, so an EXPECT_FALSE on it also
// passes when nothing was reported.
bool mentions(const std::vector<std::string>& texts, const std::string& part) {
  for (const std::string& text : texts) {
    if (text.find(part) != std::string::npos) return true;
  }
  return false;
}

constexpr const char* kTable =
    "# misses\n"
    "child hub/A.cpp * Panel/Close Button -- absent from the package: the close button is not built yet\n"
    "child hub/B.cpp flagship_1 Slots -- only flagship_2 has slots\n"
    "template ui/C.cpp - POP_Gone -- absent from the package: the pop-up is not built yet\n"
    "template ui/C.cpp - POP_Gone -- the same again\n"
    "component hub/A.cpp Panel -- no reason\n"
    "widget hub/A.cpp Panel Name -- a kind that is none\n";

TEST(LookupCheck, MissesOutsideTheTableAndEntriesNoRunMetFail) {
  const lookup_check::Table table = lookup_check::ReadTable(kTable);
  ASSERT_EQ(table.entries.size(), 3u);
  EXPECT_EQ(table.entries[0].miss.name, "Panel/Close Button");
  EXPECT_EQ(table.entries[0].miss.on, "*");
  EXPECT_EQ(table.entries[1].reason, "only flagship_2 has slots");
  EXPECT_TRUE(mentions(table.errors, "table line 5: repeats"));
  EXPECT_TRUE(mentions(table.errors, "table line 6: does not parse"));
  EXPECT_TRUE(mentions(table.errors, "table line 7: does not parse"));

  std::set<lookup_check::Miss> misses;
  std::vector<std::string> errors;
  // Log fields are parted by tabs, so the last line, with blanks alone, is one field and fails.
  lookup_check::ReadMisses(
      "child\thub/A.cpp\tShop(Clone)\tPanel/Close Button\n"
      "child\thub/B.cpp\tflagship_3\tSlots\n"
      "template\tui/C.cpp\t-\tPOP_Gone\n"
      "child only two\n",
      "run.txt", misses, errors);
  ASSERT_EQ(misses.size(), 3u);
  EXPECT_EQ(errors, (std::vector<std::string>{"run.txt line 4: does not parse: child only two"}));

  const lookup_check::Report report = lookup_check::Check(misses, table);
  EXPECT_EQ(report.lines.front(), "lookups missed: 3 (child 2, component 0, template 1); table entries: 3");
  // "*" takes any object; a named one only itself.
  EXPECT_FALSE(mentions(report.failures, "Close Button"));
  EXPECT_TRUE(mentions(report.failures, "not in the table: missed child Slots on flagship_3, asked by hub/B.cpp"));
  // The entry excuses Slots on flagship_1, but the run missed it on flagship_3, so one difference
  // yields two failures: an untabled miss and an unmet entry.
  EXPECT_TRUE(mentions(report.failures, "table line 3: no run met it"));
  EXPECT_FALSE(mentions(report.failures, "not in the table: missed template POP_Gone"));
  // Errors from reading the table are carried into the report's failures.
  EXPECT_TRUE(mentions(report.failures, "table line 6"));
}

TEST(LookupCheck, FoundLookupsAreCountedPerLibraryBesideItsMisses) {
  std::set<lookup_check::Miss> misses, found;
  std::vector<std::string> errors;
  // Found lines start with "found" and name no object.
  lookup_check::ReadMisses(
      "found\tchild\thub/A.cpp\tPanel/Close\n"
      "found\ttemplate\tui/C.cpp\tPOP_Here\n"
      "found\tchild\thub/B.cpp\tSlots\n"
      "child\thub/B.cpp\tflagship_3\tSlots\n"
      "child\thub/B.cpp\tflagship_4\tSlots\n"
      "found\twidget\thub/A.cpp\tPanel\n"
      "found\tchild\thub/A.cpp\n",
      "run.txt", misses, errors, &found);
  EXPECT_EQ(found.size(), 3u);
  EXPECT_EQ(errors, (std::vector<std::string>{"run.txt line 6: does not parse: found\twidget\thub/A.cpp\tPanel",
                                              "run.txt line 7: does not parse: found\tchild\thub/A.cpp"}));
  // Misses on flagship_3 and flagship_4 count as 2 in the total but 1 for hub, the first folder of
  // the asking file.
  const lookup_check::Report report = lookup_check::Check(misses, lookup_check::Table{}, found);
  // One name missed on two objects is one lookup.
  EXPECT_EQ(report.lines, (std::vector<std::string>{"lookups missed: 2 (child 2, component 0, template 0); table entries: 0",
                                                    "lookups found: 3", "library hub: lookups found 2, missed 1",
                                                    "library ui: lookups found 1, missed 0"}));
}

}  // namespace
