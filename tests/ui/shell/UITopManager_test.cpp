/*
 * Drives the static calls of UITopManager inside a rigged engine and checks which objects then
 * stand under UIRoot/Overlay, which callbacks run and which store orders go out. Each test gets
 * its own ShellRig, whose frame() and advance() let time pass and whose ui clicks objects by path.
 * A Pump object in the fixture ticks the waiting screen, so its timers run along with the frames.
 * The payment channel fields and the blueprint reader are static, so the tests that change them
 * set them again before they end.
 */
#include "ui/shell/UITopManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "net/waiting/ServerWaitOverlay.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/binding/VisibilityBinding.h"
#include "core/tables/rows/Display.h"
#include "ui/services/tooltip/POP_ToolTip_View.h"
#include "tests/ui/shell/ShellRig.h"
#include "ui/shell/POP_CommonDialog.h"
#include "ui/shell/ServerWaitScreen.h"
#include "ui/shell/ShellServices.h"

namespace {

using Corvane::UI::StoreOrder;
using Corvane::UI::UITopManager;

// Full paths from the scene root, with the (Clone) suffix of the instance. They must follow the
// template's node names: after a rename the EXPECT_FALSE checks on them would pass without testing
// anything.
constexpr const char* kWait = "UIRoot/Overlay/POP_ServerWait(Clone)";
constexpr const char* kMask = "UIRoot/Overlay/POP_ServerWait(Clone)/Mask";
constexpr const char* kState = "UIRoot/Overlay/POP_ServerWait(Clone)/state";
constexpr const char* kTip = "UIRoot/Overlay/POP_ServerWait(Clone)/Tip";
constexpr const char* kClose = "UIRoot/Overlay/POP_ServerWait(Clone)/Tip/Close";

// The network pump's per-frame tick of the waiting screen's timers.
class WaitingTick : public plat::Behaviour {
 public:
  // WaitingScreen() is dereferenced unchecked, so it must be non-null on every frame this
  // component updates, also before the first PopServerWaiting.
  void Update() override { UITopManager::WaitingScreen()->Tick(); }
};

class UITopManagerTest : public ::testing::Test {
 protected:
  // The body runs after rig is constructed, although rig is declared further down, so the engine
  // already exists here.
  UITopManagerTest() { rig.h.engine().CreateObject("Pump").AddComponent<WaitingTick>(); }
  // Null from Find is all that counts as not shown; false does not tell why the path was not
  // found.
  bool shown(const char* path) { return rig.h.engine().Find(path) != nullptr; }

  shell_testing::ShellRig rig;
};

TEST_F(UITopManagerTest, WaitingScreenMasksForOneSecond) {
  EXPECT_FALSE(UITopManager::IsShowServerWaiting());
  UITopManager::PopServerWaiting();
  EXPECT_TRUE(UITopManager::IsShowServerWaiting());
  EXPECT_TRUE(shown(kMask));
  EXPECT_FALSE(shown(kState));
  EXPECT_FALSE(shown(kTip));
  // 0.9 s is still inside the one second, and the further 0.2 s makes 1.1 s, past it. Neither
  // check lands on the limit itself, where float rounding could decide.
  rig.advance(0.9f);
  EXPECT_TRUE(UITopManager::IsShowServerWaiting());
  rig.advance(0.2f);
  EXPECT_FALSE(UITopManager::IsShowServerWaiting());
  EXPECT_FALSE(shown(kWait));
}

TEST_F(UITopManagerTest, DropLineNoticeStaysUntilHiddenAndItsButtonCloses) {
  UITopManager::PopServerWaiting(true);
  UITopManager::PopServerWaiting(false);
  // Twice the mask's one second, so a notice that had fallen back to the mask's timer would be
  // gone by now.
  rig.advance(2.0f);
  EXPECT_TRUE(shown(kTip)) << "a normal request never turns the notice back into a mask";
  UITopManager::HideServerWaiting();
  EXPECT_FALSE(UITopManager::IsShowServerWaiting());

  // The same call that left the notice alone above now gives a mask, because HideServerWaiting
  // also ended dropped-line mode.
  UITopManager::PopServerWaiting(false);
  EXPECT_TRUE(shown(kMask));
  EXPECT_FALSE(shown(kTip));
  rig.advance(1.1f);
  EXPECT_FALSE(UITopManager::IsShowServerWaiting());

  UITopManager::PopServerWaiting(true);
  rig.frame();
  ASSERT_TRUE(rig.ui.click(kClose));
  EXPECT_FALSE(UITopManager::IsShowServerWaiting());
  UITopManager::PopServerWaiting(false);
  EXPECT_TRUE(shown(kMask)) << "the close left dropped-line mode";
}

TEST_F(UITopManagerTest, SharedWidgetsAreRebuiltUnderTheNextScenesOverlay) {
  UITopManager::popWarning("net_busy");
  UITopManager::popDialog("net_busy", {}, {});
  UITopManager::ShowPOP_CommonDialog("net_busy");
  UITopManager::PopServerWaiting();
  // The object names matter: kMask is looked up through UIRoot/Overlay, so this scene has to
  // repeat them for the last check to find the mask.
  rig.h.engine().scenes().Register("universe", [](plat::Engine& engine) {
    plat::GameObject& root = engine.CreateObject("UIRoot");
    root.setLayer(8);
    root.AddComponent<plat::ui::UiRoot>();
    engine.CreateObject("Camera", &root).AddComponent<plat::ui::UiCamera>();
    plat::GameObject& overlay = engine.CreateObject("Overlay", &root);
    overlay.setLayer(8);
    overlay.AddComponent<UITopManager>();
  });
  rig.h.engine().scenes().LoadScene("universe");
  rig.frame();
  // Nothing was hidden before the load, so these checks show that the manager drops its references
  // to the old scene's widgets and does not keep stale pointers.
  EXPECT_EQ(UITopManager::warningObj(), nullptr);
  EXPECT_EQ(UITopManager::DialogObj(), nullptr);
  EXPECT_FALSE(UITopManager::IsShowServerWaiting());

  const plat::GameObject* overlay = UITopManager::OverlayRoot();
  ASSERT_NE(overlay, nullptr);
  // An ASSERT, since the next line dereferences warningObj().
  ASSERT_TRUE(UITopManager::popWarning("net_busy"));
  EXPECT_EQ(UITopManager::warningObj()->parent(), overlay);
  UITopManager::popDialog("net_busy", {}, {});
  EXPECT_EQ(UITopManager::DialogObj()->parent(), overlay);
  UITopManager::ShowPOP_CommonDialog("net_busy");
  EXPECT_EQ(UITopManager::commonDialogObj()->parent(), overlay);
  UITopManager::PopServerWaiting();
  EXPECT_TRUE(UITopManager::IsShowServerWaiting());
  EXPECT_TRUE(shown(kMask));
}

TEST_F(UITopManagerTest, CommonDialogIsBuiltOnceAndAgainAfterItWentBack) {
  int runs = 0;
  UITopManager::ShowPOP_CommonDialog("net_busy", "rule_title", [&] { ++runs; });
  plat::GameObject* first = UITopManager::commonDialogObj();
  rig.frame();
  EXPECT_EQ(rig.ui.text("UIRoot/Overlay/POP_CommonDialog(Clone)/Content/Title"), "Rules");
  EXPECT_EQ(rig.ui.text("UIRoot/Overlay/POP_CommonDialog(Clone)/Content/Info"), "The server is busy");
  ASSERT_TRUE(rig.ui.click("UIRoot/Overlay/POP_CommonDialog(Clone)/Content/Left"));
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(first->activeSelf()) << "hidden, not deactivated";
  EXPECT_FALSE(UITopManager::commonDialog()->model->UIState());

  UITopManager::ShowPOP_CommonDialog("net_busy");
  EXPECT_EQ(UITopManager::commonDialogObj(), first);
  // After back() the old pointer is only compared, not dereferenced, as its object may no longer
  // exist.
  UITopManager::commonDialog()->back();
  rig.frame();
  UITopManager::ShowPOP_CommonDialog("net_busy");
  EXPECT_NE(UITopManager::commonDialogObj(), nullptr);
  EXPECT_NE(UITopManager::commonDialogObj(), first);
}

TEST_F(UITopManagerTest, PaymentGoesByAccountChannel) {
  struct Case {
    AccountPlatform channel;
    bool quick;
    std::vector<StoreOrder> orders;
    bool inRmbPay;
  };
  const Case cases[] = {
      {AccountPlatform::haiwai, false, {StoreOrder::Platform}, true},
      {AccountPlatform::haiwai, true, {StoreOrder::Platform}, true},
      {AccountPlatform::Qlm, true, {StoreOrder::QlmChannel}, false},
      {AccountPlatform::mumu, true, {StoreOrder::MuMuChannel}, false},
      {AccountPlatform::huawei, true, {StoreOrder::Channel}, false},
      {AccountPlatform::huawei, false, {}, false},
  };
  // The channel pop-up is the store's; a probe stands in for it here.
  rig.addPanel("POP_Pay_View");
  std::vector<bool> inRmbPay;
  // Declared after inRmbPay, which its callback captures by reference, so it is destroyed before
  // the vector.
  Messenger::Subscription listening(Messenger::AddListener(
      EGameEvent::E_InRmbPay, Listener<bool>(this, "pay", [&](const bool& value) { inRmbPay.push_back(value); })));
  for (const Case& c : cases) {
    // The last digit is the quick flag and the rest the channel: a channel of value 3 with quick
    // login traces as 31.
    SCOPED_TRACE(static_cast<int>(c.channel) * 10 + c.quick);
    GameComponent::AccountPLATFORM_TYPE = c.channel;
    GameComponent::isQuick = c.quick;
    std::vector<StoreOrder> orders;
    // The hook captures this pass's orders by reference. Each pass installs a new one, and the one
    // set after the loop replaces the last before PopPayView runs again.
    Corvane::UI::shellServices().storeOrder = [&](StoreOrder kind, const std::any& goods) {
      EXPECT_EQ(std::any_cast<int>(goods), 42);
      orders.push_back(kind);
    };
    // The vector outlives the pass, so without this the events of earlier cases would be counted
    // again.
    inRmbPay.clear();
    UITopManager::PopPayView(std::any(42));
    EXPECT_EQ(orders, c.orders);
    // Compares the whole list: haiwai must send exactly one true, and the other channels no event
    // at all, not even false.
    EXPECT_EQ(inRmbPay, c.inRmbPay ? std::vector<bool>{true} : std::vector<bool>{});
  }
  const auto* popup = rig.h.engine().FindObjectOfType<shell_testing::ProbePanel_View>(true);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->shows, 1) << "only the channel without quick login asks the player";
  ASSERT_EQ(popup->lastArgs.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(popup->lastArgs[0]), 42);
  // In the table haiwai orders with or without quick login, so zero requests below can only come
  // from the empty goods.
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::haiwai;
  int requests = 0;
  Corvane::UI::shellServices().storeOrder = [&](StoreOrder, const std::any&) { ++requests; };
  UITopManager::PopPayView(std::any());
  EXPECT_EQ(requests, 0) << "no goods, no order";
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Brightmoor;
  GameComponent::isQuick = false;
}

TEST_F(UITopManagerTest, SuccessToastIgnoresAnEmptyText) { EXPECT_FALSE(UITopManager::PopSucess("")); }

TEST_F(UITopManagerTest, ALongPressTipOpensThePackagesToolTipWithItsFacesAndAttributeRows) {
  plat::ui::Localization::AddTexts({{"tip_name", "Cargo"}, {"tip_text", "Holds ore"}});
  plat::ui::Sprite& icon = rig.h.engine().CreateObject("Icon", &rig.ui.root()).AddComponent<plat::ui::Sprite>();
  icon.setSpriteName("IC_cargo");
  auto info = std::make_shared<TipInfo>();
  info->name = "tip_name";
  info->tip = "tip_text";
  UITopManager::PopToolTip(&icon, info, "", POP_ToolTip_Model::TipState_Normal);
  plat::GameObject* tip = UITopManager::toolTipObj();
  ASSERT_NE(tip, nullptr) << "the package holds the tooltip";
  auto* view = tip->GetComponent<POP_ToolTip_View>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->m_Layout) << "the frame is the child Layout";
  auto text = [&](const char* path) { return tip->FindChild(path)->GetComponent<plat::ui::Label>()->text; };
  auto visible = [&](const char* path) { return tip->FindChild(path)->GetComponent<plat::ui::VisibilityBinding>()->ObjectVisible(); };
  EXPECT_EQ(text("Layout/Normal/Name"), "Cargo");
  EXPECT_EQ(text("Layout/Normal/Tip"), "Holds ore");
  EXPECT_TRUE(visible("Layout/Normal"));
  EXPECT_FALSE(visible("Layout/Bluemap"));

  // The reader ignores the id it is given and returns two fixed rows, so the order checked below
  // is the order pushed here.
  POP_ToolTip_Model::SetBlueprintReader([](std::string_view, BlueprintTipData& out) {
    out.level = "3";
    for (const char* label : {"Armor", "Shield"}) {
      auto row = std::make_shared<TipBMPItem>();
      row->PropertyLable(label);
      row->PropertyLableColor("ffffff");
      out.items.push_back(row);
    }
  });
  // tip and view are not fetched again: the checks below rely on the second call reusing the same
  // tooltip object.
  UITopManager::PopToolTip(&icon, nullptr, "bluemap_7", POP_ToolTip_Model::TipState_Bluemap);
  EXPECT_TRUE(visible("Layout/Bluemap"));
  EXPECT_FALSE(visible("Layout/Normal"));
  std::vector<std::string> rows;
  plat::GameObject* list = tip->FindChild("Layout/Bluemap/Properties");
  for (std::size_t i = 0; i < list->childCount(); ++i) {
    plat::GameObject* row = list->GetChild(i);
    // Inactive children are passed over, so only rows in use are compared.
    if (row->activeSelf()) rows.push_back(row->FindChild("Lable")->GetComponent<plat::ui::Label>()->text);
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"Armor", "Shield"})) << "one row per attribute, in order";
  UITopManager::HideToolTip("");
  EXPECT_FALSE(view->m_model->UIState());
  // The reader is static and would otherwise stay installed for later tests.
  POP_ToolTip_Model::SetBlueprintReader({});
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning), 0);
}

}  // namespace
