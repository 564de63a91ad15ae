/*
 * Checks the table container that holds rows of game data: a list in the order of adding, plus a
 * lookup by sid. Add runs the init of a row before taking it in, and Combine adds the rows of
 * another table the same way. Rows are shared pointers, so get returns the shared row while
 * getInstance returns a copy the caller may change.
 */
#include "core/tables/SampleContext.h"

#include <gtest/gtest.h>

#include "core/tables/rows/Buildings.h"
#include "tests/support/LogCapture.h"

namespace {

// A row whose init derives a field and refuses a negative weight.
class Crate : public Row<Crate> {
 public:
  static constexpr std::string_view kClassName = "Crate";
  int weight = 0;
  int doubled = 0;
  int initRuns = 0;
  std::vector<int> contents;

  void init() override {
    // Counted before the check, so a run that throws counts as well.
    ++initRuns;
    if (weight < 0) throw std::runtime_error("negative weight");
    doubled = 2 * weight;
  }
};

std::shared_ptr<Crate> crate(std::int16_t sid, int weight, std::string name = {}) {
  auto c = std::make_shared<Crate>();
  c->sid = sid;
  c->weight = weight;
  c->name = std::move(name);
  return c;
}

TEST(SampleContext, ARepeatedSidStaysInTheListWithAWarning) {
  testing_support::LogCapture log;
  SampleContext<Crate> table;
  table.Add(crate(5, 1, "first"));
  table.Add(crate(5, 2, "second"));
  // A negative sid is an ordinary key.
  table.Add(crate(-1, 3, "third"));
  ASSERT_EQ(table.Count(), 3u);
  std::vector<std::string> names;
  for (const Crate& c : table) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "third"}));
  // The lookup by sid keeps the first row, while Item counts positions in the list and so still
  // reaches the second.
  EXPECT_EQ(table.get(5)->name, "first");
  EXPECT_EQ(table.Item(1)->name, "second");
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Sample add err:Crate,5,err="), 1);
  EXPECT_EQ(log.lines().size(), 1u);
  // An unknown sid gives null, but a position past the end throws.
  EXPECT_FALSE(table.get(6));
  EXPECT_FALSE(table.getInstance(6));
  EXPECT_THROW(table.Item(3), std::out_of_range);
}

TEST(SampleContext, InitRunsOnEveryAddAndAFailureKeepsTheRowOut) {
  testing_support::LogCapture log;
  SampleContext<Crate> table;
  table.Add(crate(1, 4));
  // The exception from init does not leave Add: it becomes a warning with its text, and the row
  // enters neither the list nor the lookup.
  table.Add(crate(2, -1));
  EXPECT_EQ(table.Count(), 1u);
  EXPECT_FALSE(table.get(2));
  EXPECT_EQ(table.get(1)->doubled, 8);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Sample add err:Crate,2,err=negative weight"), 1);

  SampleContext<Crate> merged;
  merged.Combine(table);
  // Combine adds the same object again, so its init runs a second time. An init must therefore
  // give the same result when repeated, as doubled = 2 * weight does and doubled *= 2 would not.
  EXPECT_EQ(merged.get(1)->initRuns, 2);
  EXPECT_EQ(merged.get(1), table.get(1));  // the same shared row
}

TEST(SampleContext, GetInstanceGivesAnOwnedDeepCopy) {
  SampleContext<Crate> table;
  auto row = crate(7, 3, "shared");
  row->contents = {1, 2};
  table.Add(row);
  std::shared_ptr<Crate> a = table.getInstance(7);
  std::shared_ptr<Crate> b = table.getInstance(7);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_NE(a.get(), table.get(7).get());
  a->name = "mine";
  // The copy has its own vector: pushing 3 here changes neither the shared row nor the other copy.
  a->contents.push_back(3);
  a->weight = 100;
  EXPECT_EQ(table.get(7)->name, "shared");
  EXPECT_EQ(table.get(7)->contents, (std::vector<int>{1, 2}));
  EXPECT_EQ(b->contents, (std::vector<int>{1, 2}));

  // A row of a derived class copies as itself through a table of its base.
  SampleContext<Building> buildings;
  // The table only knows Building, so a copy made by the static type would lose the CenterBuilding
  // part.
  auto center = std::make_shared<CenterBuilding>();
  center->sid = 1;
  buildings.Add(center);
  EXPECT_TRUE(std::dynamic_pointer_cast<CenterBuilding>(buildings.getInstance(1)));
  EXPECT_EQ(buildings.getInstance(1)->classInfo().name(), "CenterBuilding");
}

TEST(SampleContext, CompareToOrdersBySignedSid) {
  Crate low, high, same;
  low.sid = -5;
  high.sid = 3;
  same.sid = 3;
  EXPECT_EQ(low.CompareTo(high), -1);
  EXPECT_EQ(high.CompareTo(low), 1);
  EXPECT_EQ(high.CompareTo(same), 0);
}

TEST(SampleContext, CombiningATableThatDidNotLoadAddsNothing) {
  testing_support::LogCapture log;
  SampleContext<Crate> failed;
  // Marks the table as failed, which differs from a loaded table without rows: combining it logs
  // an error.
  failed.setLoaded(false);
  SampleContext<Crate> merged;
  merged.Combine(failed);
  EXPECT_EQ(merged.Count(), 0u);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "ICollection is null"), 1);
}

}  // namespace
