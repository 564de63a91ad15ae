/*
 * Checks how a sprite finds the atlas for a new name and how atlases load from the test package.
 * Setting a name first tries the sprite's current atlas and turns to the static lookup when the
 * name is not there. That lookup belongs to the class, not to one sprite, so the first test puts
 * back the one it replaced.
 */
#include "platform/ui/Sprite.h"

#include <gtest/gtest.h>

#include "platform/res/Package.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::ui::Atlas;

TEST(SpriteTest, MovesToTheAtlasThatHoldsANewName) {
  testing_support::Harness h;
  auto icons = std::make_shared<Atlas>("Icon_Atlas", std::vector<std::string>{"coin", "metal"});
  auto skins = std::make_shared<Atlas>("Skin_Atlas", std::vector<std::string>{"skin_01", "coin"});
  int lookups = 0;
  plat::ui::Sprite::AtlasLookup previous = plat::ui::Sprite::SetAtlasLookup([&](std::string_view name) {
    ++lookups;
    for (const auto& atlas : {icons, skins}) {
      if (atlas->Has(name)) return std::shared_ptr<const Atlas>(atlas);
    }
    return std::shared_ptr<const Atlas>();
  });
  auto& sprite = h.engine().CreateObject("Icon").AddComponent<plat::ui::Sprite>();
  sprite.atlas = icons;

  sprite.setSpriteName("metal");
  EXPECT_EQ(lookups, 0) << "the current atlas has it";
  sprite.setSpriteName("skin_01");
  EXPECT_EQ(sprite.atlas, skins);
  // The lookup runs twice in the whole test, for "skin_01" and for "nowhere". "metal" is found in
  // the current atlas, and the empty name asks for nothing.
  sprite.setSpriteName("nowhere");
  EXPECT_EQ(sprite.atlas, skins) << "no atlas has it: the atlas stays";
  sprite.setSpriteName("");
  EXPECT_EQ(lookups, 2);
  // The lambda holds references to this test's locals, so it has to leave the static slot before
  // they go out of scope.
  plat::ui::Sprite::SetAtlasLookup(std::move(previous));
}

TEST(SpriteTest, AtlasesLoadFromThePackage) {
  testing_support::LogCapture log;
  plat::Package package(CORVANE_TEST_DATA_DIR "/package");
  std::shared_ptr<const Atlas> atlas = Atlas::Load(package, "uikit/Icons_Atlas", "Icon_Atlas");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->spriteNames(), (std::vector<std::string>{"coin", "metal", "crystal"}));
  EXPECT_EQ(Atlas::Load(package, "uikit/None_Atlas", "None"), nullptr);
  EXPECT_EQ(Atlas::Load(package, "uikit/Dialog", "Dialog"), nullptr);
  // Two of the loads give null, but together the three leave a single warning that matches
  // "sprites".
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "sprites"), 1);
}

}  // namespace
