/*
 * Checks how JSON fields are read onto a rigidbody, a material pointer and a renderer's material
 * list. Each test gives the target known values first, reads the fields through a FieldReader and
 * looks at what changed, which separates fields that keep their old value when absent from those
 * that fall back to a fixed one. Materials are found by name in a static library that the tests
 * fill and clear.
 */
#include "platform/ui/template/EngineFields.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/phys/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(EngineFieldsTest, ABodyTakesItsGivenFieldsAndFloatsWithMassOneWithoutThem) {
  testing_support::Harness h;
  struct Case {
    nlohmann::json fields;
    float mass;
    bool gravity;
    float drag;
  };
  // Without their fields, mass becomes 1 and gravity is off, but drag keeps the 0.5 set
  // beforehand.
  const Case cases[] = {
      {nlohmann::json::object(), 1.0f, false, 0.5f},
      {{{"mass", 10.0f}, {"useGravity", true}, {"drag", 2.0f}}, 10.0f, true, 2.0f},
      {{{"useGravity", false}}, 1.0f, false, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.dump());
    plat::GameObject& object = h.engine().CreateObject("body");
    auto& body = object.AddComponent<plat::phys::Rigidbody>();
    // Differs from 1, so a reader that left an absent mass alone would be caught.
    body.setMass(3.0f);
    body.setDrag(0.5f);
    plat::ui::FieldReader fields(c.fields, "test", object, object);
    plat::ui::ReadRigidbodyFields(body, fields);
    EXPECT_FLOAT_EQ(body.mass(), c.mass);
    EXPECT_EQ(body.useGravity(), c.gravity);
    EXPECT_FLOAT_EQ(body.drag(), c.drag);
  }
}

TEST(EngineFieldsTest, AMaterialFieldNamesALibraryMaterialAndAnAbsentOneKeepsTheValue) {
  testing_support::Harness h;
  testing_support::LogCapture log;
  auto hide = std::make_shared<plat::Material>("hide");
  plat::MaterialLibrary::Add(hide);
  plat::GameObject& object = h.engine().CreateObject("unit");
  nlohmann::json json = {{"known", "hide"}, {"unknown", "nowhere"}};
  plat::ui::FieldReader fields(json, "test", object, object);
  auto kept = std::make_shared<plat::Material>("own");
  // Starts as the object's own material. The checks compare pointers, so they test for the same
  // instance and not for an equal name.
  std::shared_ptr<plat::Material> out = kept;
  plat::ui::ReadMaterialField(fields, "absent", out);
  EXPECT_EQ(out, kept);
  plat::ui::ReadMaterialField(fields, "known", out);
  EXPECT_EQ(out, hide);
  // Unlike an absent field, a name the library lacks clears the pointer and logs a warning.
  plat::ui::ReadMaterialField(fields, "unknown", out);
  EXPECT_EQ(out, nullptr);
  EXPECT_TRUE(log.contains("Material nowhere not found"));
  // The library is static, so its entries would otherwise reach later tests.
  plat::MaterialLibrary::Clear();
}

TEST(EngineFieldsTest, ARenderersMaterialsAreTheLibrarysOfTheNamesInOrder) {
  testing_support::Harness h;
  testing_support::LogCapture log;
  auto hull = std::make_shared<plat::Material>("hull");
  auto glass = std::make_shared<plat::Material>("glass");
  plat::MaterialLibrary::Add(hull);
  plat::MaterialLibrary::Add(glass);
  struct Case {
    nlohmann::json fields;
    plat::MaterialList materials;
  };
  const auto own = std::make_shared<plat::Material>("own");
  // An absent list keeps the renderer's own material, while an empty one removes it. Order and
  // repeats follow the names, and an unknown name is left out without a null in its place: hull,
  // nowhere, hull gives two entries. The empty list is written with array() because empty braces
  // would give a JSON null.
  const Case cases[] = {
      {nlohmann::json::object(), {own}},
      {{{"materials", {"glass", "hull"}}}, {glass, hull}},
      {{{"materials", {"hull", "nowhere", "hull"}}}, {hull, hull}},
      {{{"materials", nlohmann::json::array()}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.dump());
    plat::GameObject& object = h.engine().CreateObject("model");
    auto& renderer = object.AddComponent<plat::Renderer>();
    // Gives each renderer a material to lose, so keeping the list and emptying it have different
    // results.
    renderer.setSharedMaterials({own});
    plat::ui::FieldReader fields(c.fields, "test", object, object);
    plat::ui::ReadRendererFields(renderer, fields);
    EXPECT_EQ(renderer.sharedMaterials(), c.materials);
  }
  EXPECT_TRUE(log.contains("Material nowhere not found"));
  plat::MaterialLibrary::Clear();
}

}  // namespace
