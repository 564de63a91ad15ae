/*
 * Hosts the corps screen: it builds the model once, looks up the tab panels, tweens and allocation
 * widgets, and later reaches them through null-checked references. Opening subscribes the model,
 * sends the requests for the corps and its applicants, and starts with no tab chosen until an
 * argument or a reply picks one. The chosen tab is kept in the model while the panels are shown
 * and hidden here, so the two have to change together. Closing hides the panels and drops both the
 * subscriptions and the tab choice.
 */
#include "social/corps/Corps_View.h"

#include "core/scene/SceneReference.h"
#include "platform/core/GameObject.h"
#include "platform/core/MessageTable.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "player/corps/CorpsManager.h"
#include "social/ComponentAt.h"
#include "social/corps/CorpsContributionStore.h"
#include "social/corps/CorpsMemberPanel.h"
#include "social/corps/CorpsNoticePanel.h"
#include "social/corps/CorpsShipPanel.h"
#include "social/corps/CorpsStockPanel.h"
#include "social/corps/CorpsTechPanel.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace {

// Finds the panel by its concrete type and keeps it as the common base. A missing child, or a
// child without that component, gives an empty reference, which the methods below skip.
template <class Panel>
plat::Ref<UISubInterface> TabAt(plat::GameObject& root, std::string_view path) {
  plat::GameObject* child = root.FindChild(path);
  return plat::Ref<UISubInterface>(child ? child->GetComponent<Panel>() : nullptr);
}

}  // namespace

void Corps_View::Awake() {
  model = std::make_shared<Corps_Model>(*this);
  initContext(model);
  plat::GameObject& root = gameObject();
  subPanels[Corps_Model::TAB_MEMBER] = TabAt<CorpsMemberPanel>(root, "Layout/ListBox/MemberBox");
  subPanels[Corps_Model::TAB_SHIP] = TabAt<CorpsShipPanel>(root, "Layout/ListBox/ShipBox");
  subPanels[Corps_Model::TAB_STOCK] = TabAt<CorpsStockPanel>(root, "Layout/ListBox/stockBox");
  subPanels[Corps_Model::TAB_NOTICE] = TabAt<CorpsNoticePanel>(root, "Layout/ListBox/NoticeBox");
  subPanels[Corps_Model::TAB_TECH] = TabAt<CorpsTechPanel>(root, "Layout/ListBox/techBox");
  subPanels[Corps_Model::TAB_STORE] = TabAt<CorpsContributionStore>(root, "Layout/ListBox/contributionStore");
  mainTween = ComponentAt<plat::ui::PlayTween>(root, "Layout/Main");
  allocateTween = ComponentAt<plat::ui::PlayTween>(root, "Layout/AllocateMineral");
  emailTween = ComponentAt<plat::ui::PlayTween>(root, "Layout/EmailPanel/bg");
  // The widget callbacks hold a reference instead of this and resolve it on each call, so a slider
  // or input event that arrives after the view is gone does nothing.
  const plat::Ref<Corps_View> self(*this);
  allocateWidgets.connect(
      root, "Layout/AllocateMineral/SliderBar", "Layout/AllocateMineral/MineralBg",
      [self](float value) {
        if (Corps_View* view = self.get(); view && view->model) view->model->SliderMoved(value);
      },
      [self](bool selected, const std::string& typed) {
        if (Corps_View* view = self.get(); view && view->model) view->model->OnFinish(selected, typed);
      });
}

void Corps_View::show(const Corvane::UI::UIArgs& args) {
  if (!model) return;
  // Subscribed before the requests below go out, so their replies find a listener. The tab goes
  // back to 0 because the information reply opens the notice tab only when none is shown.
  model->AddListener();
  model->OptionIndex(0);
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(false);
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(SkyBoxBehaviour::NONE);
  CorpsManager::SendGetCorpInfo();
  CorpsManager::sendApplyList();
  UIInterface::show({});
  if (plat::ui::PlayTween* tween = mainTween.get()) tween->Play(true);
  if (args.size() != 1) return;
  // A single argument may name the opening tab. Just the member and store tabs are honoured;
  // another value or argument count leaves the tab at 0.
  const std::int32_t* tab = Corvane::UI::ArgAt<std::int32_t>(args, 0);
  if (!tab) return;
  if (*tab == Corps_Model::TAB_MEMBER) model->OptionMember();
  if (*tab == Corps_Model::TAB_STORE) model->OptionStore();
}

void Corps_View::hide() {
  for (std::int32_t tab = Corps_Model::TAB_MEMBER; tab <= Corps_Model::TAB_STORE; ++tab) {
    if (UISubInterface* panel = subPanel(tab)) panel->HideMySelf();
  }
  if (model) {
    model->RemoveListener();
    model->OptionIndex(0);
  }
  UIInterface::hide();
}

void Corps_View::back() {
  if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance()) ui->Back({});
}

void Corps_View::Clear() {
  for (std::int32_t tab :
       {Corps_Model::TAB_MEMBER, Corps_Model::TAB_TECH, Corps_Model::TAB_NOTICE, Corps_Model::TAB_STORE}) {
    if (UISubInterface* panel = subPanel(tab)) panel->ManulClear();
  }
  if (model) model->ShipAllocateList.clear();
}

UISubInterface* Corps_View::subPanel(std::int32_t tab) const {
  // Checked before the cast: -1 would become a huge index, and 7 is one past the last element.
  if (tab < Corps_Model::TAB_MEMBER || tab > Corps_Model::TAB_STORE) return nullptr;
  return subPanels[static_cast<std::size_t>(tab)].get();
}

void Corps_View::ShowPanel(std::int32_t tab) {
  // Passing 3 shows the stock tab, then hides 1, 2, 4, 5 and 6. Passing 0 shows nothing and hides
  // all six.
  if (UISubInterface* panel = subPanel(tab)) panel->ShowMySelf({});
  for (std::int32_t other = Corps_Model::TAB_MEMBER; other <= Corps_Model::TAB_STORE; ++other) {
    if (other == tab) continue;
    if (UISubInterface* panel = subPanel(other)) panel->HideMySelf();
  }
}

void Corps_View::NoCropsView() {
  if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance()) ui->Enter(Corvane::UI::UiTag::NoCorps, {1});
  Clear();
}

void Corps_View::NoticeChange() {
  if (model) model->ShowPublishProperty.set(true);
}

bool Corps_View::ReceiveMessage(std::string_view method, const std::string& text) {
  static const plat::MessageTable<Corps_View> table{{"NoticeChange", &Corps_View::NoticeChange}};
  // The base class is asked only about messages that this table does not handle.
  return table.Invoke(*this, method, text) || UIInterface::ReceiveMessage(method, text);
}
