#include "tools/tour/checks/LiteralLookups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/boot/ProcessServices.h"
#include "platform/res/Package.h"
#include "tools/tour/checks/LookupCheck.h"

namespace {

std::string joined(const std::vector<literal_lookups::Lookup>& lookups) {
  std::string text;
  for (const auto& lookup : lookups) {
    text += lookup.kind + " " + std::to_string(lookup.line) + " " + lookup.name + "\n";
  }
  return text;
}

// Each line of code, alone in a file that also defines kTitle, kPage and kTwice (twice,
// with two literals), and what the scan reads of it.
TEST(LiteralLookups, ScanReadsLiteralNamesOfTheLookupCalls) {
  const std::string head =
      "constexpr const char* kTitle = \"Top/Title\";\n"
      "inline constexpr std::string_view kPage{\"POP_Gone\"};\n"
      "constexpr char kTwice[] = \"One\";\n"
      "void f() { constexpr char kTwice[] = \"Two\"; }\n";
  const struct {
    const char* code;
    const char* read;
  } cases[] = {
      {"a.FindChild(\"Layout/Close\");", "child 5 Layout/Close\n"},
      {"p->FindChild(\"X\", where); q.FindChild(\"Y\");", "child 5 X\nchild 5 Y\n"},
      {"plat::FindChildComponent<plat::ui::Label>(gameObject(), \"Top/Title\");", "child 5 Top/Title\n"},
      {"plat::FindChildComponent<Label>(root, kTitle);", "child 5 Top/Title\n"},
      {"ResourcesLoader::rentObject(\"POP_Here\", pos, rot);", "template 5 POP_Here\n"},
      {"auto t = LoadTemplateFromPackage(kPage);", "template 5 POP_Gone\n"},
      {"ResourcesLoader::loadPanel( \"ui/POP_Here\" , parent);", "template 5 ui/POP_Here\n"},
      {"auto w = FindChildComponent<Widget>(\n    root, \"Layout/Close\");\nx.FindChild(\"A\");",
       "child 5 Layout/Close\nchild 7 A\n"},
      {"x.FindChild(\"A\");\nauto made = ResourcesLoader::loadInstance(\n    kPage, pos);", "child 5 A\ntemplate 6 POP_Gone\n"},
      // Not lookups by a literal name: left out.
      {"x.FindChild(kTwice);", ""},
      {"x.FindChild(kUnknown);", ""},
      {"// a.FindChild(\"Commented\");", ""},
      {"/* a.FindChild(\"Block\"); */ b.FindChild(\"Open\");", "child 5 Open\n"},
      {"a.FindChild(\"Prefix/\" + name);", ""},
      {"a.FindChild(path);", ""},
      {"a.FindChild(\"\");", ""},
      {"ResourcesLoader::returnObjectByName(\"POP_Here\", copy);", ""},
      {"SceneObjectExtensionMethods::FindChild(*tree, \"range\");", ""},
      {"log(\"FindChild(\\\"Quoted\\\")\");", ""},
  };
  for (const auto& c : cases) {
    const std::string text = head + c.code + "\n";
    literal_lookups::Constants constants;
    literal_lookups::ReadConstants(text, constants);
    const std::vector<literal_lookups::Lookup> read = literal_lookups::Scan(text, "hub/A.cpp", constants);
    EXPECT_EQ(joined(read), c.read) << c.code;
    for (const auto& lookup : read) EXPECT_EQ(lookup.file, "hub/A.cpp");
  }
}

// The fixture package: ui/POP_Here (Layout holding Close and Top), Model (Top holding
// Title), SceneObj/Stage (Camera1 holding Spotlight) and a data file, sample.rows.
class LiteralLookupsPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = std::exchange(processServices().package,
                             std::make_shared<plat::Package>(CORVANE_TEST_DATA_DIR "/literal_package"));
    index = literal_lookups::PackageIndex::OfProcessPackage();
  }
  void TearDown() override { processServices().package = previous; }

  std::shared_ptr<const plat::Package> previous;
  literal_lookups::PackageIndex index;
};

TEST_F(LiteralLookupsPackage, APathIsAChainOfChildrenUnderOneObject) {
  EXPECT_EQ(index.templateCount(), 3u);
  const struct {
    const char* path;
    bool found;
  } cases[] = {
      {"Layout/Close", true},
      {"Layout", true},
      {"Top/Title", true},
      {"Camera1/Spotlight", true},  // a template in a subfolder
      {"Layout/Title", false},      // Title is below another object's Top
      {"Layout/Top/Title", false},  // a Top, but not the one holding Title
      {"Close/Layout", false},
      {"POP_Here/Layout", false},  // a template's root is no object's child
      {"Layout/Close/", false},
      {"Gone", false},
  };
  for (const auto& c : cases) EXPECT_EQ(index.HasChildPath(c.path), c.found) << c.path;
}

TEST_F(LiteralLookupsPackage, ATemplateIsWhatTheLoaderFinds) {
  const struct {
    const char* path;
    bool found;
  } cases[] = {
      {"POP_Here", true},  // the loader also looks in ui/
      {"ui/POP_Here", true},
      {"SceneObj/Stage", true},
      {"Model", true},
      {"POP_Gone", false},
      {"Stage", false},
      {"sample.rows", false},  // a data file, no template
  };
  for (const auto& c : cases) EXPECT_EQ(literal_lookups::PackageIndex::HasTemplate(c.path), c.found) << c.path;
}

TEST_F(LiteralLookupsPackage, AbsentLookupsOutsideTheTableAndStaleEntriesFail) {
  const std::vector<literal_lookups::Lookup> lookups = {
      {"child", "hub/A.cpp", 3, "Layout/Close"},     // found
      {"child", "hub/A.cpp", 7, "Layout/Title"},     // absent, tabled
      {"child", "hub/A.cpp", 9, "Layout/Title"},     // absent, the same entry
      {"child", "hub/B.cpp", 4, "Layout/Title"},     // absent, tabled for another file only
      {"template", "hub/B.cpp", 12, "POP_Gone"},     // absent, not tabled
      {"template", "hub/B.cpp", 20, "POP_Here"},     // found, yet tabled
  };
  const lookup_check::Table table = lookup_check::ReadTable(
      "child hub/A.cpp * Layout/Title -- made at run time\n"
      "template hub/B.cpp - POP_Here -- no longer absent\n"
      "child hub/C.cpp * Gone -- no longer asked\n");
  const literal_lookups::Report report = literal_lookups::Check(lookups, index, table);
  const std::vector<std::string> expected = {
      "hub/B.cpp:4: no child path \"Layout/Title\" in the package, and not in the table",
      "hub/B.cpp:12: no template \"POP_Gone\" in the package, and not in the table",
      "table line 2: no longer true (the package has it, or the code no longer asks): template POP_Here asked by "
      "hub/B.cpp",
      "table line 3: no longer true (the package has it, or the code no longer asks): child Gone asked by hub/C.cpp",
  };
  EXPECT_EQ(report.failures, expected);
  ASSERT_EQ(report.lines.size(), 1u);
  EXPECT_NE(report.lines[0].find("absent: 4"), std::string::npos) << report.lines[0];
}

}  // namespace
