/*
 * Shows the shared pop-ups that lie above the panels, such as the warning banner, the dialogs, the
 * tool tip and the payment view. One process-wide Overlay refers to the object and view of each
 * widget. A call builds its widget from a template when it is missing, mostly under the live
 * manager's object, and hands the content to the view; later calls reuse it until it is destroyed.
 * Server waiting is passed on to the overlay kept by Net, and ShowWays makes a new instance each
 * time.
 */
#include "ui/shell/UITopManager.h"

#include <utility>

#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "net/waiting/ServerWaitOverlay.h"
#include "net/wiring/GameConnection.h"
#include "platform/text/Trim.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/Banner_View.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/POP_CommonDialog.h"
#include "ui/shell/PopupContracts.h"
#include "ui/shell/ServerWaitScreen.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UiTag.h"

namespace Corvane::UI {
namespace {

// One shared widget: its root object and its view. Missing while the object
// was never built or has been destroyed (with its scene).
struct Widget {
  plat::Ref<plat::GameObject> obj;
  plat::Ref<UIInterface> view;

  bool missing() const { return !obj; }
  plat::GameObject* object() const { return obj.get(); }
  // Null both when the view is gone and when it is of another class, so callers need a single
  // check.
  template <class T>
  T* as() const {
    return dynamic_cast<T*>(view.get());
  }
};

struct Overlay {
  plat::Ref<UITopManager> instance;
  Widget success;
  Widget dialog;
  Widget warning;
  Widget policy;
  Widget pay;
  Widget toolTip;
  Widget commonDialog;
};

Overlay& overlay() {
  // Created on first use and kept across scenes; the references in it read null once their objects
  // are destroyed.
  static Overlay state;
  return state;
}

// Builds the widget from its template under the parent when it is missing;
// false (logged) when the template is missing.
bool build(Widget& widget, const std::string& templateName, plat::GameObject* parent) {
  // An existing widget stays where it was first built; the parent passed now has no effect on it.
  if (!widget.missing()) return true;
  plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(templateName, plat::Ref<plat::GameObject>(parent));
  if (!made) {
    KestrionDebug::LogWarning("UI template " + templateName + " is missing");
    return false;
  }
  made->transform().setLocalScale(plat::Vector3::one);
  widget.obj = made;
  widget.view = plat::Ref<UIInterface>(made->GetComponent<UIInterface>());
  return true;
}

bool buildUnderOverlay(Widget& widget, UiTag tag) { return build(widget, UiTagName(tag), UITopManager::OverlayRoot()); }

void activateInHierarchy(const Widget& widget) {
  plat::GameObject* object = widget.object();
  if (object && !object->activeInHierarchy()) object->SetActive(true);
}

void installWaitingPopup() { Net::setWaitingPopupFactory([] { return ServerWaitScreen::Make(); }); }

}  // namespace

// The manager that woke last takes over. Widgets already built stay in the overlay state as long
// as their objects live.
void UITopManager::Awake() { overlay().instance = plat::Ref<UITopManager>(this); }

UITopManager* UITopManager::Instance() { return overlay().instance.get(); }

plat::GameObject* UITopManager::OverlayRoot() {
  UITopManager* top = Instance();
  return top ? &top->gameObject() : nullptr;
}

// The answer tells whether the widget object is there, not whether the text was set: false for a
// blank message or a missing template, true even for an object without a Banner_View.
bool UITopManager::popWarning(const std::string& msg, std::function<void()> action, bool hasTranslated) {
  if (plat::text::IsNullOrWhiteSpace(msg)) return false;
  Widget& warning = overlay().warning;
  if (!buildUnderOverlay(warning, UiTag::POP_Warning)) return false;
  activateInHierarchy(warning);
  Banner_View* banner = warning.as<Banner_View>();
  if (!banner) return true;
  // msgKey takes the message as it was passed, before Localize; with hasTranslated it equals the
  // displayed text.
  banner->msgKey = msg;
  banner->setMsg(hasTranslated ? msg : Localize(msg), std::move(action));
  banner->show({});
  return true;
}

void UITopManager::popDialog(const std::string& msg, std::function<void()> cancel, std::function<void()> action,
                             bool hasLocalized, bool isLogionOut, const std::string& leftBtnText,
                             const std::string& rightBtnText) {
  if (plat::text::IsNullOrWhiteSpace(msg)) return;
  std::string left = leftBtnText;
  std::string right = rightBtnText;
  // One empty caption replaces both: with "Go" on the left and nothing on the right, "Go" is
  // dropped and the dialog shows the localized no and yes texts.
  if (left.empty() || right.empty()) {
    left = Localize("POP_Dialog_no");
    right = Localize("POP_Dialog_yes");
  }
  Widget& dialog = overlay().dialog;
  if (!buildUnderOverlay(dialog, UiTag::POP_Dialog)) return;
  activateInHierarchy(dialog);
  Dialog_View* view = dialog.as<Dialog_View>();
  if (!view) return;
  view->setMsg(hasLocalized ? msg : Localize(msg), std::move(cancel), std::move(action), left, right);
  view->show({isLogionOut});
}

void UITopManager::HideDialog() {
  // Deactivates the object without calling the view's hide or either callback. The instance is
  // kept, and the next popDialog activates it again.
  if (plat::GameObject* object = overlay().dialog.object()) object->SetActive(false);
}

std::shared_ptr<ServerWaitOverlay> UITopManager::WaitingScreen() {
  // The static makes the factory install once, on the first call and before the waiting screen is
  // handed out. ResetForTests installs it directly because this static is not reset.
  static const bool installed = (installWaitingPopup(), true);
  (void)installed;
  return Net::processWaitingScreen();
}

void UITopManager::PopServerWaiting(bool dropLine) { WaitingScreen()->PopServerWaiting(dropLine); }

void UITopManager::HideServerWaiting() { WaitingScreen()->HideServerWaiting(); }

bool UITopManager::IsShowServerWaiting() { return WaitingScreen()->IsShowServerWaiting(); }

bool UITopManager::PopSucess(const std::string& msg) {
  // Just an empty message is refused here; one made of blanks passes, unlike in popWarning. The
  // text is shown without Localize.
  if (msg.empty()) return false;
  Widget& success = overlay().success;
  if (!build(success, "POP_Success", OverlayRoot())) return false;
  if (!success.obj->activeSelf()) success.obj->SetActive(true);
  if (UIInterface* view = success.view.get()) view->show({msg});
  return true;
}

void UITopManager::popPolicy(std::function<void()> cancel, std::function<void()> action, plat::GameObject* parent) {
  Widget& policy = overlay().policy;
  if (!build(policy, "POP_Policy", parent)) return;
  // Both callbacks are handed over on each call, also when the widget existed already. The view's
  // show is not called here.
  if (auto* view = FindContract<PolicyPopup>(*policy.obj)) view->SetAction(std::move(cancel), std::move(action));
}

// The first matching route wins. haiwai and Qlm return before isQuick is read, and mumu matters
// only inside the isQuick branch: with isQuick false, a mumu account gets the pay view like any
// other remaining platform.
void UITopManager::PopPayView(const std::any& goods) {
  if (!goods.has_value()) return;
  const auto& order = shellServices().storeOrder;
  auto request = [&](StoreOrder kind) {
    // The store handler is optional; without one no order is placed, while the haiwai route still
    // broadcasts its event.
    if (order) order(kind, goods);
  };
  switch (GameComponent::AccountPLATFORM_TYPE) {
    case AccountPlatform::haiwai:
      request(StoreOrder::Platform);
      Messenger::Broadcast(EGameEvent::E_InRmbPay, true);
      return;
    case AccountPlatform::Qlm:
      request(StoreOrder::QlmChannel);
      return;
    default:
      break;
  }
  if (GameComponent::isQuick) {
    request(GameComponent::AccountPLATFORM_TYPE == AccountPlatform::mumu ? StoreOrder::MuMuChannel
                                                                          : StoreOrder::Channel);
    return;
  }
  Widget& pay = overlay().pay;
  if (!buildUnderOverlay(pay, UiTag::POP_Pay_View)) return;
  activateInHierarchy(pay);
  if (UIInterface* view = pay.view.get()) view->show({goods});
}

void UITopManager::PopToolTip(plat::ui::Sprite* sprite, std::shared_ptr<const TipInfo> info, const std::string& tip,
                              std::int32_t flag) {
  Widget& toolTip = overlay().toolTip;
  if (!build(toolTip, "Pop_ToolTip", OverlayRoot())) return;
  if (UIInterface* view = toolTip.view.get()) {
    // The order and exact types are the contract with the view: a Ref to the sprite at 0, the
    // shared TipInfo at 1, a std::string at 2 and a std::int32_t at 3. ArgAt gives null for a
    // value stored under any other type.
    view->show({plat::Ref<plat::ui::Sprite>(sprite), std::move(info), tip, flag});
  }
}

void UITopManager::HideToolTip(const std::string&) {
  if (UIInterface* view = overlay().toolTip.view.get()) view->hide();
}

void UITopManager::ShowPOP_CommonDialog(const std::string& msg, const std::string& title,
                                        std::function<void()> action) {
  Widget& common = overlay().commonDialog;
  if (!build(common, "POP_CommonDialog", OverlayRoot())) return;
  // Index 2 holds a std::function<void()>, even when no action was given, so the view has to test
  // the function itself for being empty.
  if (UIInterface* view = common.view.get()) view->show({msg, title, std::move(action)});
}

void UITopManager::ShowWays(const UIArgs& args) {
  // Loaded without a parent and attached after show, so an instance that closes itself while
  // showing is never moved under the overlay.
  plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance("GetMaterialWays");
  if (!made) {
    KestrionDebug::LogWarning("UI template GetMaterialWays is missing");
    return;
  }
  if (UIInterface* view = made->GetComponent<UIInterface>()) view->show(args);
  if (!made || made->destroying()) return;  // the view closed itself
  made->SetParent(OverlayRoot());
  made->transform().setLocalScale(plat::Vector3::one);
}

// These accessors build nothing: they give null before the first pop-up of their kind and after
// its object was destroyed. The typed ones also give null when the view is of another class.
plat::GameObject* UITopManager::warningObj() { return overlay().warning.object(); }
Banner_View* UITopManager::warningView() { return overlay().warning.as<Banner_View>(); }
plat::GameObject* UITopManager::DialogObj() { return overlay().dialog.object(); }
Dialog_View* UITopManager::DialogView() { return overlay().dialog.as<Dialog_View>(); }
plat::GameObject* UITopManager::commonDialogObj() { return overlay().commonDialog.object(); }
POP_CommonDialog* UITopManager::commonDialog() { return overlay().commonDialog.as<POP_CommonDialog>(); }
plat::GameObject* UITopManager::successObj() { return overlay().success.object(); }
plat::GameObject* UITopManager::payObj() { return overlay().pay.object(); }
plat::GameObject* UITopManager::toolTipObj() { return overlay().toolTip.object(); }
plat::GameObject* UITopManager::policyObj() { return overlay().policy.object(); }

void UITopManager::ResetForTests() {
  // Forgets the manager and all widgets without destroying their objects; Instance() answers null
  // until a manager wakes again.
  overlay() = Overlay{};
  installWaitingPopup();
}

}  // namespace Corvane::UI
