// Where the device asks for anchors, both colonize screens hold the frame of the upgrade
// pop-up they embed from its package template to their layouts.
#include <gtest/gtest.h>

#include "core/boot/ProcessServices.h"
#include "tests/strategy/colonize/FactoryRig.h"
#include "tests/strategy/colonize/ShipScreenRig.h"
#include "tests/support/AnchorEdges.h"

namespace colonize_upgrade_anchor_tests {
namespace {

using testing_support::ExpectAnchoredTo;

// The host answers that the anchors are to be set, for the scope's life (made after the
// rig, which sets the process services afresh).
struct AnchorsAsked {
  AnchorsAsked() { processServices().needSetAnchor = [] { return true; }; }
  ~AnchorsAsked() { processServices().needSetAnchor = nullptr; }
};

TEST(ColonizeUpgradeAnchors, BothScreensHoldTheEmbeddedPopUpsFrameToTheirLayout) {
  {
    SCOPED_TRACE("the colonize factory");
    factory_testing::FactoryRig rig;
    AnchorsAsked asked;
    rig.open();
    const ColonizeFactory_View& view = rig.view();
    ASSERT_TRUE(view.upPanelLayout) << "the pop-up's own layout";
    ASSERT_TRUE(view.upgradeGridAnchors);
    EXPECT_EQ(&view.upgradeGridAnchors->gameObject().transform().parent()->gameObject(), view.upPanelLayout.get());
    ExpectAnchoredTo(*view.upgradeGridAnchors, view.upPanelLayout.get(),
                     {{0.0f, 667}, {0.0f, 767}, {1.0f, -425}, {1.0f, -325}});
  }
  {
    SCOPED_TRACE("the colonize ship screen");
    colonize_tests::ShipScreenRig rig;
    AnchorsAsked asked;
    rig.addStation(7, 5, 2);
    const auto* view = rig.openFromPackage({true, false});
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->layout);
    ASSERT_TRUE(view->upPanelWidget);
    ASSERT_TRUE(view->upPanelBg) << "the background of the pop-up's grid";
    ExpectAnchoredTo(*view->upPanelWidget, view->layout.get(), {{0.0f, 677}, {0.0f, 777}, {1.0f, -425}, {1.0f, -325}});
    ExpectAnchoredTo(*view->upPanelBg, view->layout.get(), {{0.0f, -371}, {0.0f, -11}, {0.0f, 97}, {1.0f, -73}});
  }
}

}  // namespace
}  // namespace colonize_upgrade_anchor_tests
