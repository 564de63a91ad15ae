// The package's guide overlay pressed as a player does: the skip button of a caption
// sequence, the tap area of the hand and the mask, each through its template button.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "guide/overlay/Help_View.h"
#include "platform/core/GameObject.h"
#include "tests/guide/overlay/OverlayRig.h"
#include "tests/support/BindingCheck.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/UIManager.h"

namespace {

using overlay_tests::OverlayRig;
using Types = ShowGesture::GestureTypes;

// Shows the package's own HelpLayer template in the overlay rig and presses its buttons by scene
// path, so template, bindings and view are tested together. The constructor registers the view,
// loads and shows the template and runs a frame before it takes the component, and it throws if
// either is missing, so a test body has a view to work with. Tests build their paths with at() and
// read the results from the rig's counters and model.
struct PackageOverlay {
  OverlayRig rig;
  Help_View* view = nullptr;
  std::string base;

  PackageOverlay() {
    Help_View::Register();
    auto pattern = ResourcesLoader::load("HelpLayer");
    if (!pattern) throw std::runtime_error("no HelpLayer template");
    plat::GameObject& root = rig.ui.show(*pattern);
    rig.ui.frames(1);
    view = root.GetComponent<Help_View>();
    if (!view) throw std::runtime_error("no Help_View on the HelpLayer template");
    // The name is read from the shown object, so the paths follow whatever name show() gave it.
    base = "UIRoot/" + root.name() + "/Layout_Up/";
  }
  std::string at(const std::string& child) const { return base + child; }
};

TEST(HelpLayerTemplate, BindsWhatItsModelOffersAndShowsNothingAtFirst) {
  PackageOverlay o;
  ASSERT_NE(o.view, nullptr);
  ASSERT_EQ(Help_View::Instance(), o.view);
  EXPECT_TRUE(testing_support::UnresolvedBindings(o.view->gameObject()).empty());
  EXPECT_EQ(o.rig.bindingWarnings(), 0);
  // A click that finds nothing to press returns false, which is how these checks see that a widget
  // is hidden.
  EXPECT_FALSE(o.rig.ui.click(o.at("Caption/Skip"))) << "no caption sequence, no skip button";
  EXPECT_FALSE(o.rig.ui.click(o.at("Mask"))) << "no mask";
  EXPECT_FALSE(o.rig.ui.click(o.at("Gesture/Tap"))) << "no hand";
}

TEST(HelpLayerTemplate, SkipButtonEndsTheCaptionsWithoutTheirCallback) {
  PackageOverlay o;
  o.view->showCaption({"cap10", "cap4"}, {}, true);
  int finished = 0;
  Help_Model::m_onFinishCallBack = [&finished] { ++finished; };
  o.rig.advance(1.0f);
  EXPECT_EQ(o.rig.ui.text(o.at("Caption/Bottom/Label")), "0123456789") << "the first caption, typed";

  ASSERT_TRUE(o.rig.ui.click(o.at("Caption/Skip")));
  EXPECT_EQ(o.rig.skips, 1);
  EXPECT_FALSE(o.rig.model().ShowCaptionProperty.get());
  // Left alone, the captions would last 7 s, half a second for each of 10 + 4 characters, so 10 s
  // would expose a callback that was merely delayed.
  o.rig.advance(10.0f);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(o.rig.ui.click(o.at("Caption/Skip"))) << "hidden with the captions";
}

TEST(HelpLayerTemplate, TheHandForwardsItsTapAndThePermittedMaskAnswers) {
  PackageOverlay o;
  // The hand points at the Building panel, so that panel has to be the current one for the hand to
  // show.
  o.rig.makeManager().currentTag = Corvane::UI::UiTag::Building;
  overlay_tests::TapTarget& target = o.rig.target("Building");
  o.view->showGesture(Types::tap, "UIRoot/Building", "", "tip", "", true, Help_View::kNoPosition, nullptr, true);
  o.rig.ui.frames(1);
  EXPECT_EQ(o.rig.ui.text(o.at("Gesture/Tap/Hand/tips/Label")), "tap here");

  ASSERT_TRUE(o.rig.ui.click(o.at("Gesture/Tap")));
  EXPECT_EQ(target.clicks, 1);
  EXPECT_EQ(o.rig.fingerClicks, 1);
  EXPECT_EQ(o.rig.model().ShowGestureTypeProperty.get(), 0);

  // The tap set the gesture type to 0 but left the gesture shown, so the mask is still there to be
  // pressed.
  ASSERT_TRUE(o.rig.ui.click(o.at("Mask")));
  EXPECT_EQ(o.rig.masks, 1);
  EXPECT_FALSE(o.rig.model().ShowGestureProperty.get());
}

}  // namespace
