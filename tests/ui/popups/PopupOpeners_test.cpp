#include "ui/popups/PopupOpeners.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/PackageTemplates.h"
#include "tests/ui/popups/PopupRig.h"
#include "ui/popups/ReportPopup_View.h"
#include "ui/services/TemplateFiles.h"

namespace {

using popup_testing::PopupRig;

// A production pop-up that takes its two actions.
class StepUpProbe_View : public Corvane::UI::UIInterface, public StepUpProductionPopup {
 public:
  // The copy constructor passes only the base on and lets the probe's own fields start from their
  // defaults, so a copy counts its own shows and never inherits a prepared flag or actions from
  // the object it was copied from.
  StepUpProbe_View() = default;
  StepUpProbe_View(const StepUpProbe_View& other) : Corvane::UI::UIInterface(other) {}
  void show(const Corvane::UI::UIArgs& args) override {
    shownWith = args.size();
    ++shows;
    // Latches the flag at the moment of the show; reading prepared afterwards could not tell
    // whether the preparation came before or after.
    preparedAtShow = prepared;
  }
  void back() override {}
  void Clear() override {}
  void RefreshActions(std::function<void()> finish, std::function<void()> cancel) override {
    finishNow = std::move(finish);
    this->cancel = std::move(cancel);
  }
  std::size_t shownWith = 0;
  int shows = 0;
  bool prepared = false, preparedAtShow = false;
  std::function<void()> finishNow, cancel;
};

class PopupOpenersTest : public ::testing::Test {
 protected:
  // The rig is a member, so its constructor has already reset the loader when this body runs. The
  // hooks must be set here, after that reset, or they would be lost.
  PopupOpenersTest() {
    plat::ui::TemplateRegistry::Register<StepUpProbe_View>("StepUpProbe_View");
    // Pop-ups of other subsystems stood in for (the production one by a probe, the
    // collection one with no view); the rest from the test package.
    const std::map<std::string, ResourcesLoader::TemplatePtr, std::less<>> standIns = {
        {"POP_StepUpProduction",
         testing_support::PackageStandIn("POP_StepUpProduction", nlohmann::json::array({{{"type", "StepUpProbe_View"}}}))},
        {"ItemCollection_View", testing_support::PackageStandIn("ItemCollection_View", nlohmann::json::array())},
    };
    ResourcesLoader::Hooks hooks;
    // The table is captured by value because the loader keeps the hook after this constructor's
    // local map is gone. Its std::less<> comparator lets find take the string_view directly.
    hooks.source = [standIns](std::string_view path) -> ResourcesLoader::TemplatePtr {
      if (auto it = standIns.find(path); it != standIns.end()) return it->second;
      return LoadTemplateFromPackage(path);
    };
    ResourcesLoader::SetHooks(std::move(hooks));
  }

  PopupRig rig;
};

TEST_F(PopupOpenersTest, EachRequestPlacesANewCopyUnderThePanelRootAtScaleOne) {
  // A root scaled to 2 makes the later check meaningful: the copy's local scale has to be one
  // whatever its parent's scale is.
  rig.ui.root().transform().setLocalScale({2, 2, 2});
  POP_Report_View* first = PopupOpeners::CreateReportPage({std::string("u1"), std::string("Ace")});
  POP_Report_View* second = PopupOpeners::CreateReportPage({std::string("u2"), std::string("Bee")});
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->gameObject().parent(), &rig.ui.root());
  EXPECT_EQ(first->gameObject().name(), "POP_Report(Clone)");
  EXPECT_EQ(first->gameObject().transform().localScale(), plat::Vector3::one);
  EXPECT_EQ(second->report()->UserId, "Bee") << "shown with the caller's arguments";
}

TEST_F(PopupOpenersTest, ProductionPopupTakesItsActionsAfterItsShow) {
  int finished = 0;
  auto* view = dynamic_cast<StepUpProbe_View*>(
      PopupOpeners::CreatePOP_StepUpProduction([&] { ++finished; }, [] {}, {1, 2}));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->shownWith, 2u);
  ASSERT_TRUE(view->finishNow);
  view->finishNow();
  EXPECT_EQ(finished, 1);
}

TEST_F(PopupOpenersTest, APopupOfAnotherSubsystemIsPreparedBeforeItsOneShow) {
  auto* view = dynamic_cast<StepUpProbe_View*>(PopupOpeners::OpenUnderPanels(
      "POP_StepUpProduction", {1, 2, 3}, [](Corvane::UI::UIInterface& placed) {
        // A failed ASSERT in this callback leaves only the callback, so the outer test still
        // checks the returned view itself.
        auto* probe = dynamic_cast<StepUpProbe_View*>(&placed);
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->shows, 0);
        probe->prepared = true;
      }));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->shows, 1);
  EXPECT_TRUE(view->preparedAtShow);
  EXPECT_EQ(view->shownWith, 3u);
}

TEST_F(PopupOpenersTest, MissingRootTemplateOrViewOpensNothingAndSaysWhy) {
  EXPECT_EQ(PopupOpeners::OpenUnderPanels("POP_NotInThePackage", {1}), nullptr);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "POP_NotInThePackage not opened: its template is missing"), 1);

  EXPECT_EQ(PopupOpeners::ItemCollection_Page({3}), nullptr);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "ItemCollection_View not opened: its template has no view"), 1);
  // The copy is removed by the next frame rather than inside the failed call, so one frame runs
  // before the lookup.
  rig.ui.frames(1);
  EXPECT_FALSE(rig.exists("UIRoot/ItemCollection_View(Clone)")) << "the copy without a view goes";

  // Replaces the rig's whole hook set with one whose panel root is null; the rig's destructor
  // resets the openers afterwards.
  PopupOpenerHooks none;
  none.panelRoot = [] { return static_cast<plat::GameObject*>(nullptr); };
  PopupOpeners::SetHooks(std::move(none));
  EXPECT_EQ(PopupOpeners::CreateEvaluationPage({}), nullptr);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "there is no panel manager"), 1);
}

}  // namespace
