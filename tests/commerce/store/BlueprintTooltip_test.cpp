// The press-and-hold tooltip of a blueprint box on the store's gear icons: the cell
// gives its icon the item's tooltip text, and the UI camera's hold reads it from the
// icon under the finger.
#include <gtest/gtest.h>

#include <string>

#include "commerce/store/StoreItemData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiCamera.h"
#include "scene/camera/TB2DOrbit.h"
#include "ui/services/widgets/BMTip.h"
#include "tests/commerce/store/StoreScreenRig.h"

namespace {

using store_tests::goodsRow;
using store_tests::StoreScreenRig;

// Holds a finger on the object for a few frames, with the hold probe on the UI camera;
// the text the probe read from the icon under the finger.
std::string holdOn(StoreScreenRig& rig, const plat::GameObject& icon) {
  plat::ui::UiCamera& camera = rig.ui.camera();
  TB2DOrbit* probe = camera.gameObject().GetComponent<TB2DOrbit>();
  if (!probe) probe = &camera.gameObject().AddComponent<TB2DOrbit>();
  rig.frame();
  const plat::Vector3 at = camera.WorldToScreenPoint(icon.transform().position());
  rig.ui.runtime().touches().Press(0, {at.x, at.y});
  rig.h.frames(10);
  rig.ui.runtime().touches().Release(0);
  rig.h.frames(2);
  return probe->tip;
}

TEST(BlueprintTooltip, HoldingABoxIconInTheStoreShowsItsBlueprint) {
  StoreScreenRig rig;
  auto goods = goodsRow(3006, StoreType::OTHER, Goods::SUB_UCOIN);
  goods->showType_ = 2;
  const std::string blueprint = R"({"name":"Lancer","lv":"5"})";
  goods->SetAwardList({{"IC_bluemap_random3", "box", "", 1, 1, blueprint}});
  rig.cache(StoreType::OTHER, {goods});
  rig.open({StoreType::OTHER});
  rig.frame();
  ASSERT_EQ(rig.cells(), (std::vector<std::int16_t>{3006}));
  plat::GameObject* gears = rig.view().gameObject().FindChild("Layout/PopWindow/List/0/Gears");
  ASSERT_NE(gears, nullptr);
  ASSERT_GE(gears->childCount(), 1u);
  const plat::GameObject* icon = nullptr;
  for (std::size_t i = 0; i < gears->childCount() && !icon; ++i) {
    const plat::GameObject* row = gears->GetChild(i);
    if (row && row->activeSelf()) icon = row->FindChild("Icon");
  }
  ASSERT_NE(icon, nullptr);
  const BMTip* holder = icon->GetComponent<BMTip>();
  ASSERT_NE(holder, nullptr) << "the gear icon holds its tooltip text";
  EXPECT_EQ(holder->tip, blueprint);
  EXPECT_EQ(holdOn(rig, *icon), blueprint);
}

}  // namespace
