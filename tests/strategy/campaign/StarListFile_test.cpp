/*
 * Checks the star layout file in both directions: a scene component reads it to place star
 * objects, and writes its children back as a layout. The tests work on a temporary package
 * directory and on star templates built in code, so the app paths and the loader hooks must be in
 * place before a scene starts. A stored golden file fixes the exact bytes, and the other tests
 * compare the placed objects with the expected list in order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/sys/AppPaths.h"
#include "strategy/campaign/SceneBehaviour.h"
#include "strategy/campaign/StarBehaviour.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

// Opened in binary mode because the bytes are compared exactly, and newline translation would
// alter them on some platforms.
std::string golden() {
  std::ifstream in(std::string(CORVANE_TEST_DATA_DIR) + "/campaign/scene", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One shape for decoded records and for placed objects, so that expectStars can compare either
// with the golden layout. A single scale number is enough because the stars here are scaled
// evenly.
struct Expected {
  std::string name;
  std::int16_t sid;
  plat::Vector3 position;
  float scale;
};
// The layout the golden holds.
const std::vector<Expected> kGoldenStars = {
    {"101", 101, {10.5f, 0.0f, -20.0f}, 1.0f},
    {"102", 102, {30.0f, 2.5f, -5.0f}, 1.5f},
    {"201", 201, {-12.25f, 0.0f, 40.0f}, 0.75f},
};

class StarListFileTest : public ::testing::Test {
 protected:
  // The current paths are saved before they are replaced, since the destructor puts them back for
  // later tests.
  StarListFileTest() {
    saved = plat::appPaths();
    plat::setAppPaths(plat::AppPaths::under(dir / "package", dir / "data"));
    plat::ui::TemplateRegistry::Register<StarBehaviour>("StarBehaviour");
    ResourcesLoader::Hooks hooks;
    // Star templates for every id but 102's.
    hooks.source = [](std::string_view path) -> ResourcesLoader::TemplatePtr {
      // A null template stands for a missing one. Leaving out 102, the middle golden star, shows
      // that loading goes on to 201 after a gap.
      if (!path.starts_with("star_") || path == "star_102") return nullptr;
      return plat::ui::TemplateBuilder(std::string(path)).component("StarBehaviour").build(std::string(path));
    };
    ResourcesLoader::SetHooks(std::move(hooks));
  }
  ~StarListFileTest() override {
    ResourcesLoader::SetHooks({});
    plat::setAppPaths(saved);
  }

  // A scene component on a new object, started with the streaming assets' "scene" as given.
  SceneBehaviour& startScene(const std::string* bytes) {
    // A null pointer writes nothing, which gives the missing file case, while an empty string
    // writes a file of zero length.
    if (bytes) dir.write("package/StreamingAssets/scene", *bytes);
    auto& root = h.engine().CreateObject("Starmap");
    auto& scene = root.AddComponent<SceneBehaviour>();
    // The stars are placed when the component starts, so one frame has to run before the children
    // are looked at.
    h.frames(1);
    return scene;
  }
  static std::vector<Expected> placed(const SceneBehaviour& scene) {
    std::vector<Expected> out;
    const plat::GameObject& root = scene.gameObject();
    for (std::size_t i = 0; i < root.childCount(); ++i) {
      const plat::GameObject& star = *root.GetChild(i);
      const StarBehaviour* behaviour = star.GetComponent<StarBehaviour>();
      // A child without the component is reported with sid -1, so it shows up as a mismatch in the
      // comparison instead of being dropped.
      out.push_back({star.name(), behaviour ? behaviour->sid : std::int16_t{-1}, star.transform().position(),
                     star.transform().localScale().x});
    }
    return out;
  }
  static void expectStars(const std::vector<Expected>& actual, const std::vector<Expected>& expected) {
    // The size check leaves this helper on a mismatch, which keeps the indexing below within both
    // lists.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
      EXPECT_EQ(actual[i].name, expected[i].name) << i;
      EXPECT_EQ(actual[i].sid, expected[i].sid) << i;
      EXPECT_FLOAT_EQ(actual[i].position.x, expected[i].position.x) << i;
      EXPECT_FLOAT_EQ(actual[i].position.y, expected[i].position.y) << i;
      EXPECT_FLOAT_EQ(actual[i].position.z, expected[i].position.z) << i;
      EXPECT_FLOAT_EQ(actual[i].scale, expected[i].scale) << i;
    }
  }

  // Members are destroyed in reverse order, so the engine in the harness goes before the directory
  // its files came from.
  TempDir dir;
  plat::AppPaths saved;
  testing_support::Harness h;
  LogCapture log;
};

TEST_F(StarListFileTest, TheGoldenReadsAsItsStarsAndTheirListWritesItBack) {
  const std::string bytes = golden();
  const auto decoded = star_list_format::decode(bytes);
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  std::vector<Expected> read;
  for (const Star& star : *decoded.value) read.push_back({star.name, star.sid, star.getPosition(), star.getScale().y});
  expectStars(read, kGoldenStars);
  const auto written = plat::nrbf::toBytes(*decoded.value);
  ASSERT_TRUE(written.ok());
  // Equality of the bytes is stricter than reading the same values back: record order and header
  // must match too.
  EXPECT_EQ(written.bytes, bytes);
  EXPECT_FLOAT_EQ(Star{}.getScale().z, 1.0f) << "a new record carries the scale 1";
}

TEST_F(StarListFileTest, StartingPlacesOneStarPerEntryAtItsStoredPositionSkippingMissingTemplates) {
  const std::string bytes = golden();
  SceneBehaviour& scene = startScene(&bytes);
  expectStars(placed(scene), {kGoldenStars[0], kGoldenStars[2]});
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "no template star_102"), 1);
}

TEST_F(StarListFileTest, WrittenLayoutReadsBackInChildOrderSkippingChildrenWithoutAStar) {
  auto& author = h.engine().CreateObject("author");
  auto& writer = author.AddComponent<SceneBehaviour>();
  // Written as 201 then 101, against id order, so the result can match only if child order is kept
  // and nothing sorts by sid.
  for (const Expected& e : {kGoldenStars[2], kGoldenStars[0]}) {
    auto& star = h.engine().CreateObject(e.name, &author);
    star.transform().setPosition(e.position);
    star.transform().setLocalScale({e.scale, e.scale, e.scale});
    star.AddComponent<StarBehaviour>().sid = e.sid;
  }
  h.engine().CreateObject("label", &author);
  ASSERT_TRUE(writer.updateScene(dir / "layout"));
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "\"label\" has no StarBehaviour"), 1);

  const std::string bytes = dir.read("layout");
  // Copies the written bytes to the streaming assets path, so the directory then holds two files:
  // the layout and this scene.
  SceneBehaviour& scene = startScene(&bytes);
  expectStars(placed(scene), {kGoldenStars[2], kGoldenStars[0]});
  EXPECT_TRUE(dir.files().size() == 2u) << "no temporary file left beside the target";
}

TEST_F(StarListFileTest, WritingIntoThePackageIsRefused) {
  auto& author = h.engine().CreateObject("author");
  auto& writer = author.AddComponent<SceneBehaviour>();
  // The second path reaches the package through a parent step, so comparing the raw text of the
  // path would not be enough to refuse it. The third is an empty path.
  for (const auto& target : {dir / "package/StreamingAssets/scene", dir / "package/../package/scene",
                             std::filesystem::path{}}) {
    EXPECT_FALSE(writer.updateScene(target)) << target;
  }
  // A refused write must not leave even a partial file or a new one behind.
  EXPECT_TRUE(dir.files().empty());
}

TEST_F(StarListFileTest, AMissingEmptyCutOrCorruptFileMakesNoStars) {
  const std::string bytes = golden();
  std::string corrupt = bytes;
  // The replacement has the same length, so every later offset stays the same and only the name
  // differs.
  corrupt.replace(corrupt.find("Star"), 4, "Stbr");
  const std::string emptyList = [] {
    auto w = plat::nrbf::toBytes(star_list_format::List{});
    return w.bytes;
  }();
  struct Case {
    const char* what;
    std::optional<std::string> file;
    // Tells a list that was read but holds nothing from one that could not be read. Both make no
    // children, so the child count alone would not show the difference.
    bool listRead;
  } cases[] = {
      {"missing", std::nullopt, false},
      {"empty file", std::string{}, false},
      {"cut", bytes.substr(0, bytes.size() / 2), false},
      {"another class", corrupt, false},
      {"empty list", emptyList, true},
  };
  for (const Case& c : cases) {
    // Removes the file of the previous case, because the missing case writes none and would
    // otherwise read the old one.
    std::filesystem::remove(dir / "package/StreamingAssets/scene");
    SceneBehaviour& scene = startScene(c.file ? &*c.file : nullptr);
    EXPECT_EQ(scene.stars.has_value(), c.listRead) << c.what;
    EXPECT_EQ(scene.gameObject().childCount(), 0u) << c.what;
  }
  // Three cases have a file that cannot be read: the empty one, the cut one and the one with
  // another class.
  EXPECT_GE(log.count(plat::LogLevel::Error, "star list"), 3) << "each refused file is logged";
}

}  // namespace
