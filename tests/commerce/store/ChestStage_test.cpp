// The package's chest stage with chest templates written here (a rigid body and the
// chest component, no art) on the 0.02 s physics step: the fall and landing from the
// spawn point, the drop callback 0.7 s after landing, the tilt from two engine
// draws, parked chests reused by name, the stage hidden mid-sequence, a chest at
// rest above the end point, a template that cannot be loaded, the package's
// month-card chest and its opening clip; then the buy-success sub-panel on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/chest/ChestStageBehavior.h"
#include "commerce/store/BuySuccessPanel.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/phys/Rigidbody.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/commerce/store/ChestStageRig.h"
#include "tests/support/WidgetShown.h"

namespace {

using store_tests::ChestRig;
using store_tests::goodsRow;

TEST(ChestStageTest, FallsLandsAndCallsBackOnce) {
  ChestRig rig;
  int called = 0;
  rig.stage->SpawnChest("Box_5", [&] { ++called; });
  ASSERT_NE(rig.chest(), nullptr);
  EXPECT_EQ(rig.chest()->gameObject().layer(), ChestStageBehavior::chestLayer);
  const int steps = rig.stepsToLanding();
  // From 3.0 under gravity and the extra pull: about 0.39 s.
  EXPECT_GE(steps, 18);
  EXPECT_LE(steps, 24);
  rig.advance(0.6f);
  EXPECT_EQ(called, 0) << "not before 0.7 s";
  rig.advance(0.2f);
  EXPECT_EQ(called, 1);
  rig.advance(1.0f);
  EXPECT_EQ(called, 1) << "once";
  EXPECT_FALSE(rig.stage->isDroping);
}

TEST(ChestStageTest, ParkedChestsAreTakenAgainByName) {
  ChestRig rig;
  rig.stage->SpawnChest("Box_5", {});
  ChestBehavior* a = rig.chest();
  rig.stage->SpawnChest("Box_1", {});
  ChestBehavior* b = rig.chest();
  ASSERT_NE(a, b);
  EXPECT_FALSE(a->gameObject().activeSelf()) << "the first is parked";
  rig.stage->SpawnChest("Box_5", {});
  EXPECT_EQ(rig.chest(), a) << "and taken again";
  EXPECT_EQ(a->gameObject().transform().localPosition().y, 3.0f) << "from the spawn point";
  EXPECT_EQ(rig.stage->ChestDic.size(), 1u);
  EXPECT_NE(rig.stage->ChestDic.find("Box_1"), nullptr);
}

TEST(ChestStageTest, EachSpawnTiltsByTwoEngineDrawsInWholeDegrees) {
  ChestRig rig;
  plat::Random& engine = plat::Random::global();
  plat::Random expected;
  expected.setState(engine.state());
  // Enough spawns, reused and new, to meet most of the 25 tilts, x and z apart.
  for (int i = 0; i < 40; ++i) {
    rig.stage->SpawnChest(i % 3 ? "Box_1" : "Box_5", {});
    const auto x = static_cast<float>(expected.Range(0, 5));
    const auto z = static_cast<float>(expected.Range(0, 5));
    const plat::Quaternion want = plat::Quaternion::Euler(x, 0.0f, z);
    const plat::Quaternion got = rig.chest()->gameObject().transform().localRotation();
    ASSERT_TRUE(got.x == want.x && got.y == want.y && got.z == want.z && got.w == want.w)
        << "spawn " << i << " tilted by (" << x << ", 0, " << z << ")";
  }
  EXPECT_EQ(engine.state(), expected.state()) << "two draws a spawn, no more";
}

TEST(ChestStageTest, HidingTheStageForgetsItsCallbacks) {
  ChestRig rig;
  int dropped = 0, opened = 0;
  // Hidden mid-drop, between the landing and the callback: the drop sequence stops and
  // the callback, with what it holds, is let go; each checked on its own.
  auto held = std::make_shared<int>(0);
  const std::weak_ptr<int> heldByCallback = held;
  rig.stage->SpawnChest("Box_5", [&dropped, held = std::move(held)] { ++dropped; });
  ASSERT_GT(rig.stepsToLanding(), 0);
  rig.stage->HideStage();
  EXPECT_FALSE(rig.stage->isDroping) << "no drop under way once hidden";
  EXPECT_TRUE(heldByCallback.expired()) << "the hidden drop's callback is let go";
  rig.stage->ShowStage();
  rig.advance(0.5f);
  EXPECT_EQ(rig.stage->delayCount, 0.0f) << "no countdown of the hidden drop runs on";
  rig.advance(0.5f);
  EXPECT_EQ(dropped, 0) << "a later showing fires nothing of the hidden one";
  EXPECT_EQ(rig.stage->delayCount, 0.0f);

  rig.stage->SpawnChest("Box_5", {});
  ChestBehavior* first = rig.chest();
  rig.stage->OpendChest([&] { ++opened; });
  EXPECT_TRUE(rig.stage->isOpening);
  rig.stage->SpawnChest("Box_1", {});
  first->OnOpened();
  EXPECT_EQ(opened, 0) << "a parked chest forgets its open callback";
}

TEST(ChestStageTest, RestingAboveTheEndPointAndMissingTemplates) {
  ChestRig rig;
  int dropped = 0;
  rig.stage->SpawnChest("Box_5", [&] { ++dropped; });
  rig.chest()->mrigidBody->setIsKinematic(true);  // held up, as on a ledge
  const int steps = rig.stepsToLanding(20);
  EXPECT_GE(steps, ChestStageBehavior::kRestSteps);
  EXPECT_LE(steps, ChestStageBehavior::kRestSteps + 1);
  rig.advance(0.8f);
  EXPECT_EQ(dropped, 1);

  int never = 0;
  rig.stage->SpawnChest("Box_missing", [&] { ++never; });
  EXPECT_EQ(rig.chest(), nullptr);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Log, "chest is null--Box_missing"), 1);
  rig.advance(1.0f);
  EXPECT_EQ(never, 0);
  rig.stage->OpendChest([] {});
  EXPECT_FALSE(rig.stage->isOpening) << "no chest, no opening";
}

TEST(ChestStageTest, ThePackagesStageAndMonthCardChest) {
  ChestRig rig;
  EXPECT_NE(rig.stage->endPoint.get(), nullptr);
  EXPECT_NE(rig.stage->anchor.get(), nullptr);
  EXPECT_NE(rig.stage->pool.get(), nullptr);
  EXPECT_NE(rig.stage->m_port.get(), nullptr) << "the viewport among the stage's children";
  int dropped = 0, opened = 0;
  rig.stage->SpawnChest("Box_MC", [&] { ++dropped; });
  ChestBehavior* chest = rig.chest();
  ASSERT_NE(chest, nullptr);
  ASSERT_NE(chest->mAnim.get(), nullptr);
  ASSERT_NE(chest->mrigidBody.get(), nullptr);
  EXPECT_EQ(chest->index, 5);
  const int steps = rig.stepsToLanding();
  EXPECT_GE(steps, 18);
  EXPECT_LE(steps, 24);
  rig.advance(0.8f);
  EXPECT_EQ(dropped, 1);

  // The "state" parameter plays the 1.0 s "open" clip; its events at 0.5 and 1.0 s.
  rig.stage->OpendChest([&] { ++opened; });
  EXPECT_EQ(chest->mAnim->GetInteger("state"), ChestBehavior::STATE_OPEN);
  rig.advance(0.4f);
  EXPECT_EQ(chest->effectOpen.get(), nullptr) << "no open effect before 0.5 s";
  rig.advance(0.2f);
  EXPECT_NE(chest->effectOpen.get(), nullptr);
  EXPECT_EQ(opened, 0) << "not opened before the clip's end";
  rig.advance(0.5f);
  EXPECT_EQ(opened, 1);
  rig.advance(2.0f);
  EXPECT_EQ(opened, 1) << "once";
}

TEST(BuySuccessPanelTest, GiftCellsAfterTheChestOpened) {
  ChestRig rig;
  auto gift = goodsRow(2003, StoreType::OTHER, Goods::SUB_RMB);
  gift->name = "gift_pack";
  gift->gearId = "3001:5,3002:3";
  rig.cache(StoreType::OTHER, {gift});
  rig.open();
  Messenger::Broadcast(EGameEvent::E_BuyGift_Success, std::int16_t{2003});
  auto* panel = rig.view().successPanel->GetComponent<BuySuccessPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->m_model->UIState());
  EXPECT_EQ(panel->m_model->GiftPackageNameProperty.get(), "gift_pack");
  EXPECT_TRUE(panel->m_model->GiftList.empty()) << "nothing before the chest opened";
  panel->ShowMySelf({std::int16_t{2003}});
  // The stage shows in the sub-panel's own chest frame.
  const plat::GameObject* topLeft = panel->gameObject().FindChild("Chest3D/TL_Anchor");
  const plat::GameObject* bottomRight = panel->gameObject().FindChild("Chest3D/BR_Anchor");
  ASSERT_TRUE(topLeft && bottomRight);
  EXPECT_EQ(rig.stage->m_port->topLeft.get(), topLeft);
  EXPECT_EQ(rig.stage->m_port->bottomRight.get(), bottomRight);
  ASSERT_GT(rig.stepsToLanding(), 0);
  rig.advance(0.8f);
  ASSERT_NE(rig.chest(), nullptr);
  EXPECT_EQ(rig.chest()->State(), ChestBehavior::STATE_OPEN) << "opened on landing";
  rig.chest()->gameObject().SendMessage("OnOpened");
  ASSERT_EQ(panel->m_model->GiftList.size(), 2u);
  EXPECT_EQ(panel->m_model->GiftList.at(0)->ValueProperty.get(), "[DCDCDC]5[-]");
  EXPECT_EQ(panel->m_model->GiftList.at(1)->ValueProperty.get(), "[DCDCDC]3[-]");
  // The package's cells show each material's flat icon, quality colour and name.
  const plat::GameObject* list = rig.view().successPanel->FindChild("Content/GiftList");
  ASSERT_NE(list, nullptr);
  const auto rows = list->GetComponent<plat::ui::ItemsSourceBinding>()->rows();
  ASSERT_EQ(rows.size(), 2u);
  using testing_support::componentAt;
  const auto* icon = componentAt<plat::ui::Sprite>(rows[0], "Icon");
  const auto* quality = componentAt<plat::ui::Sprite>(rows[0], "Quality");
  const auto* firstName = componentAt<plat::ui::Label>(rows[0], "Name");
  const auto* secondName = componentAt<plat::ui::Label>(rows[1], "Name");
  ASSERT_TRUE(icon && quality && firstName && secondName) << "each cell has an icon, a quality frame and a name";
  EXPECT_EQ(icon->spriteName(), "IC_mat_a");
  EXPECT_EQ(quality->color, *plat::ui::ParseHexColor("00a0e9")) << "quality 2";
  EXPECT_EQ(firstName->text, "[DCDCDC]mat_a[-]");
  EXPECT_EQ(secondName->text, "[DCDCDC]mat_b[-]");

  panel->HideMySelf();
  EXPECT_TRUE(panel->m_model->GiftList.empty());
  EXPECT_EQ(rig.chest(), nullptr) << "the stage is cleared";
  // Closed before landing: no cells ever.
  panel->ShowMySelf({std::int16_t{2003}});
  panel->HideMySelf();
  rig.advance(2.0f);
  EXPECT_TRUE(panel->m_model->GiftList.empty());
}

TEST(BuySuccessPanelTest, AGiftTheStoreNoLongerHoldsShowsNoEarlierName) {
  ChestRig rig;
  auto gift = goodsRow(2003, StoreType::OTHER, Goods::SUB_RMB);
  gift->name = "gift_pack";
  gift->gearId = "3001:5";
  rig.cache(StoreType::OTHER, {gift});
  rig.open();
  auto* panel = rig.view().successPanel->GetComponent<BuySuccessPanel>();
  ASSERT_NE(panel, nullptr);
  panel->ShowMySelf({std::int16_t{2003}});
  EXPECT_EQ(panel->m_model->GiftPackageNameProperty.get(), "gift_pack");
  panel->HideMySelf();
  panel->ShowMySelf({std::int16_t{2099}});
  EXPECT_EQ(panel->m_model->GiftPackageNameProperty.get(), "");
  EXPECT_TRUE(panel->m_model->GiftList.empty());
}

}  // namespace
