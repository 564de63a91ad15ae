/*
 * Drives the layer switcher over a small tree: a root object with two counting layers, Battle and
 * SlgMap, and no object for BossMap. The fixture builds this tree anew for each test. The tests
 * then act on the manager by tag and read back the layers' counters, the current object, the
 * parent of a moved node and the captured log. The last test uses a layer view by itself, without
 * the manager.
 */
#include "ui/services/anchored/DUIManager.h"

#include <gtest/gtest.h>

#include "platform/ui/binding/DataContext.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "ui/services/anchored/DynLayerViews.h"

namespace {

using Tag = DUIManager::UiTag;

class CountingView : public Corvane::UI::UIInterface {
 public:
  int shows = 0;
  int hides = 0;
  void Awake() override { initContext(std::make_shared<Corvane::UI::UIModel>()); }
  void show(const Corvane::UI::UIArgs& args) override {
    ++shows;
    UIInterface::show(args);
  }
  void hide() override {
    ++hides;
    UIInterface::hide();
  }
  void Clear() override {}
  void back() override {}
};

class DUIManagerTest : public ::testing::Test {
 protected:
  DUIManagerTest() {
    plat::GameObject& root = h.engine().CreateObject("DUI");
    // The root stays inactive until both layers and the manager are in place, so that activating
    // it presents the complete tree.
    root.SetActive(false);
    battle = &layer("Battle", root);
    slg = &layer("SlgMap", root);
    manager = &root.AddComponent<DUIManager>();
    root.SetActive(true);
  }
  CountingView& layer(const char* name, plat::GameObject& root) {
    plat::GameObject& object = h.engine().CreateObject(name, &root);
    // The data context goes on before the view, whose Awake calls initContext.
    object.AddComponent<plat::ui::DataContext>();
    return object.AddComponent<CountingView>();
  }

  testing_support::Harness h;
  CountingView* battle = nullptr;
  CountingView* slg = nullptr;
  DUIManager* manager = nullptr;
};

TEST_F(DUIManagerTest, OneLayerIsShownAtATime) {
  manager->switchTo(Tag::Battle);
  manager->switchTo(Tag::Battle);
  EXPECT_EQ(battle->shows, 1) << "the layer already shown is not shown again";
  EXPECT_EQ(manager->curTag, Tag::Battle);

  manager->switchTo(Tag::None);
  EXPECT_EQ(battle->hides, 1);
  EXPECT_FALSE(manager->currentUI);
  EXPECT_EQ(manager->curTag, Tag::Battle) << "None leaves the last tag";
  // The tag still says Battle after None, yet the layer must be shown again. The guard against a
  // repeated show therefore cannot rest on the tag alone; the empty current object matters too.
  manager->switchTo(Tag::Battle);
  EXPECT_EQ(battle->shows, 2);

  // Battle is current at this point, so the switch hides it a second time, after the hide caused
  // by None, and shows SlgMap once.
  manager->switchTo(Tag::SlgMap);
  EXPECT_EQ(battle->hides, 2);
  EXPECT_EQ(slg->shows, 1);
  manager->switchTo(Tag::BossMap);
  EXPECT_EQ(manager->currentUI.get(), &slg->gameObject()) << "a missing layer changes nothing";
}

TEST_F(DUIManagerTest, NodesAreFiledUnderTheirLayerAndMissingLayersWarn) {
  testing_support::LogCapture log;
  plat::GameObject& bar = h.engine().CreateObject("HpBar");
  // Values away from the defaults make the reset visible: filing the node must turn position 5
  // into 0 and scale 3 into 1.
  bar.transform().setLocalPosition(plat::Vector3{5, 5, 5});
  bar.transform().setLocalScale(plat::Vector3{3, 3, 3});
  manager->addNode(Tag::SlgMap, bar);
  EXPECT_EQ(bar.parent(), &slg->gameObject());
  EXPECT_EQ(bar.transform().localPosition(), plat::Vector3::zero);
  EXPECT_EQ(bar.transform().localScale(), plat::Vector3::one);

  EXPECT_EQ(manager->GetTagObj(Tag::BossMap), nullptr);
  // The lookup above and this call each log one warning, which makes the 2 below, and the bar
  // stays under SlgMap.
  manager->addNode(Tag::BossMap, bar);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Not fund this UI:BossMap"), 2);
  EXPECT_EQ(bar.parent(), &slg->gameObject());
}

TEST_F(DUIManagerTest, LayerViewsIgnoreTheirArguments) {
  plat::GameObject& object = h.engine().CreateObject("Formation");
  object.AddComponent<plat::ui::DataContext>();
  auto& view = object.AddComponent<DynFormation_View>();
  view.show({std::string("unused"), 3});
  EXPECT_TRUE(view.model->UIState());
  view.hide();
  EXPECT_FALSE(view.model->UIState());
}

}  // namespace
