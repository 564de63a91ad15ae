// The login road on a damaged package: every configuration table in turn cut
// short, overwritten with noise or removed, a template that is not JSON, no
// Lua folder, an empty contents file. Each fault is told in one log line and
// the road still reaches its first panel, or refuses to start with a clear
// error when the package lacks what the road starts from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/SampleFactory.h"
#include "core/tables/TableSettings.h"
#include "platform/res/Package.h"
#include "tests/login/LoopbackRoad.h"
#include "tests/login/RoadDriver.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;

using Damage = std::function<void(const fs::path& file)>;

void overwrite(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Damage cutShort() {
  return [](const fs::path& file) { overwrite(file, road_testing::readFile(file).substr(0, fs::file_size(file) / 2)); };
}

Damage noise(unsigned seed) {
  return [seed](const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    std::mt19937 random(seed);
    for (char& c : bytes) c = static_cast<char>(random());
    overwrite(file, bytes);
  };
}

Damage removal() {
  return [](const fs::path& file) { fs::remove_all(file); };
}

// Error, assertion, warning and exception lines that name the fragment.
std::vector<std::string> linesNaming(const LogCapture& log, const std::string& fragment) {
  std::vector<std::string> lines;
  for (const auto& line : log.lines()) {
    if (line.level != plat::LogLevel::Log && line.text.find(fragment) != std::string::npos) lines.push_back(line.text);
  }
  return lines;
}

// Runs the road on the package with the one file damaged and checks that the
// fault is told once and survived: the road reaches its first panel, or,
// where the file is one the road cannot start without, refuses to start.
void expectRoadSurvives(const std::string& file, const Damage& damage, const std::string& told,
                        bool needed = false) {
  SCOPED_TRACE(file);
  LogCapture log;
  road_testing::LoopbackRoad road({}, {}, {}, [&](const fs::path& package) { damage(package / file); });
  if (needed) {
    EXPECT_FALSE(road.started);
    EXPECT_EQ(log.count(plat::LogLevel::Error, "the road cannot start"), 1);
  } else {
    ASSERT_TRUE(road.started);
    EXPECT_TRUE(road.runUntil(RoadStep::FirstPanelOpen));
  }
  const std::vector<std::string> lines = linesNaming(log, told);
  EXPECT_EQ(lines.size(), 1u) << "the fault is told in one line:\n" << testing::PrintToString(lines);
}

// The asset name the loader reports a table file under ("sample.ammo").
std::string resourceOf(std::string_view file) { return std::string(file.substr(0, file.size() - 4)); }

// Each table in turn through the loader the boot uses, then the whole road
// once per kind of damage with every table damaged that way: a road is
// costly, and one that survives every table broken survives any one.
TEST(HostilePackage, EveryTableCutShortFullOfNoiseOrMissingIsToldAndSurvived) {
  struct Mode {
    const char* name;
    Damage damage;
  };
  const Mode modes[] = {{"cut short", cutShort()}, {"noise", noise(29)}, {"missing", removal()}};
  const auto tables = SampleFactory::tableFiles();
  testing_support::TempDir copy;
  road_testing::copyPackage(copy);
  const plat::Package package(copy / "package");
  const TextAssetReader reader = [&package](std::string_view name) -> std::optional<std::string> {
    if (!package.contains(name)) return std::nullopt;
    return package.readBytes(name);
  };
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    for (const SampleFactory::TableFile& table : tables) {
      SCOPED_TRACE(table.file);
      const fs::path file = package.root() / table.file;
      const std::string original = road_testing::readFile(file);
      mode.damage(file);
      LogCapture log;
      SampleFactory loaded(TableSettings{}, reader);
      loaded.Init();
      EXPECT_EQ(linesNaming(log, "LoadFile Erro:").size(), 1u) << testing::PrintToString(log.lines().size());
      EXPECT_EQ(linesNaming(log, "LoadFile Erro:" + resourceOf(table.file) + " ").size(), 1u);
      overwrite(file, original);
    }
    LogCapture log;
    road_testing::LoopbackRoad road({}, {}, {}, [&](const fs::path& damaged) {
      for (const SampleFactory::TableFile& table : tables) mode.damage(damaged / table.file);
    });
    ASSERT_TRUE(road.started);
    EXPECT_TRUE(road.runUntil(RoadStep::FirstPanelOpen));
    EXPECT_EQ(linesNaming(log, "LoadFile Erro:").size(), tables.size()) << "one line per table";
  }
}

TEST(HostilePackage, ABrokenTemplateNoLuaFolderOrEmptyContentsIsToldAndSurvived) {
  struct Case {
    std::string file;
    Damage damage;
    std::string told;
    bool needed = false;
  };
  const Case cases[] = {
      {"ui/MainScreen.json", cutShort(), "Template 'ui/MainScreen' refused"},
      {"ui/LoginScreen.json", noise(5), "Template 'ui/LoginScreen' refused", true},
      {"lua", removal(), "no patch script"},
      {"contents.xml", [](const fs::path& file) { overwrite(file, ""); }, "contents"},
  };
  for (const Case& c : cases) expectRoadSurvives(c.file, c.damage, c.told, c.needed);
}

}  // namespace
