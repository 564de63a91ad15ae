/*
 * Connects the pass screen and its two purchase pop-ups to their models, and registers the three
 * as templates. The main view remembers its side tab and sub-tab across a hide and restores them
 * on the next show, while back and ReLoad forget them. Its model calls back through hooks for
 * scrolling and for the countdown, a named routine that runs until stopped. Each hook holds a
 * checked reference to its view, so a call after the view is gone does nothing.
 */
#include "commerce/battlepass/BattlePass_View.h"

#include <optional>
#include <string>

#include "commerce/activity/InstallActivityScreens.h"
#include "commerce/battlepass/BattlePassManager.h"
#include "platform/core/ChildComponent.h"
#include "platform/host/Host.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/missions/MissionRefreshCountdown.h"
#include "ui/shell/UIManager.h"

namespace {

// Start and stop find the routine by this name, so both must use the same one.
constexpr const char* kRefreshShow = "RefreshShow";

template <class View>
void registerTemplate(const char* name) {
  // Skipping names already present lets InstallBattlePassScreens run again without registering
  // these views twice.
  if (!plat::ui::TemplateRegistry::Has(name)) plat::ui::TemplateRegistry::Register<View>(name);
}

}  // namespace

void BattlePass_View::Awake() {
  const plat::GameObject& root = gameObject();
  model = std::make_shared<BattlePass_Model>();
  initContext(model);
  dailyScrollView = plat::Ref<plat::ui::ScrollView>(plat::FindChildComponent<plat::ui::ScrollView>(root, "DailyQuest/QuestList"));
  chanllengScrollView =
      plat::Ref<plat::ui::ScrollView>(plat::FindChildComponent<plat::ui::ScrollView>(root, "ChanllengQuest/QuestList"));
  exhangeScrollView = plat::Ref<plat::ui::ScrollView>(plat::FindChildComponent<plat::ui::ScrollView>(root, "Exchange/QuestList"));
  const plat::Ref<BattlePass_View> self(this);
  model->viewHooks.resetScroll = [self](std::int32_t tab) {
    BattlePass_View* view = self.get();
    if (!view) return;
    // Tabs other than daily and challenge fall through to the exchange list; the model passes just
    // those three.
    const auto& scroll = tab == BattlePass_Model::TabIndex_DailyQuest      ? view->dailyScrollView
                         : tab == BattlePass_Model::TabIndex_ChanllengQuest ? view->chanllengScrollView
                                                                            : view->exhangeScrollView;
    if (plat::ui::ScrollView* found = scroll.get()) found->ResetPosition();
  };
  model->viewHooks.startRefreshShow = [self] {
    if (BattlePass_View* view = self.get()) view->StartRefreshShow();
  };
  // Without a host there is no subscription, and the screen works without prices pushed from
  // outside.
  if (auto host = plat::currentHost()) {
    goodsPrice_ = host->callbacks().on("SetGoodsPrice", [self](const std::string& text) {
      if (BattlePass_View* view = self.get()) view->SetGoodsPrice(text);
    });
  }
}

void BattlePass_View::OnDestroy() {
  if (model) model->RemoveListener();
}

void BattlePass_View::show(const Corvane::UI::UIArgs& args) {
  // The reply comes later, so the rest of this method draws from the state already cached; the
  // listeners added next let the model redraw when the new state is announced.
  BattlePassManager::SendRefreshBattlePass();
  model->AddListener();
  model->InitTabList();
  // The panel base marks the screen open, so what binds to its state sees it.
  Corvane::UI::UIInterface::show(args);
  if (lastLeftTabIndex < 0) {
    if (!model->LeftTabList.empty()) model->LeftTabList.SelectItem(0);
    return;
  }
  // The side tab is still selected from before the hide, so selecting it again would not fire a
  // redraw; the page is drawn directly. That resets the challenge and shop pages to sub-tab 0,
  // which is why the saved sub-tab is selected afterwards.
  model->RefreshPage(lastLeftTabIndex);
  if (lastTopIndex >= 0 && static_cast<std::size_t>(lastTopIndex) < model->TopTabList.size()) {
    model->TopTabList.SelectItem(lastTopIndex);
  }
}

void BattlePass_View::hide() {
  lastLeftTabIndex = model->TabIndex();
  lastTopIndex = model->TopTabList.selectedIndex();
  model->RemoveListener();
  StopRefreshShow();
  Corvane::UI::UIInterface::hide();
}

void BattlePass_View::back() {
  // Goes before the resets: if Back hides this view, hide stores the current tabs, and clearing
  // them first would let the next show restore them.
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back();
  lastLeftTabIndex = -1;
  lastTopIndex = -1;
}

void BattlePass_View::ReLoad() {
  lastLeftTabIndex = -1;
  lastTopIndex = -1;
  Corvane::UI::UIInterface::ReLoad();
}

void BattlePass_View::StartRefreshShow() {
  // Stopping first keeps a single countdown running, since the daily page asks for a start on each
  // redraw.
  StopRoutine(kRefreshShow);
  StartRoutine(kRefreshShow, RefreshShow());
}

void BattlePass_View::StopRefreshShow() { StopRoutine(kRefreshShow); }

plat::Routine BattlePass_View::RefreshShow() {
  // The routine keeps its own shared pointer, so the model stays alive across the waits.
  const std::shared_ptr<BattlePass_Model> shown = model;
  for (;;) {
    // No line leaves the last text in place, and the loop tries again a second later. It has no
    // exit of its own; hide ends it through StopRefreshShow.
    if (const std::optional<std::string> line = MissionRefreshCountdown(MissionCountdownLook::PlainLabel))
      shown->MissionRefreshTimeProperty.set(*line);
    co_await plat::WaitForSeconds{1.0f};
  }
}

void Pop_BuyBattlePass_View::Awake() {
  model = std::make_shared<Pop_BuyBattlePass_Model>();
  initContext(model);
  const plat::Ref<Pop_BuyBattlePass_View> self(this);
  model->hideView = [self] {
    if (Pop_BuyBattlePass_View* view = self.get()) view->hide();
  };
}

void Pop_BuyBattlePass_View::OnDestroy() {
  // Covers destruction without a hide; the check allows for a view whose Awake never ran.
  if (model) model->RemoveListener();
}

void Pop_BuyBattlePass_View::show(const Corvane::UI::UIArgs& args) {
  // The model is opened before the base shows the panel, so its data is set up by the time the
  // panel appears.
  model->Open();
  Corvane::UI::UIInterface::show(args);
}

void Pop_BuyBattlePass_View::hide() {
  model->RemoveListener();
  Corvane::UI::UIInterface::hide();
}

void Pop_BuyLevel_View::Awake() {
  model = std::make_shared<Pop_BuyLevel_Model>();
  initContext(model);
  const plat::Ref<Pop_BuyLevel_View> self(this);
  model->hideView = [self] {
    if (Pop_BuyLevel_View* view = self.get()) view->hide();
  };
  plat::GameObject* input = gameObject().FindChild("Input");
  // A layout without the Input child or its text field leaves inputFile empty and connects no
  // handlers; OnSubmite then returns at once.
  plat::ui::TextInput* field = input ? input->GetComponent<plat::ui::TextInput>() : nullptr;
  inputFile = field ? plat::Ref<plat::ui::TextInput>(*field) : plat::Ref<plat::ui::TextInput>();
  if (field) {
    field->onSelect = [self](bool selected) {
      if (Pop_BuyLevel_View* view = self.get()) view->InputSelectStatus(selected);
    };
    inputSubmit_ = field->onSubmit.connect([self](const std::string&) {
      if (Pop_BuyLevel_View* view = self.get()) view->OnSubmite();
    });
  }
}

void Pop_BuyLevel_View::InputSelectStatus(bool selected) {
  // Leaving the field counts as submitting, so a typed count is read even if it was never
  // confirmed.
  if (!selected) OnSubmite();
}

void Pop_BuyLevel_View::OnSubmite() {
  plat::ui::TextInput* field = inputFile.get();
  if (!model || !field) return;
  std::string text = field->value();
  // Takes the text by reference and may change it, hence the local copy and the comparison with
  // the field below.
  model->ReadTypedCount(text);
  // Only an empty text is filled in; the clamped count is not written back.
  if (text != field->value()) field->setValue(text);
}

void Pop_BuyLevel_View::show(const Corvane::UI::UIArgs& args) {
  model->Open(args);
  Corvane::UI::UIInterface::show(args);
}

void InstallBattlePassScreens() {
  // The pass opens the exchange and choose-ship pop-ups.
  InstallActivityScreens();
  registerTemplate<BattlePass_View>("BattlePass_View");
  registerTemplate<Pop_BuyBattlePass_View>("Pop_BuyBattlePass_View");
  registerTemplate<Pop_BuyLevel_View>("Pop_BuyLevel_View");
}
