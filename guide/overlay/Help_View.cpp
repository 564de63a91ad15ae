/*
 * Places the guide hand, times the captions and shows the talks, while Help_Model holds what the
 * widgets display. showGesture turns an anchor path into a live object and makes it both the
 * hand's anchor and the tap target, to which forwardTap later passes the player's tap. Captions
 * run as one named routine, started at once or, on an inactive overlay, from OnEnable. Awake
 * builds the model; before that showGesture, showCaption and showNpcTalk do nothing. Messages
 * about panels and the drone hide or show the hand and the talk box without dropping their state.
 */
#include "guide/overlay/Help_View.h"

#include <charconv>

#include "base/buildings/list/Building_Model.h"
#include "base/buildings/list/Building_View.h"
#include "base/workers/ScvBehaviour.h"
#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiEventDelivery.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/UIManager.h"

namespace {

// The step-up pop-up's finish button, wherever the pop-up is held (the panel manager
// under the UI root in the client).
constexpr std::string_view kStepUpFinishNow =
    "POP_StepUpProduction(Clone)/Layout/TimeHourglassList/TimeHourglassList/FinishNow/FinishNowBtn";
constexpr const char* kBuildingListScroll = "sideBar/move/stationBuildingAnchors/stationBuilding";
constexpr const char* kUiCameraName = "2dCamera";

// The first object named `name` at any depth below `root` (inactive ones included).
plat::GameObject* findDeep(const plat::GameObject& root, std::string_view name) {
  // Depth first: a match deep inside an earlier child wins over a later direct child.
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    plat::GameObject* child = root.GetChild(i);
    if (!child) continue;
    if (child->name() == name) return child;
    if (plat::GameObject* found = findDeep(*child, name)) return found;
  }
  return nullptr;
}

plat::GameObject* findActive(std::string_view path) {
  plat::Engine* engine = plat::Engine::currentOrNull();
  return engine && !path.empty() ? engine->Find(path) : nullptr;
}

Corvane::UI::UiTag currentPanel() {
  const Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
  return manager ? manager->currentTag : Corvane::UI::UiTag::None;
}

bool namesStepUpFinishNow(std::string_view path) {
  if (!path.ends_with(kStepUpFinishNow)) return false;
  const std::size_t before = path.size() - kStepUpFinishNow.size();
  // The match must start at a whole object name: "Root/POP_StepUpProduction(Clone)/..." passes,
  // "MyPOP_StepUpProduction(Clone)/..." does not.
  return before == 0 || path[before - 1] == '/';
}

std::string localised(const std::string& key) { return plat::ui::Localization::Get(key); }

}  // namespace

plat::ui::UiCamera* Help_View::EventCamera() {
  // The camera now handling events is preferred; the one found by name serves when there is none.
  if (plat::ui::UiCamera* camera = plat::ui::UiCamera::current()) return camera;
  plat::GameObject* object = findActive(kUiCameraName);
  return object ? object->GetComponent<plat::ui::UiCamera>() : nullptr;
}

void Help_View::Register() {
  // The checks let Register be called repeatedly without registering a template twice.
  if (!plat::ui::TemplateRegistry::Has("Help_View")) plat::ui::TemplateRegistry::Register<Help_View>("Help_View");
  if (!plat::ui::TemplateRegistry::Has("GestureBehaviour")) {
    plat::ui::TemplateRegistry::Register<GestureBehaviour>("GestureBehaviour");
  }
}

Help_View* Help_View::Instance() {
  Help_View* live = instance_.get();
  // An overlay already being destroyed counts as gone, so callers do not start work on it.
  return live && !live->destroying() ? live : nullptr;
}

void Help_View::Awake() {
  plat::GameObject& root = gameObject();
  if (plat::GameObject* label = root.FindChild(kCaptionLabel)) {
    m_typeEffect = plat::Ref<plat::ui::Typewriter>(label->GetComponent<plat::ui::Typewriter>());
  }
  m_viewPort_tl = plat::Ref<plat::GameObject>(root.FindChild(kViewPortTL));
  m_viewPort_br = plat::Ref<plat::GameObject>(root.FindChild(kViewPortBR));
  if (plat::GameObject* tip = root.FindChild(kTipLabel)) {
    m_tipLabel = plat::Ref<plat::ui::Label>(tip->GetComponent<plat::ui::Label>());
  }
  tapTips = plat::Ref<plat::GameObject>(root.FindChild(kTapTips));
  NPCtalk = plat::Ref<plat::GameObject>(root.FindChild(kNpcTalk));
  // Searched at any depth, unlike the other nodes, which are looked up by a path from the root.
  m_GestureAnchor = plat::Ref<plat::GameObject>(findDeep(root, kGesture));
  if (plat::GameObject* gesture = m_GestureAnchor.get()) {
    m_gestureBehaviour = plat::Ref<GestureBehaviour>(gesture->GetComponent<GestureBehaviour>());
  }
  // Captions and talk lines are localised texts: they show without markup.
  for (const char* box : {"Layout_Up/Caption", kNpcTalk, kTipLabel}) {
    if (plat::GameObject* object = root.FindChild(box)) {
      for (plat::ui::Label* label : object->GetComponentsInChildren<plat::ui::Label>(true)) label->supportEncoding = false;
    }
  }
  instance_ = plat::Ref<Help_View>(this);
  m_model = std::make_shared<Help_Model>(plat::Ref<Help_View>(this));
  initContext(m_model);
  // The typewriter must have been looked up by now; the model rewinds it for each caption and
  // copes with a missing one.
  m_model->m_typeerEffect = m_typeEffect;
  if (!listening_) {
    listening_ = true;
    Messenger::AddListener(EGameEvent::E_HideHand, this, &Help_View::onHideHand);
    Messenger::AddListener(EGameEvent::E_UiSwitch_HelpView, this, &Help_View::onUiSwitch);
    Messenger::AddListener(EGameEvent::E_SCV_CLOSE, this, &Help_View::onScvClose);
    Messenger::AddListener(EGameEvent::E_SCV_OPEN, this, &Help_View::onScvOpen);
  }
}

void Help_View::Start() { show({}); }

void Help_View::OnEnable() {
  // Starts the sequence that showCaption prepared while the overlay was inactive. The flag is
  // cleared first, so a later enable does not start it again.
  if (captionsPending_) {
    captionsPending_ = false;
    StartRoutine("captions", captionRoutine());
  }
}

void Help_View::OnDestroy() {
  if (listening_) {
    listening_ = false;
    Messenger::RemoveListener(EGameEvent::E_HideHand, this, &Help_View::onHideHand);
    Messenger::RemoveListener(EGameEvent::E_UiSwitch_HelpView, this, &Help_View::onUiSwitch);
    Messenger::RemoveListener(EGameEvent::E_SCV_CLOSE, this, &Help_View::onScvClose);
    Messenger::RemoveListener(EGameEvent::E_SCV_OPEN, this, &Help_View::onScvOpen);
  }
  // A pending list reset holds the list weakly and finds it gone.
  listReset_.reset();
  // The chains waiting here go with the overlay's scene.
  Help_Model::m_onFinishCallBack = nullptr;
  Help_Model::m_OnClickCallback = nullptr;
  // Another overlay may have registered itself since; its entry must stay.
  if (instance_.get() == this) instance_ = nullptr;
}

void Help_View::show(const Corvane::UI::UIArgs& args) {
  if (m_model) m_model->activeProperty.set(true);
  UIInterface::show(args);
}

void Help_View::hide() {
  if (m_model) m_model->activeProperty.set(false);
  // Also clears the pending flag, so enabling the overlay again does not bring the sequence back.
  // A sequence stopped here does not run its finish slot.
  stopCaptions();
  UIInterface::hide();
}

void Help_View::syncSteps() {
  // The counters belong to one trigger and are brought up to date lazily: whatever reads or
  // changes them calls this first. A trigger that runs again under the same name keeps its counts.
  if (stepsName_ == Help_Model::helpName) return;
  stepsName_ = Help_Model::helpName;
  upStep_ = 0;
  nowStep_ = -1;
}

std::int32_t Help_View::upStep() {
  syncSteps();
  return upStep_;
}

std::int32_t Help_View::nowStep() {
  syncSteps();
  return nowStep_;
}

void Help_View::countPlaced() {
  syncSteps();
  // Starting from up 0 and now -1, the first placement makes now 0, the tap makes up 1, and the
  // next placement makes now 1. Placing the same hand again before a tap changes nothing, as the
  // two are equal then.
  if (nowStep_ != upStep_) ++nowStep_;
}

void Help_View::forwardTap() {
  plat::GameObject* target = m_tapClickTarget.get();
  if (!target || target->destroying()) {
    plat::log::info("tapclicktarget is null");
    return;
  }
  syncSteps();
  // Counted only once per placed hand, so a second tap does not advance it. It is done before the
  // click is sent, because the click may bring the next step, whose placement compares these
  // counters.
  if (upStep_ == nowStep_) ++upStep_;
  // The OnClick handler may destroy the target, so it is fetched again through the reference
  // before the second delivery.
  const plat::Ref<plat::GameObject> held(target);
  target->SendMessage("OnClick");
  // A widget takes the tap as the toolkit's click, which no message reaches.
  if (plat::GameObject* still = held.get(); still && !still->destroying()) plat::ui::SendClick(*still);
}

// Whether a hand on this path may show under the current panel. The step-up button, "Panel_Dyn"
// and "Statusbar" paths pass under any panel; other paths must contain the current panel's tag
// name, and a panel without a name hides them.
bool Help_View::PathVisible(const std::string& path, Corvane::UI::UiTag current) {
  if (namesStepUpFinishNow(path)) return true;
  if (path.find("Panel_Dyn") != std::string::npos || path.find("Statusbar") != std::string::npos) return true;
  const std::string tagName = Corvane::UI::UiTagName(current);
  return !tagName.empty() && path.find(tagName) != std::string::npos;
}

// Turns a building type in the path into its present place in the building list. If the first name
// ends in "_12", "/btn" follows and the panel puts type 12 at index 7, the result is
// kBuildingListPath followed by "7/btn". Paths without the prefix come back unchanged.
std::string Help_View::ResolveBuildingPath(const std::string& anchorHierarchy) {
  const std::string_view prefix(kBuildingPrefix);
  if (anchorHierarchy.rfind(prefix, 0) != 0) return anchorHierarchy;
  const std::size_t underscore = anchorHierarchy.find('_');
  const std::size_t slash = anchorHierarchy.find('/');
  const std::size_t end = slash == std::string::npos ? anchorHierarchy.size() : slash;
  const std::string rest = slash == std::string::npos ? std::string() : anchorHierarchy.substr(slash);
  std::int32_t type = 0;
  const char* first = anchorHierarchy.data() + underscore + 1;
  const char* last = anchorHierarchy.data() + end;
  const auto [stop, error] = std::from_chars(first, last, type);
  std::int32_t index = 0;
  Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
  Building_View* panel = nullptr;
  if (manager) {
    if (plat::GameObject* object = manager->GetUIObject(Corvane::UI::UiTag::Building)) {
      panel = object->GetComponent<Building_View>();
    }
  }
  // The number must fill the whole stretch up to the slash, so "12x" is refused, and it must fit
  // the int8_t that the lookup takes. Without a building panel index 0 is used too, but silently.
  if (error != std::errc() || stop != last || type < -128 || type > 127) {
    plat::log::warning("guide: \"" + anchorHierarchy + "\" names no building type; list item 0 used");
  } else if (panel && panel->model) {
    index = panel->model->GetBuildingBarIndex(static_cast<std::int8_t>(type));
  }
  // The list is scrolled only while its panel is the current one. A non-null panel implies a
  // non-null manager, since it was fetched through it.
  if (index >= 6 && panel && manager->currentTag == Corvane::UI::UiTag::Building) panel->MoveScroll(index, 5);
  return std::string(kBuildingListPath) + std::to_string(index) + rest;
}

// Callers must have checked m_model. An empty key hides its text but leaves the old wording in
// place.
void Help_View::setTips(const std::string& tipsKey, const std::string& tipBar) {
  m_model->ShowTipsProperty.set(!tipsKey.empty());
  if (!tipsKey.empty()) m_model->TipsProperty.set(localised(tipsKey));
  if (plat::ui::Label* bar = m_tipLabel.get()) {
    bar->gameObject().SetActive(!tipBar.empty());
    if (!tipBar.empty()) bar->text = localised(tipBar);
  }
}

// Tries the anchor path first and falls back to `pos` with `clickTarget` when no object is found;
// with neither, the hand is hidden. Type none hides it at once and clears the tap target.
void Help_View::showGesture(ShowGesture::GestureTypes gestureType, std::string anchorHierarchy,
                            const std::string& endAnchorHierarchy, const std::string& tipsKey,
                            const std::string& tipBar, bool isMask, const plat::Vector3& pos,
                            plat::GameObject* clickTarget, bool canOnclickMask) {
  using Types = ShowGesture::GestureTypes;
  if (!m_model) return;
  Help_Model& model = *m_model;
  // Compared before ResolveBuildingPath may rewrite the path.
  const bool enterBuilding = anchorHierarchy == kEnterBuilding;
  model.canOnclickMask = canOnclickMask;
  model.IsMasktapProperty.set(false);
  model.IsMaskProperty.set(isMask);
  GestureBehaviour* hand = m_gestureBehaviour.get();
  if (hand) hand->gestureType = gestureType;
  if (gestureType == Types::none) {
    model.ShowGestureProperty.set(false);
    model.ShowGestureTypeProperty.set(0);
    m_tapClickTarget = nullptr;
    return;
  }
  const Corvane::UI::UiTag current = currentPanel();
  if (gestureType == Types::drag && current == Corvane::UI::UiTag::Battle) model.IsMasktapProperty.set(true);
  plat::GameObject* found = nullptr;
  if (!anchorHierarchy.empty()) {
    anchorHierarchy = ResolveBuildingPath(anchorHierarchy);
    found = findActive(anchorHierarchy);
    m_tapClickTarget = plat::Ref<plat::GameObject>(found);
  }
  if (found) {
    model.m_anchorHierarchy = anchorHierarchy;
    if (hand) {
      hand->startAnchor = plat::Ref<plat::GameObject>(found);
      if (plat::GameObject* end = findActive(endAnchorHierarchy)) hand->EndAnchor(end);
    }
    // The type and path are stored even when the hand is hidden for now: onUiSwitch uses both to
    // show it once the matching panel opens.
    model.ShowGestureTypeProperty.set(static_cast<std::int32_t>(gestureType));
    model.ShowGestureProperty.set(PathVisible(anchorHierarchy, current));
    setTips(tipsKey, tipBar);
    // Only hands placed on an object found by path count as steps; those placed by position do
    // not.
    countPlaced();
    Messenger::Broadcast(EGameEvent::E_ShowGesture);
  } else if (pos != kNoPosition) {
    setTips(tipsKey, tipBar);
    m_tapClickTarget = plat::Ref<plat::GameObject>(clickTarget);
    if (plat::GameObject* gesture = m_GestureAnchor.get()) gesture->transform().setPosition(pos);
    model.ShowGestureTypeProperty.set(static_cast<std::int32_t>(gestureType));
    model.ShowGestureProperty.set(true);
    if (hand) {
      // Without a start anchor FixedUpdate leaves the hand alone, so it stays at `pos` instead of
      // gliding back to an earlier object.
      hand->EndAnchor(nullptr);
      hand->startAnchor = nullptr;
    }
    Messenger::Broadcast(EGameEvent::E_ShowGesture);
  } else {
    model.ShowGestureTypeProperty.set(0);
    model.ShowGestureProperty.set(false);
  }
  if (enterBuilding) resetBuildingList();
  if (gestureType == Types::tap && model.ShowTipsProperty.get()) {
    plat::ui::UiCamera* camera = EventCamera();
    plat::GameObject* tips = tapTips.get();
    if (camera && tips) {
      const float x = camera->WorldToScreenPoint(tips->transform().position()).x;
      // On a screen 1920 wide the middle is 960: tips at x 1000 use the left layout, tips at 960
      // do not.
      model.ShowLeftTipProperty.set(x > static_cast<float>(plat::ui::Screen::width() / 2));
    }
  }
}

void Help_View::resetBuildingList() {
  Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
  plat::GameObject* panel = manager ? manager->GetUIObject(Corvane::UI::UiTag::Building) : nullptr;
  plat::GameObject* list = panel ? panel->FindChild(kBuildingListScroll) : nullptr;
  plat::ui::ScrollView* scroll = list ? list->GetComponent<plat::ui::ScrollView>() : nullptr;
  if (!scroll) return;
  scroll->contentPivot = plat::ui::Pivot::BottomLeft;
  plat::Ref<plat::ui::ScrollView> held(scroll);
  // Entering again within the delay replaces the earlier timer, so the list is not reset twice.
  if (listReset_) TimeEventManager::Instance().removeTimeEvent(listReset_);
  listReset_ = TimeEventManager::Instance().DelyAction(kListResetDelay, [held] {
    if (plat::ui::ScrollView* alive = held.get()) alive->ResetPosition();
  });
}

void Help_View::showCaption(std::vector<std::string> captions, std::vector<std::int32_t> delyTimes, bool isSkip) {
  if (!m_model) return;
  m_model->prepareCaptions(std::move(captions), std::move(delyTimes), isSkip);
  // The old routine must stop, or two would step through the same caption index. This also clears
  // captionsPending_, which is why the flag is set only afterwards.
  stopCaptions();
  if (gameObject().activeInHierarchy()) {
    StartRoutine("captions", captionRoutine());
  } else {
    // Starts when the overlay becomes active, so the guide does not stall.
    captionsPending_ = true;
  }
}

void Help_View::stopCaptions() {
  captionsPending_ = false;
  StopRoutine("captions");
}

// Shows each caption for its time and then finishes the sequence: delays of 7, 7 and 4 run the
// finish slot after 18 seconds, an empty list at once. The model is fetched anew after every wait,
// as it may have changed meanwhile.
plat::Routine Help_View::captionRoutine() {
  for (;;) {
    Help_Model* model = m_model.get();
    if (!model) co_return;
    float seconds = 0.0f;
    if (!model->showNextCaption(seconds)) break;
    co_await plat::WaitForSeconds{seconds};
  }
  if (Help_Model* model = m_model.get()) model->finishCaptions();
}

void Help_View::showNpcTalk(std::vector<std::string> talkKeys, bool showNpc, bool isBlackshow) {
  if (!m_model) return;
  ScvBehaviour::FitViewport(m_viewPort_tl, m_viewPort_br);
  if (m_model->ShowCaptionProperty.get()) {
    // Left running, the captions would reach their end during the talk and run the finish slot
    // early. Stopped, they leave the slot to the talk's last tap.
    stopCaptions();
    m_model->ShowCaptionProperty.set(false);
  }
  m_model->startTalk(std::move(talkKeys), showNpc, isBlackshow);
  // While an upgrade object exists the talk is loaded but its box stays hidden; ISCanShow lets
  // onScvOpen show it later.
  showTalkBox(PopupOpeners::GetUpgradeobj() == nullptr);
}

// The drone and the talk box appear and vanish together; either may be missing.
void Help_View::showTalkBox(bool shown) {
  if (ScvBehaviour* drone = ScvBehaviour::Instance()) drone->SetScvActive(shown);
  if (plat::GameObject* box = NPCtalk.get()) box->SetActive(shown);
}

void Help_View::onHideHand() {
  if (m_model && m_model->activeProperty.get()) m_model->ShowGestureProperty.set(false);
}

void Help_View::onUiSwitch(Corvane::UI::UiTag to) {
  if (!m_model || !m_model->activeProperty.get()) return;
  // Type 0 means no hand is waiting, for example after a tap. Otherwise the stored path decides,
  // by the new panel's tag name alone, without the exceptions PathVisible makes.
  if (m_model->ShowGestureTypeProperty.get() >= 1) {
    const std::string tagName = Corvane::UI::UiTagName(to);
    m_model->ShowGestureProperty.set(!tagName.empty() && m_model->m_anchorHierarchy.find(tagName) != std::string::npos);
  } else {
    m_model->ShowGestureProperty.set(false);
  }
}

// Hides the box only; the talk keeps its line and goes on from there when the drone opens again.
void Help_View::onScvClose() { showTalkBox(false); }

void Help_View::onScvOpen() {
  // Without a talk under way the drone's opening must not bring up an empty box.
  if (m_model && m_model->ISCanShow) showTalkBox(true);
}
