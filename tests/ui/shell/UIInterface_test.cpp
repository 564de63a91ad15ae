/*
 * Tests the base classes of panels and sub-panels on a bare engine with a fake clock. A view is
 * given its model through initContext, and show and hide then act on the model's UIState, which
 * the optional fade binding follows. The small classes below supply the overrides the bases need
 * and count the calls.
 */
#include "ui/shell/UIInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Panel.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/FadeVisibilityBinding.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using Corvane::UI::UIArgs;
using Corvane::UI::UIModel;

// Notes how many arguments reach the model, then lets the base do the real work so that UIState
// still changes.
class CountingModel : public UIModel {
 public:
  void show(const UIArgs& args) override {
    argCounts.push_back(args.size());
    UIModel::show(args);
  }
  std::vector<std::size_t> argCounts;
};

class TestView : public Corvane::UI::UIInterface {
 public:
  void back() override {}
  void Clear() override {}
};

// The guards sit in the overrides, not in the base calls: CanShow stops a repeated show before the
// counter, and CanHide stops hiding what is not shown.
class TestSubView : public UISubInterface {
 public:
  void Clear() override {}
  void ShowMySelf(const UIArgs& args) override {
    if (!CanShow()) return;
    ++refreshes;
    UISubInterface::ShowMySelf(args);
  }
  void HideMySelf() override {
    if (CanHide()) UISubInterface::HideMySelf();
  }
  int refreshes = 0;
};

class UIInterfaceTest : public ::testing::Test {
 protected:
  template <class View>
  View& makeView(const char* name, bool withFade = false) {
    // The DataContext goes on before the view, and so does the fade binding, so that initContext
    // can find them on the same object.
    plat::GameObject& object = h.engine().CreateObject(name);
    object.AddComponent<plat::ui::DataContext>();
    if (withFade) {
      object.AddComponent<plat::ui::Panel>();
      auto& fade = object.AddComponent<plat::ui::FadeVisibilityBinding>();
      fade.path = "UIState";
    }
    return object.AddComponent<View>();
  }

  testing_support::LogCapture log;
  testing_support::Harness h;
};

TEST_F(UIInterfaceTest, ShowNeverHandsTheViewsArgumentsToTheModel) {
  TestView& view = makeView<TestView>("Panel");
  auto model = std::make_shared<CountingModel>();
  view.initContext(model);
  EXPECT_EQ(view.gameObject().GetComponent<plat::ui::DataContext>()->context(), model.get());
  view.show({1, std::string("two"), 3.0f});
  // One call with zero arguments: the view was given three and kept them from its model.
  EXPECT_EQ(model->argCounts, std::vector<std::size_t>{0});
  EXPECT_TRUE(model->UIState());
  view.hide();
  EXPECT_FALSE(model->UIState());
}

TEST_F(UIInterfaceTest, WithoutAModelShowAndHideOnlyWarn) {
  TestView& view = makeView<TestView>("Lonely");
  view.show({});
  view.hide();
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "context is nullLonely"), 1);
  // The shorter fragment matches both messages, so the two counts together mean that one warning
  // names the panel and the other does not.
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "context is null"), 2);
}

TEST_F(UIInterfaceTest, SubPanelShowsAndHidesOnlyOnChange) {
  TestSubView& sub = makeView<TestSubView>("Tab");
  auto model = std::make_shared<UIModel>();
  sub.initContext(model);
  EXPECT_FALSE(sub.CanHide());
  sub.ShowMySelf({});
  sub.ShowMySelf({});
  EXPECT_EQ(sub.refreshes, 1) << "a second show of a shown sub-panel refreshes nothing";
  EXPECT_TRUE(model->UIState());
  EXPECT_FALSE(sub.CanShow());
  sub.HideMySelf();
  EXPECT_FALSE(model->UIState());
  EXPECT_FALSE(sub.CanHide());

  TestSubView& empty = makeView<TestSubView>("NoModel");
  // Without a model both questions are answered with no, so such a sub-panel can be neither shown
  // nor hidden.
  EXPECT_FALSE(empty.CanShow());
  EXPECT_FALSE(empty.CanHide());
}

TEST_F(UIInterfaceTest, FadeEndsAreReportedWithThePanelsName) {
  TestView& view = makeView<TestView>("Faded", true);
  std::vector<std::string> reports;
  // The listener may be added before initContext, which is what fills in fadeBinding.
  plat::bind::Subscription listening = view.AddFadeOver(
      [&](const std::string& name, bool visible) { reports.push_back(name + (visible ? " in" : " out")); });
  view.initContext(std::make_shared<UIModel>());
  ASSERT_TRUE(view.fadeBinding);
  view.show({});
  // The fade has to finish on the fake clock before hide starts the next one, otherwise the "in"
  // report might not arrive.
  h.advance(0.5f);
  view.hide();
  h.advance(0.5f);
  EXPECT_EQ(reports, (std::vector<std::string>{"Faded in", "Faded out"}));

  plat::bind::Subscription never;
  never.reset();
  EXPECT_EQ(view.fadeOverListeners(), 1u) << "removing a subscriber never added changes nothing";
  listening.reset();
  EXPECT_EQ(view.fadeOverListeners(), 0u);
}

TEST_F(UIInterfaceTest, WithoutAFadeBindingNoFadeIsReported) {
  TestView& view = makeView<TestView>("Plain");
  int reports = 0;
  plat::bind::Subscription listening = view.AddFadeOver([&](const std::string&, bool) { ++reports; });
  // The view works as usual without the binding; only the end of a fade goes unreported, even
  // after time has passed.
  view.initContext(std::make_shared<UIModel>());
  EXPECT_FALSE(view.fadeBinding);
  view.show({});
  h.advance(0.5f);
  EXPECT_EQ(reports, 0);
}

}  // namespace
