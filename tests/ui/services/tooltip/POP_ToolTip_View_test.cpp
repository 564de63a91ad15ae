/*
 * Drives a tooltip view built from the Pop_ToolTip template and checks what its model holds and
 * where its frame lands. Each show call passes an icon sprite, the item info, a description and a
 * kind, 0 for an item or 1 for a blueprint, in that order. Item texts go through the localization
 * table, while blueprint data comes from a reader installed on the model.
 */
#include "ui/services/tooltip/POP_ToolTip_View.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/ui/Localization.h"
#include "platform/ui/UiCamera.h"
#include "tests/support/Harness.h"
#include "tests/support/PackageTemplates.h"
#include "ui/services/ServiceComponents.h"

namespace {

using plat::GameObject;
using plat::Vector3;

std::shared_ptr<TipBMPItem> attribute(const std::string& label, const std::string& color) {
  auto item = std::make_shared<TipBMPItem>();
  item->PropertyLable(label);
  item->PropertyLableColor(color);
  return item;
}

class ToolTipTest : public ::testing::Test {
 protected:
  // RegisterServiceComponents runs ahead of Instantiate, because the new root must already carry a
  // POP_ToolTip_View when GetComponent looks for it.
  ToolTipTest() {
    plat::ui::Localization::SetTable(
        "EN", {{"randomSkill", "Random skill"}, {"randomProperty", "Random trait"}, {"tip_name", "Cargo"}, {"tip_text", "Holds ore"}});
    camera = &h.engine().CreateObject("UICamera").AddComponent<plat::ui::UiCamera>();
    RegisterServiceComponents();
    GameObject& root = testing_support::PackageTemplateOrNone("Pop_ToolTip")->Instantiate(h.engine());
    view = root.GetComponent<POP_ToolTip_View>();
    GameObject& iconObject = h.engine().CreateObject("Icon");
    icon = &iconObject.AddComponent<plat::ui::Sprite>();
    icon->setSpriteName("IC_cargo");
  }
  // Table and reader are static and would outlive the test. The blueprint test's reader also holds
  // a reference to a local map, so an empty reader replaces it here.
  ~ToolTipTest() override {
    plat::ui::Localization::Reset();
    POP_ToolTip_Model::SetBlueprintReader({});
  }

  void placeIcon(float viewportX, float viewportY) {
    icon->transform().setPosition(camera->ViewportToWorldPoint(Vector3{viewportX, viewportY, 0}));
  }
  // Converts back to the viewport units that placeIcon takes, so icon and frame positions can be
  // compared directly.
  Vector3 frameViewport() const { return camera->WorldToViewportPoint(view->m_Layout->transform().position()); }
  void showItem(std::shared_ptr<const TipInfo> info) {
    view->show({plat::Ref<plat::ui::Sprite>(icon), std::move(info), std::string(), std::int32_t{0}});
  }
  // The sprite may be null, which stands for a tip that has no icon to be placed beside.
  void showBlueprint(const std::string& description, plat::ui::Sprite* sprite) {
    view->show({plat::Ref<plat::ui::Sprite>(sprite), std::shared_ptr<const TipInfo>(), description, std::int32_t{1}});
  }

  testing_support::Harness h;
  plat::ui::UiCamera* camera = nullptr;
  POP_ToolTip_View* view = nullptr;
  plat::ui::Sprite* icon = nullptr;
};

TEST_F(ToolTipTest, ItemTipNamesTheRowAndPlacesTheFrameBesideTheIcon) {
  auto info = std::make_shared<TipInfo>();
  info->name = "tip_name";
  info->tip = "tip_text";
  struct Case {
    float x, y;
    float frameX, frameY;
  };
  // Both are fractions of the viewport height: gap is about 0.107 and frame is 0.32.
  const float gap = 8.0f / 75.0f;
  const float frame = 240.0f / 750.0f;  // the package's frame, 240 high
  // The frame normally sits above the icon: y 0.3 gives 0.3 + 0.107 + 0.32 = 0.727. At y 0.95 that
  // would be 1.377, beyond the top edge, so the frame goes below instead, at 0.843. Icons at x 0
  // and 1 have their frame held at 0.25 and 0.75.
  for (const Case& c : {Case{0.5f, 0.5f, 0.5f, 0.5f + gap + frame}, Case{0.5f, 0.95f, 0.5f, 0.95f - gap},
                        Case{0.0f, 0.3f, 0.25f, 0.3f + gap + frame}, Case{1.0f, 0.3f, 0.75f, 0.3f + gap + frame}}) {
    placeIcon(c.x, c.y);
    showItem(info);
    EXPECT_NEAR(frameViewport().x, c.frameX, 1e-4f) << c.x << "," << c.y;
    EXPECT_NEAR(frameViewport().y, c.frameY, 1e-4f) << c.x << "," << c.y;
  }
  EXPECT_EQ(view->m_model->TipState(), POP_ToolTip_Model::TipState_Normal);
  EXPECT_EQ(view->m_model->Name(), "Cargo");
  EXPECT_EQ(view->m_model->Tip(), "Holds ore");
  EXPECT_EQ(view->m_model->Icon(), "IC_cargo");
  EXPECT_TRUE(view->m_model->UIState());
  view->hide();
  EXPECT_FALSE(view->m_model->UIState());
  // A second hide must be harmless and leave the state false.
  view->hide();
  EXPECT_FALSE(view->m_model->UIState());
}

TEST_F(ToolTipTest, BlueprintTipReadsTheDescriptionThroughTheBlueprintManager) {
  std::map<std::string, BlueprintTipData> described;
  described["a"] = {"A", "3", "", "", "??", true, {}, ""};
  described["b"] = {"B", "9", "", "sk_laser", "Laser", true, {}, "ship_a"};
  described["c"] = {"C", "2", "5", "", "", false, {}, "ship_c"};
  // The reader is given only the part after "bluemap_", so "bluemap_a" arrives as "a". A key that
  // is not in the map would make at() throw.
  POP_ToolTip_Model::SetBlueprintReader([&](std::string_view text, BlueprintTipData& out) {
    out = described.at(std::string(text));
    if (text == "a") out.items = {attribute("??", "dcdcdc"), attribute("??", "ff0000"), attribute("Armor", "ffffff")};
  });
  struct Case {
    const char* description;
    const char* bg;
    std::int32_t skillClear;
    const char* skillName;
    bool research;
    const char* icon;
  };
  placeIcon(0.5f, 0.5f);
  for (const Case& c : {Case{"bluemap_a", "SK_scienceBG_03", 0, "??Random skill", false, "IC_chooseShip"},
                        Case{"bluemap_b", "SK_scienceBG_01", 1, "Laser", false, "ship_a_01"},
                        Case{"bluemap_c", "SK_scienceBG_08", 0, "??Random skill", true, "ship_c_01"},
                        Case{"bluemap", "SK_scienceBG_08", 0, "??Random skill", true, "ship_c_01"}}) {
    showBlueprint(c.description, icon);
    const POP_ToolTip_Model& model = *view->m_model;
    EXPECT_EQ(model.BG(), c.bg) << c.description;
    EXPECT_EQ(model.IsSkillClear(), c.skillClear) << c.description;
    EXPECT_EQ(model.SkillName(), c.skillName) << c.description;
    EXPECT_EQ(model.IsResearch(), c.research) << c.description;
    EXPECT_EQ(model.Icon(), c.icon) << c.description;
    EXPECT_TRUE(model.UIState());
    if (std::string(c.description) == "bluemap_a") {
      ASSERT_EQ(model.TipropertyList.size(), 3u);
      EXPECT_EQ(model.TipropertyList.at(0)->PropertyLable(), "???");
      EXPECT_EQ(model.TipropertyList.at(1)->PropertyLable(), "??Random trait");
      EXPECT_EQ(model.TipropertyList.at(2)->PropertyLable(), "Armor");
    }
  }
  // Hiding first makes the check below meaningful: UIState could be true again only if the call
  // with the null sprite had shown the tip.
  view->hide();
  showBlueprint("bluemap_b", nullptr);
  EXPECT_FALSE(view->m_model->UIState()) << "a blueprint tip that cannot be placed is not shown";
}

}  // namespace
