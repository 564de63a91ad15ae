/*
 * Keeps one panel current and switches between the panels that are children of the manager. InitUI
 * fills the name-to-view map and starts a timer that opens the first panel. Enter, Jump, Back and
 * BackDefault differ in how they treat the history, then all hand over to switchTo, which hides
 * the old panel, records and shows the new one and broadcasts the change. Pop-ups take another
 * path: they are instantiated from templates and leave the current panel and the history alone.
 * Init has to run before InitUI, which reads delayHide to decide what stays active.
 */
#include "ui/shell/UIManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerGuard.h"
#include "net/ByteBuffer.h"
#include "net/Protocol.h"
#include "net/wiring/GameConnection.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/text/Trim.h"
#include "platform/ui/Sprite.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/preload/UIResourcesPreLoader.h"
#include "ui/shell/DialogSlg_View.h"
#include "ui/shell/PopupContracts.h"
#include "ui/shell/ShellServices.h"

namespace Corvane::UI {
namespace {

// The bare "client has entered" request of the system-setting module.
constexpr std::int8_t kClientEnteredSub = 4;

template <class T>
bool contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void announceSwitch(UiTag tag) {
  Messenger::Broadcast(EGameEvent::E_uiSwitch, tag);
  Messenger::Broadcast(EGameEvent::E_UiSwitch_HelpView, tag);
  Messenger::Broadcast(EGameEvent::E_UiSwitch_EnterUI, tag);
}

// A sender installed in the shell services replaces the packet. Otherwise the payload is a short
// with the module id followed by one byte with the sub-command.
void sendClientLogin() {
  if (const auto& send = shellServices().sendClientLogin) {
    send();
    return;
  }
  Net::ByteBuffer payload;
  payload.writeShort(Net::Protocol::SYSTEM_SETTING_RSQ);
  payload.writeByte(kClientEnteredSub);
  Net::gameConnection()->Send(payload, 0, 0);
}

}  // namespace

UIManager::~UIManager() = default;

void UIManager::Init() {
  delayHide = {"Building", "Shipyard", "Refines"};
  ignoreTag = {UiTag::Battle, UiTag::Building, UiTag::Formation, UiTag::POP_SlgEnd, UiTag::NoCorps};
  refusedPanels_ = UIResourcesPreLoader::InitResourcesSyn(gameObject());
  UIResourcesPreLoader::InitAllAtlas(AllAtlasDic);
  if (!atlasLookupInstalled_) {
    // The lookup asks for the manager at each call instead of capturing this, so it answers null
    // when there is no manager.
    plat::ui::Sprite::SetAtlasLookup([](std::string_view spriteName) -> std::shared_ptr<const plat::ui::Atlas> {
      UIManager* manager = UIManager::Instance();
      return manager ? manager->GetAtlas(spriteName) : nullptr;
    });
    atlasLookupInstalled_ = true;
  }
}

void UIManager::Start() {
  // A duplicate manager stops here, so it neither loads triggers nor schedules a first panel.
  if (Instance() != this) return;
  // With a trigger loader installed, InitUI is not called here; the loader is given the manager
  // instead.
  if (const auto& load = shellServices().beginTriggerLoad) {
    load(*this);
  } else {
    InitUI();
  }
}

void UIManager::OnDestroy() {
  if (firstPanelTimer_) TimeEventManager::Instance().removeTimeEvent(firstPanelTimer_);
  firstPanelTimer_.reset();
  fadeSubscriptions_.clear();
  // The lookup is shared by all sprites. A copied manager starts with this flag false, so
  // destroying the copy leaves the lookup of the live manager in place.
  if (atlasLookupInstalled_) plat::ui::Sprite::SetAtlasLookup({});
}

void UIManager::Release() {
  if (UIInterface* view = currentUI()) view->ReLoad();
  prevTag = UiTag::None;
}

// May run again: the map, the fade subscriptions and a pending first-panel timer are all replaced,
// so a second call does not open the first panel twice.
void UIManager::InitUI() {
  UI.clear();
  fadeSubscriptions_.clear();
  for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
    plat::GameObject* child = gameObject().GetChild(i);
    if (!child || child->destroying()) continue;
    const std::string& name = child->name();
    // A child is deactivated when its name is a tag name and is not in delayHide. "Building", for
    // instance, stays active until openFirstPanel, and a child whose name is no tag is left as it
    // is.
    const bool hideNow = !contains(delayHide, name) && IsUiTagName(name);
    UIInterface* view = child->GetComponent<UIInterface>();
    if (!view) {
      // Nothing can ever hide a panel without a view: left shown, it would
      // cover every panel opened above it.
      plat::log::error(name);
      if (hideNow) child->SetActive(false);
      continue;
    }
    UI[name] = plat::Ref<UIInterface>(view);
    // The callback captures this, so the manager holds the subscription itself and drops it in
    // OnDestroy or on the next InitUI.
    fadeSubscriptions_.push_back(view->AddFadeOver(
        [this](const std::string& panel, bool visible) { fadeOverAction(panel, visible); }));
    if (hideNow) child->SetActive(false);
  }
  const auto& needsNaming = shellServices().roleNeedsNaming;
  // Without the naming service installed, the first panel is MainScreen.
  enter = needsNaming && needsNaming() ? UiTag::Login : UiTag::MainScreen;
  if (firstPanelTimer_) TimeEventManager::Instance().removeTimeEvent(firstPanelTimer_);
  firstPanelTimer_ = TimeEventManager::Instance().DelyAction(
      kFirstPanelDelaySeconds, WhileAlive(plat::Ref<UIManager>(this), [this] { openFirstPanel(); }));
}

void UIManager::openFirstPanel() {
  firstPanelTimer_.reset();
  switchTo(enter, UiTag::MainScreen, {});
  // Set after the first switch because fadeOverAction ignores fades until then. The panels in
  // delayHide are deactivated below, once the first panel has been opened over them.
  initOver = true;
  sendClientLogin();
  for (const std::string& name : delayHide) {
    if (plat::GameObject* panel = gameObject().FindChild(name)) panel->SetActive(false);
  }
}

void UIManager::switchTo(UiTag tag, UiTag backTarget, const UIArgs& args) {
  // None closes the current panel and opens nothing. The history stays as it was, and prevTag
  // keeps the closed panel so that backPrev can reopen it.
  if (tag == UiTag::None) {
    if (plat::GameObject* current = currentUIObject.get()) {
      if (UIInterface* view = current->GetComponent<UIInterface>()) view->hide();
      current->SetActive(false);
    }
    prevTag = currentTag;
    currentTag = UiTag::None;
    currentUIObject.reset();
    Messenger::Broadcast(EGameEvent::E_uiSwitch, UiTag::None);
    return;
  }
  const std::string name = UiTagName(tag);
  auto found = UI.find(name);
  UIInterface* view = found == UI.end() ? nullptr : found->second.get();
  if (!view) {
    if (!contains(refusedPanels_, name)) plat::log::error(name);
    return;
  }
  plat::GameObject& panel = view->gameObject();
  // This comes before the check for the current panel, so switching to a current panel whose
  // object was deactivated makes it active again, although it is not shown anew.
  if (!panel.activeSelf()) panel.SetActive(true);
  if (plat::GameObject* current = currentUIObject.get()) {
    if (current == &panel) return;
    if (UIInterface* currentView = current->GetComponent<UIInterface>()) currentView->hide();
    current->SetActive(false);
  }
  // The tags, the current object and the back target are all set before show, so a view that reads
  // them while showing already finds itself current.
  prevTag = currentTag;
  currentTag = tag;
  currentUIObject = plat::Ref<plat::GameObject>(&panel);
  view->defaultBackUI = backTarget;
  view->show(args);
  // Passes currentTag rather than tag: if show itself switched panels, listeners hear of the one
  // that ended up current.
  announceSwitch(currentTag);
}

// Pushes the panel being left, unless its tag is in ignoreTag or already in the history, so Enter
// never adds a tag twice. From MainScreen with an empty history, Enter(SLG) gives [MainScreen];
// Enter(Chat) then gives [MainScreen, SLG], with SLG as the back target of Chat. Entering
// MainScreen from another panel empties the history.
void UIManager::Enter(UiTag tag, const UIArgs& args) {
  if (tag != currentTag) {
    if (tag == UiTag::MainScreen) {
      UIHistory.clear();
    } else if (!contains(ignoreTag, currentTag) && !contains(UIHistory, currentTag)) {
      UIHistory.push_back(currentTag);
    }
  }
  switchTo(tag, UIHistory.empty() ? UiTag::MainScreen : UIHistory.back(), args);
}

// The history is not touched, so the panel being left is not added and a later Back goes to
// whatever was on top before the jump.
void UIManager::Jump(UiTag tag, const UIArgs& args) { switchTo(tag, UiTag::MainScreen, args); }

void UIManager::Back(const UIArgs& args) {
  if (UIHistory.empty()) {
    Enter(UiTag::MainScreen, {});
    return;
  }
  // The top is taken off before the switch, so the new top becomes the back target. With
  // [MainScreen, SLG], Back opens SLG, leaves [MainScreen] and makes MainScreen the back target.
  // The panel being left is not pushed.
  const UiTag target = UIHistory.back();
  UIHistory.pop_back();
  switchTo(target, UIHistory.empty() ? UiTag::MainScreen : UIHistory.back(), args);
}

void UIManager::BackDefault(UiTag tag, const UIArgs& args) {
  UIHistory.clear();
  switchTo(tag, UiTag::MainScreen, args);
}

// switchTo stores the panel being left in prevTag, so two calls in a row lead back to the starting
// panel. After Release prevTag is None, and the call closes the current panel instead.
void UIManager::backPrev() { switchTo(prevTag, UiTag::MainScreen, {}); }

void UIManager::enterOrJump(UiTag tag, bool needAddHistory, const UIArgs& args) {
  if (needAddHistory) {
    Enter(tag, args);
  } else {
    Jump(tag, args);
  }
}

UIInterface* UIManager::currentUI() const {
  plat::GameObject* current = currentUIObject.get();
  return current ? current->GetComponent<UIInterface>() : nullptr;
}

plat::GameObject* UIManager::GetUIObject(UiTag tag) const { return GetUIObject(UiTagName(tag)); }

plat::GameObject* UIManager::GetUIObject(std::string_view name) const {
  auto found = UI.find(name);
  if (found == UI.end()) return nullptr;
  UIInterface* view = found->second.get();
  return view ? &view->gameObject() : nullptr;
}

void UIManager::warnMissingView(std::string_view name) {
  KestrionDebug::LogWarning(fmt::format("UI[{}]haven't UIInterface", name));
}

plat::GameObject* UIManager::instantiateUnder(std::string_view path, plat::GameObject* parent) {
  ResourcesLoader::PanelLoad load = ResourcesLoader::loadPanel(path, plat::Ref<plat::GameObject>(parent));
  plat::GameObject* object = load.made.get();
  if (!object) {
    // A refused template returns null without a warning here; this message is for a load that made
    // nothing and was not refused.
    if (!load.refused) KestrionDebug::LogWarning(fmt::format("UI template {} is missing", path));
    return nullptr;
  }
  object->transform().setLocalScale(plat::Vector3::one);
  return object;
}

plat::GameObject* UIManager::instantiateBesidePanels(std::string_view path) {
  return instantiateUnder(path, gameObject().parent());
}

void UIManager::popGuide(UiTag tag, std::int32_t page, std::int32_t guideType) {
  if (GuideUI) return;
  plat::GameObject* guide = instantiateUnder(UiTagName(tag), &gameObject());
  if (!guide) return;
  GuideUI = plat::Ref<plat::GameObject>(guide);
  UIInterface* view = guide->GetComponent<UIInterface>();
  // Casting a null view gives null too, so the one check below covers both an object without a
  // view and a view without pages.
  auto* pages = dynamic_cast<GuidePagePopup*>(view);
  if (!pages) {
    warnMissingView(guide->name());
    return;
  }
  pages->setPage(page);
  view->show({page, guideType});
}

void UIManager::popDialogSlg(const std::string& msg, const std::string& info, std::function<void()> cancel) {
  if (plat::text::IsNullOrWhiteSpace(msg)) return;
  // The reference reads null after the dialog destroyed itself, so the template is instantiated
  // again; otherwise the same object is reused and just reactivated.
  if (!DialogSlgObj) {
    plat::GameObject* made = instantiateUnder(UiTagName(UiTag::POP_SLG_Dialog), &gameObject());
    if (!made) return;
    DialogSlgObj = plat::Ref<plat::GameObject>(made);
    DialogSlgView = plat::Ref<DialogSlg_View>(made->GetComponent<DialogSlg_View>());
  }
  if (!DialogSlgObj->activeInHierarchy()) DialogSlgObj->SetActive(true);
  DialogSlg_View* view = DialogSlgView.get();
  if (!view) {
    warnMissingView(DialogSlgObj->name());
    return;
  }
  // The texts and the callback have to be set before show, whose empty list carries nothing. Both
  // texts pass through Localize here, so callers hand over keys.
  view->setMsg(Localize(msg), Localize(info), std::move(cancel));
  view->show({});
}

// Each call makes a new tip and keeps no reference to it, so several can be on screen together.
// Unlike in popDialogSlg, the message is passed on without Localize.
void UIManager::popRewardTip(const std::string& msg, float seconds) {
  if (plat::text::IsNullOrWhiteSpace(msg)) return;
  plat::GameObject* made = instantiateUnder(UiTagName(UiTag::POP_RewardTip), &gameObject());
  if (!made) return;
  auto* tip = FindContract<RewardTipPopup>(*made);
  if (!tip) {
    warnMissingView(made->name());
    return;
  }
  tip->SetTip(msg, seconds);
}

void UIManager::PopAnnounce(const std::string& msg, plat::GameObject* parent) {
  plat::GameObject* made = instantiateUnder("POP_Announce", parent);
  if (!made) return;
  // Recorded before the check for the contract, so an instance without it still counts towards the
  // limit and is closed in its turn.
  openAnnouncements_.emplace_back(made);
  closeOldAnnouncements();
  auto* announce = FindContract<AnnouncePopup>(*made);
  if (!announce) {
    warnMissingView(made->name());
    return;
  }
  announce->SetMsg(msg);
}

void UIManager::closeOldAnnouncements() {
  // Pop-ups that are gone or being destroyed leave the list first, so they take no place. With a
  // limit of 3, a fourth live pop-up then closes exactly the front one.
  std::erase_if(openAnnouncements_, [](const plat::Ref<plat::GameObject>& pop) { return !pop || pop->destroying(); });
  while (openAnnouncements_.size() > kMaxOpenAnnouncements) {
    plat::GameObject& oldest = *openAnnouncements_.front();
    // The entry goes before hide and Destroy run, so code they trigger no longer finds it in the
    // list. The reference above is to the object, not to the entry, and survives the erase.
    openAnnouncements_.erase(openAnnouncements_.begin());
    if (UIInterface* view = oldest.GetComponent<UIInterface>()) view->hide();
    plat::Destroy(oldest);
  }
}

void UIManager::Pop_DestroyDialog(const UIArgs& args) { PopUnderRoot(UiTag::POP_DestroyDialog, args); }

UIInterface* UIManager::PopUnderRoot(UiTag tag, const UIArgs& args) { return PopUnderRoot(UiTagName(tag), args); }

UIInterface* UIManager::PopUnderRoot(std::string_view templateName, const UIArgs& args) {
  plat::GameObject* made = instantiateUnder(templateName, &gameObject());
  if (!made) return nullptr;
  UIInterface* view = made->GetComponent<UIInterface>();
  if (!view) {
    warnMissingView(made->name());
    return nullptr;
  }
  view->show(args);
  return view;
}

// Works on a panel already mapped by InitUI and shows it again even when it is active. As
// currentUIObject does not change, a later switch away from the current panel leaves this one
// open.
void UIManager::showBeside(UiTag tag) {
  plat::GameObject* panel = GetUIObject(tag);
  if (!panel) {
    plat::log::error(UiTagName(tag));
    return;
  }
  panel->SetActive(true);
  if (UIInterface* view = panel->GetComponent<UIInterface>()) view->show({});
}

void UIManager::ShowChat() { showBeside(UiTag::Chat); }

void UIManager::ShowSlgStatusBar() { showBeside(UiTag::SLGStatusBar); }

std::shared_ptr<const plat::ui::Atlas> UIManager::GetAtlas(std::string_view spriteName) const {
  for (const auto& [atlas, sprites] : AllAtlasDic) {
    if (std::find(sprites.begin(), sprites.end(), spriteName) != sprites.end()) return atlas;
  }
  return nullptr;
}

bool UIManager::AtlasHasThisSprite(const plat::ui::Atlas& atlas, std::string_view spriteName) {
  return atlas.Has(spriteName);
}

// Called through the subscriptions made in InitUI. The end of a fade-in is ignored, and so is a
// name that is not in the map.
void UIManager::fadeOverAction(const std::string& name, bool visible) {
  if (visible || !initOver) return;
  if (plat::GameObject* panel = GetUIObject(name)) panel->SetActive(false);
}

bool UIManager::IsQuickNaviComeFromMainScene() {
  const UIManager* manager = Instance();
  return !manager || !contains(manager->UIHistory, UiTag::SLG);
}

}  // namespace Corvane::UI
