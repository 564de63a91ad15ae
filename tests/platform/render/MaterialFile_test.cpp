/*
 * Loads materials from JSON text or from a package folder into the material library, then looks
 * them up by name. The loader returns how many materials it added and reports problems as
 * warnings, which the fixture's log captures for counting. A malformed entry costs only itself,
 * while a text without a usable list adds nothing.
 */
#include "platform/render/MaterialFile.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/Material.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "platform/res/Package.h"

namespace {

class MaterialFileTest : public ::testing::Test {
 protected:
  // The library is shared by the whole program, so it is emptied before a test and again after it;
  // a name left behind could make a lookup succeed wrongly.
  MaterialFileTest() { plat::MaterialLibrary::Clear(); }
  ~MaterialFileTest() override { plat::MaterialLibrary::Clear(); }
  testing_support::LogCapture log;
};

TEST_F(MaterialFileTest, EntriesBecomeLibraryMaterialsWithTheirShaderAndProperties) {
  // The first entry uses each kind of property, and the second has only a name, which is enough to
  // be a material.
  const char* json = R"({"materials": [
    {"name": "hull", "shader": "Ship/Hull", "colors": {"_Color": [1, 0.5, 0], "_EmissionColor": [0, 0, 0, 0.25]},
     "floats": {"_Glossiness": 0.75}, "textures": {"_MainTex": "hull_tex"}},
    {"name": "plain"}]})";
  EXPECT_EQ(plat::AddMaterialsFromJson(json, "test"), 2u);
  auto hull = plat::MaterialLibrary::Load("hull");
  ASSERT_NE(hull, nullptr);
  EXPECT_EQ(hull->shader, "Ship/Hull");
  // Fatal, because the next line dereferences the result; a material without the colour gives an
  // empty one, as "plain" shows below.
  ASSERT_TRUE(hull->color());
  EXPECT_TRUE(hull->color()->Equals(plat::Color(1, 0.5f, 0, 1))) << "three channels are opaque";
  EXPECT_TRUE(hull->GetColor("_EmissionColor")->Equals(plat::Color(0, 0, 0, 0.25f)));
  EXPECT_EQ(hull->GetFloat("_Glossiness"), 0.75f);
  EXPECT_EQ(hull->GetTexture("_MainTex"), "hull_tex");
  auto plain = plat::MaterialLibrary::Load("plain");
  ASSERT_NE(plain, nullptr);
  // A missing shader is not an error: it stays an empty text and logs no warning.
  EXPECT_TRUE(plain->shader.empty());
  EXPECT_FALSE(plain->color());
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);
}

// A bad entry is left out with a warning naming it; the good ones beside it are kept.
TEST_F(MaterialFileTest, AMalformedEntryIsLeftOutAndTheRestKept) {
  struct Case {
    const char* entry;
    const char* warning;
  };
  // The cases go from the entry itself, with the name missing, empty or not an object at all, down
  // to a single property of the wrong type. One bad property rejects the whole entry, so "m" is
  // not added without it.
  for (const Case& c : {Case{R"({"shader": "x"})", "an entry without a name"}, Case{R"({"name": ""})", "without a name"},
                        Case{R"(7)", "without a name"}, Case{R"({"name": "m", "shader": 3})", "shader is not a text"},
                        Case{R"({"name": "m", "colors": [1, 1, 1]})", "colors is not an object"},
                        Case{R"({"name": "m", "colors": {"_Color": [1, 1]}})", "\"_Color\" is not [r, g, b]"},
                        Case{R"({"name": "m", "colors": {"_Color": [1, "1", 1]}})", "\"_Color\" is not [r, g, b]"},
                        Case{R"({"name": "m", "floats": {"_F": "high"}})", "\"_F\" is not a number"},
                        Case{R"({"name": "m", "textures": {"_MainTex": 4}})", "\"_MainTex\" is not a texture name"}}) {
    SCOPED_TRACE(c.entry);
    // Both are reset for each case: "kept" from the round before would satisfy the lookup, and old
    // warnings would add to the counts.
    plat::MaterialLibrary::Clear();
    log.clear();
    // The bad entry stands before the good one, so a loader that stopped at the first error would
    // lose "kept" and return 0.
    const std::string json = std::string(R"({"materials": [)") + c.entry + R"(, {"name": "kept"}]})";
    EXPECT_EQ(plat::AddMaterialsFromJson(json, "mats"), 1u);
    EXPECT_NE(plat::MaterialLibrary::Load("kept"), nullptr);
    EXPECT_EQ(log.count(plat::LogLevel::Warning, c.warning), 1);
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "'mats'"), 1) << "the warning names the file";
  }
}

TEST_F(MaterialFileTest, AFileThatIsNoListAddsNothing) {
  // Empty text, text that is not JSON, a list at the root, "materials" of the wrong type and
  // "materials" missing: they share one warning.
  for (const char* json : {"", "not json", "[]", R"({"materials": {}})", R"({"other": []})"}) {
    SCOPED_TRACE(json);
    log.clear();
    EXPECT_EQ(plat::AddMaterialsFromJson(json, "mats"), 0u);
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "is not an object with a list"), 1);
  }
}

TEST_F(MaterialFileTest, APackageWithoutAMaterialFileAddsNoneWithAWarning) {
  testing_support::TempDir folder;
  // The folder exists but is still empty, so the missing file is a warning and a count of 0, not
  // an exception.
  EXPECT_EQ(plat::AddPackageMaterials(plat::Package(folder.path())), 0u);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "no material file"), 1);
  folder.write("materials.json", R"({"materials": [{"name": "a"}, {"name": "b"}]})");
  // A new Package is made over the same folder, now that the file has been written into it.
  EXPECT_EQ(plat::AddPackageMaterials(plat::Package(folder.path())), 2u);
  EXPECT_NE(plat::MaterialLibrary::Load("b"), nullptr);
}

}  // namespace
