/*
 * Checks the whole table load: SampleFactory reads a fixed list of files from a package, turns
 * each into a typed table, and merges some of them into common tables such as buildingSample. A
 * test first fills a TablePackage, then builds a factory from its settings and reader, and calls
 * Init before it looks at the tables. A file that fails leaves its own table empty and marked as
 * not loaded, and the others go on. The last test covers plain files in a data folder.
 */
#include "core/tables/SampleFactory.h"

#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/core/tables/TablePackage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::LogCapture;
using testing_support::TablePackage;

// A minimal valid table file with one row; the element name must be the row class that the table
// expects.
std::string oneRow(std::string_view rowClass, int sid) {
  return fmt::format(R"(<?xml version="1.0" encoding="utf-8"?><objects><{} sid="{}" name="row{}"/></objects>)", rowClass, sid, sid);
}

// Reports the actual class of each row, not T, which makes the order of a merged table visible.
template <class T>
std::vector<std::string> classesInOrder(const SampleContext<T>& table) {
  std::vector<std::string> out;
  for (const T& row : table) out.push_back(row.classInfo().name());
  return out;
}

TEST(SampleFactory, TableFilesAreTheSixtyInLoadOrder) {
  auto files = SampleFactory::tableFiles();
  ASSERT_EQ(files.size(), 60u);
  EXPECT_EQ(files.front().file, "sample.formationShippoint.xml");
  EXPECT_EQ(files.front().rowClass, "FormationShipPoint");
  EXPECT_EQ(files[10].rowClass, "CorpsShip");
  EXPECT_EQ(files[34].file, "sample.gear.xml");
  EXPECT_EQ(files.back().file, "sample.protocalaccess.xml");
  EXPECT_EQ(files.back().rowClass, "protocalAccess");
  std::set<std::string_view> names;
  for (const auto& f : files) names.insert(f.file);
  // A set drops repeats, so 60 names mean that no file is listed twice.
  EXPECT_EQ(names.size(), 60u);
}

TEST(SampleFactory, EveryTableLoadsAndMergedTablesFollowTheMergeOrder) {
  TablePackage package;
  int sid = 0;
  // Each file gets a sid of its own, from 1 to 60, because equal sids would log warnings once the
  // tables are merged.
  for (const auto& f : SampleFactory::tableFiles()) package.addTable(std::string(f.file), oneRow(f.rowClass, ++sid));
  SampleFactory factory(package.settings(), package.reader());
  LogCapture log;
  factory.Init();
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  // The sid is the position in the load order: the ammo file is the fifth.
  EXPECT_EQ(factory.ammoSample.get(5)->name, "row5");
  // Rows follow the order in which the parts are merged, so moving a merge step changes the order
  // seen by code that walks the table.
  EXPECT_EQ(classesInOrder(factory.buildingSample),
            (std::vector<std::string>{"CenterBuilding", "HangarBuilding", "FactoryBuilding", "StoreBuilding",
                                      "FlagshipBuilding", "AmmunitionBuilding", "TechBuilding", "PortalBuilding",
                                      "ColonizeStationBuilding", "RefineBuilding", "TacticsWeaponBuilding"}));
  EXPECT_EQ(classesInOrder(factory.techSample), (std::vector<std::string>{"ShipTech", "AmmoTech", "FlagShipTech"}));
  EXPECT_EQ(classesInOrder(factory.shipSample), (std::vector<std::string>{"Ship", "CorpsShip"}));
  EXPECT_EQ(classesInOrder(factory.propsSample), (std::vector<std::string>{"Props", "Gear"}));
  EXPECT_EQ(factory.fortressSample.Count(), 1u);
}

TEST(SampleFactory, ATableThatFailsIsEmptyAndNotLoadedAndTheRestGoOn) {
  TablePackage package;
  package.addFixtureTable("sample.playerlevel.xml");
  package.addTable("sample.centerbuilding.xml", oneRow("CenterBuilding", 1));
  package.addTable("sample.hangarbuilding.xml", oneRow("HangarBuilding", 1));
  SampleFactory factory(package.settings(), package.reader());
  LogCapture log;
  factory.Init();

  EXPECT_TRUE(factory.playerLevelSample.loaded());
  ASSERT_EQ(factory.playerLevelSample.Count(), 4u);  // the repeated sid stays in the list
  // The first row with sid 2 answers the lookup; the repeat, level_2_again, is reached only by its
  // position.
  EXPECT_EQ(factory.playerLevelSample.get(2)->needExp, 250);
  EXPECT_EQ(factory.playerLevelSample.Item(2)->name, "level_2_again");
  EXPECT_EQ(factory.playerLevelSample.get(-3)->path, "icons/lv3");
  EXPECT_EQ(factory.playerLevelSample.get(1)->searchPvPNeedMetal, 50);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Sample add err:PlayerLevel,2,err="), 1);
  // Both building files are fine on their own. The sids clash only in the merged table, where the
  // hangar comes second: it stays in the list, but get(1) finds the center.
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Sample add err:HangarBuilding,1,err="), 1);

  EXPECT_FALSE(factory.ammoSample.loaded());
  EXPECT_EQ(factory.ammoSample.Count(), 0u);
  EXPECT_FALSE(factory.ammoSample.get(1));
  EXPECT_EQ(log.count(plat::LogLevel::Error, "LoadFile Erro:sample.ammo  ERR:{no text asset named \"sample.ammo\"}"), 1);
  // 60 files less the three in the package.
  EXPECT_EQ(log.count(plat::LogLevel::Error, "LoadFile Erro:"), 57);
  // Merging a failed part logs an error of its own; nine of these come from the eleven building
  // parts, of which two loaded.
  EXPECT_EQ(log.count(plat::LogLevel::Error, "ICollection is null"), 14);
  EXPECT_EQ(factory.buildingSample.Count(), 2u);
  EXPECT_TRUE(factory.protocalAccessDic.empty());
  // An unknown key gives an empty string, also when the whole table is missing.
  EXPECT_EQ(factory.GetProtocal("3006_14"), "");
}

TEST(SampleFactory, BadTableTextsGiveAnEmptyTableAndTheReason) {
  struct Case {
    const char* what;
    std::string xml;
    const char* fragment;
  };
  // A sid is a signed 16-bit number, so 40000 is over the limit of 32767; 1.5 fails because
  // needExp is an integer.
  const Case cases[] = {
      {"a value that does not parse", R"(<objects><PlayerLevel sid="1" level="high"/></objects>)", "attribute level: 'high' is not a valid Int32"},
      {"a sid out of range", R"(<objects><PlayerLevel sid="40000"/></objects>)", "attribute sid"},
      {"a bad row after good ones", R"(<objects><PlayerLevel sid="1"/><PlayerLevel sid="2" needExp="1.5"/></objects>)", "needExp"},
      {"malformed XML", R"(<objects><PlayerLevel sid="1")", "offset"},
      {"another document element", R"(<rows><PlayerLevel sid="1"/></rows>)", "<rows> was not expected"},
      {"an empty file", "", "No document element"},
  };
  for (const Case& c : cases) {
    TablePackage package;
    package.addTable("sample.playerlevel.xml", c.xml);
    SampleFactory factory(package.settings(), package.reader());
    LogCapture log;
    factory.Init();
    // Init has already complained about this file and the absent ones; clearing the log leaves
    // only the errors of the direct load below.
    log.clear();
    SampleContext<PlayerLevel> table = factory.LoadTable<PlayerLevel>("sample.playerlevel.xml");
    EXPECT_FALSE(table.loaded()) << c.what;
    // A table loads whole or not at all: the good first row before a bad one is dropped too.
    EXPECT_EQ(table.Count(), 0u) << c.what;
    EXPECT_FALSE(table.get(1)) << c.what;
    EXPECT_EQ(log.count(plat::LogLevel::Error, "LoadFile Erro:sample.playerlevel  ERR:{"), 1) << c.what;
    EXPECT_TRUE(log.contains(c.fragment)) << c.what << ": " << (log.lines().empty() ? "" : log.lines()[0].text);
  }
}

TEST(SampleFactory, ScrambledFilesOfEveryLengthLoad) {
  LogCapture log;  // the other tables are missing
  std::set<std::size_t> residues;
  // Up to three added line breaks, which XML allows after the document element, cover every
  // remainder of the length divided by 4. The check on residues proves that none was left out.
  for (int pad = 0; pad < 4; ++pad) {
    std::string xml = testing_support::tableFixture("sample.playerlevel.xml") + std::string(pad, '\n');
    residues.insert(xml.size() % 4);
    TablePackage package;
    package.addTable("sample.playerlevel.xml", xml);
    SampleFactory factory(package.settings(), package.reader());
    factory.Init();
    EXPECT_EQ(factory.playerLevelSample.Count(), 4u) << pad;
  }
  EXPECT_EQ(residues.size(), 4u);

  TablePackage empty;
  empty.addTable("sample.playerlevel.xml", "<objects/>");
  SampleFactory factory(empty.settings(), empty.reader());
  factory.Init();
  // A file without rows counts as loaded; only a failure clears the flag.
  EXPECT_TRUE(factory.playerLevelSample.loaded());
  EXPECT_EQ(factory.playerLevelSample.Count(), 0u);
}

TEST(SampleFactory, ProtocolAccessKeepsTheFirstOfARepeatedKey) {
  TablePackage package;
  package.addFixtureTable("sample.protocalaccess.xml");
  SampleFactory factory(package.settings(), package.reader());
  LogCapture log;
  factory.Init();
  // The lookup keeps the value of the first row with this key and warns once about the second.
  EXPECT_EQ(factory.GetProtocal("3006_14"), "1023");
  EXPECT_EQ(factory.GetProtocal("3009_1"), "1040");
  EXPECT_EQ(factory.GetProtocal("3012_3"), "1055");  // after the repeat: still there
  EXPECT_EQ(factory.GetProtocal("3006_1"), "");
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "3006_14"), 1);
  // The row list still holds the repeat: four rows, but three different keys.
  EXPECT_EQ(factory.protocalAccessSample.Count(), 4u);
}

TEST(SampleFactory, TheKeyComesFromTheSettings) {
  TableSettings other;
  other.seed = 0x12345678;
  // The package is written with the same settings that the first factory reads with; the second,
  // on default settings, cannot load the table.
  TablePackage package(other);
  package.addFixtureTable("sample.playerlevel.xml");
  LogCapture log;
  SampleFactory right(other, package.reader());
  right.Init();
  EXPECT_EQ(right.playerLevelSample.Count(), 4u);
  SampleFactory wrong(TableSettings{}, package.reader());
  wrong.Init();
  EXPECT_FALSE(wrong.playerLevelSample.loaded());
}

TEST(SampleFactory, DataFolderFilesRoundTrip) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir / "Game/Res/Sample/Resources");
  TablePackage package;
  package.addFixtureTable("sample.playerlevel.xml");
  TableSettings settings;
  settings.dataFolder = dir.path();
  SampleFactory factory(settings, package.reader());
  LogCapture log;
  factory.Init();
  log.clear();
  // CreateFile returns something that is true on failure, so false means that the file was
  // written.
  ASSERT_FALSE(factory.CreateFile("sample.playerlevel.xml", factory.playerLevelSample));
  SampleContext<PlayerLevel> back = factory.LoadFileDefault<PlayerLevel>("sample.playerlevel.xml");
  // The repeated sid survives the trip, since the file is written from the list and not from the
  // lookup.
  ASSERT_EQ(back.Count(), 4u);
  EXPECT_EQ(back.Item(3)->path, "icons/lv3");
  EXPECT_EQ(back.Item(2)->needExp, 999);

  // A name that leads out of the resource folder is refused with an error.
  EXPECT_TRUE(factory.CreateFile("../escape.xml", factory.playerLevelSample));
  EXPECT_FALSE(factory.LoadFileDefault<PlayerLevel>("absent.xml").loaded());
  // A missing file in the data folder is a warning with its full path, whereas a missing package
  // table is an error.
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "LoadFile Erro:" + (dir.path().string() + "/Game/Res/Sample/Resources/absent.xml")), 1);
}

}  // namespace
