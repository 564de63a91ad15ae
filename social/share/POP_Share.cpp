/*
 * Lays the current screen out as a poster, asks for a screenshot after a delay and then shows the
 * picture with the networks to share to. The view's show sets the model's flags by the tag of the
 * screen below and starts the delay. The picture comes back through the E_ScreenShoot_Suc event,
 * whose handler restores that screen and fills the model. laidOut_ records what show changed, so
 * that capture, hide and destruction can share one restore step that takes effect once.
 */
#include "social/share/POP_Share.h"

#include <utility>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/WiringInventory.h"
#include "core/boot/GameComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Texture.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/CommonManager.h"
#include "player/host/JShareManager.h"
#include "ui/services/binding/ExtensionMethods.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UiTag;

constexpr std::int32_t kStatusNone = 0;
constexpr std::int32_t kStatusMain = 1;

bool onQlm() { return GameComponent::AccountPLATFORM_TYPE == AccountPlatform::Qlm; }

// Null when the manager is not found or is of another type, so callers must check it.
const CommonManager* commonManager() { return dynamic_cast<const CommonManager*>(GeneralManager::FindManager("CommonManager")); }

// Read while the pop-up is open, this still names the screen beneath, since the pop-up opens
// beside the panels.
UiTag tagBelow() {
  auto* panels = Corvane::UI::UIManager::Instance();
  return panels ? panels->currentTag : UiTag::None;
}

// The hook is tested first because calling an empty std::function throws.
void statusBar(std::int32_t mode) {
  if (POP_Share::hooks.statusBarMode) POP_Share::hooks.statusBarMode(mode);
}

void showMainScreen(bool shown) {
  if (POP_Share::hooks.showMainScreen) POP_Share::hooks.showMainScreen(shown);
}

}  // namespace

// ---- model ----

POP_Share_Model::POP_Share_Model(plat::Ref<POP_Share> view) : m_view(std::move(view)) {
  registerProperty("ShareAwardTips", ShareAwardTips);
  registerProperty("IsBattle", IsBattle);
  registerProperty("CanShareQRcode", CanShareQRcode);
  registerProperty("ShowShare", ShowShare);
  registerProperty("ShowLeft", ShowLeft);
  registerProperty("ShowScrren", ShowScrren);
  registerProperty("LogoType", LogoType);
  registerCollection("PlatformList", PlatformList);
  registerCommand("ExitPage", [this] {
    // The view is looked up when the command runs, so nothing happens if it is gone.
    if (POP_Share* view = m_view.get()) view->ExitPage();
  });
}

void POP_Share_Model::RefreshPage(const Screenshot& picture) {
  ShowShare.set(true);
  ShareAwardTips.set(share_panel::AwardTips());
  if (POP_Share* view = m_view.get(); view && view->m_texture) view->m_texture->mainTexture = picture;
  RefreshList();
}

void POP_Share_Model::RefreshList() {
  // Emptied first, so a repeated refresh does not list the networks twice.
  PlatformList.clear();
  if (onQlm()) {
    share_panel::AddFacebook(PlatformList);
  } else {
    share_panel::AddFlaggedNetworks(PlatformList);
  }
}

// ---- view ----

void POP_Share::Register() {
  if (!plat::ui::TemplateRegistry::Has("POP_Share")) plat::ui::TemplateRegistry::Register<POP_Share>("POP_Share");
}

void POP_Share::Awake() {
  m_model = std::make_shared<POP_Share_Model>(plat::Ref<POP_Share>(this));
  initContext(m_model);
  auto picture = [this](const char* path) {
    plat::GameObject* object = gameObject().FindChild(path);
    return plat::Ref<plat::ui::Texture>(object ? object->GetComponent<plat::ui::Texture>() : nullptr);
  };
  m_texture = picture(kTexturePath);
  m_shootScreen = picture(kShootTexturePath);
}

// May run with or without an earlier hide. After one, laidOut_ is already Nothing and the restore
// does nothing.
void POP_Share::OnDestroy() {
  subscriptions_.clear();
  capture_.cancel();
  capturePending_ = false;
  restoreScreenBelow();
}

void POP_Share::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  // Old subscriptions go first, so a repeated show does not leave two handlers for one event.
  subscriptions_.clear();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_ScreenShoot_Suc,
      Listener<Screenshot>(this, "ScreenShoot_Suc", [this](const Screenshot& picture) { ScreenShoot_Suc(picture); })));
  subscriptions_.emplace_back(
      Messenger::AddListener(EGameEvent::E_Share_Success, Listener<>(this, "Share_Success", [this] { Share_Success(); })));
  POP_Share_Model& m = *m_model;
  // These two defaults stand before the switch because the default case sets no flags of its own.
  m.CanShareQRcode.set(false);
  m.ShowLeft.set(true);
  // Needs a platform other than Qlm, a present manager and its canShareQZnoe flag.
  auto qrCode = [] {
    const CommonManager* manager = commonManager();
    return !onQlm() && manager && manager->canShareQZnoe;
  };
  switch (tagBelow()) {
    case UiTag::ColonizeShip: {
      m.ShowScrren.set(false);
      m.ShowShare.set(false);
      m.IsBattle.set(false);
      m.CanShareQRcode.set(qrCode());
      plat::GameObject* const* panel = Corvane::UI::ArgAt<plat::GameObject*>(args, 0);
      // The first test covers a missing argument or one of another type, the second a null panel
      // stored in it.
      if (panel && *panel) {
        coloObj = plat::Ref<plat::GameObject>(*panel);
        // Takes the panel off the interface layer so that the interface camera leaves it out of
        // the picture.
        SceneObjectExtensionMethods::SetLayer(**panel, kHiddenLayer);
        statusBar(kStatusNone);
        // Set here and not for the whole case, because without a panel nothing was changed that
        // needs undoing.
        laidOut_ = LaidOut::ColonizeShip;
      }
      break;
    }
    case UiTag::BattleResult: {
      m.ShowScrren.set(true);
      m.ShowShare.set(false);
      m.IsBattle.set(true);
      m.CanShareQRcode.set(qrCode());
      const Screenshot* shot = Corvane::UI::ArgAt<Screenshot>(args, 0);
      if (shot && m_shootScreen) m_shootScreen->mainTexture = *shot;
      break;
    }
    case UiTag::SLG:
      m.ShowScrren.set(false);
      m.ShowShare.set(false);
      m.IsBattle.set(false);
      m.CanShareQRcode.set(qrCode());
      break;
    case UiTag::MainScreen:
      m.ShowLeft.set(false);
      m.ShowScrren.set(false);
      m.ShowShare.set(false);
      m.IsBattle.set(false);
      showMainScreen(false);
      laidOut_ = LaidOut::MainScreen;
      break;
    default:
      break;
  }
  capturePending_ = true;
  capture_.start(kCaptureDelay, [this] {
    // Cleared before the request, so capturePending() is already false if the picture is delivered
    // during the call.
    capturePending_ = false;
    if (ShareManager* share = JShareManager::shareManager()) share->ScreenShoot("share");
  });
  m.LogoType.set(static_cast<std::int32_t>(GameComponent::AccountPLATFORM_TYPE));
}

void POP_Share::restoreScreenBelow() {
  // Takes the state and resets it in one step: once the capture has restored the screen, a later
  // hide finds Nothing and does not restore again.
  const LaidOut laidOut = std::exchange(laidOut_, LaidOut::Nothing);
  if (laidOut == LaidOut::ColonizeShip) {
    if (plat::GameObject* panel = coloObj.get()) SceneObjectExtensionMethods::SetLayer(*panel, kUiLayer);
    statusBar(kStatusMain);
  } else if (laidOut == LaidOut::MainScreen) {
    showMainScreen(true);
  }
}

// The screen below returns as soon as the picture exists, since its changed layout was needed for
// the capture alone.
void POP_Share::ScreenShoot_Suc(const Screenshot& picture) {
  restoreScreenBelow();
  m_model->RefreshPage(picture);
}

void POP_Share::Share_Success() { ExitPage(); }

void POP_Share::hide() {
  subscriptions_.clear();
  capture_.cancel();
  capturePending_ = false;
  if (ShareManager* share = JShareManager::shareManager()) share->forgetScreenshot();
  // Closed before its capture: the screen below comes back as the capture would bring it.
  restoreScreenBelow();
  // Also covers a colonize screen opened without a panel argument, where laidOut_ stayed Nothing
  // and the restore above left the bar alone.
  if (tagBelow() == UiTag::ColonizeShip) statusBar(kStatusMain);
  UIInterface::hide();
}

void POP_Share::ExitPage() {
  if (exiting_) return;
  // Set before hide, so a confirmed share and a press of the close button cannot both run the
  // steps below.
  exiting_ = true;
  hide();
  if (hooks.closePopView) hooks.closePopView();
  plat::Destroy(gameObject());
}

CORVANE_HOOK_TABLE(ShareScreenHooks, "POP_Share::hooks", POP_Share::hooks, showMainScreen, statusBarMode, closePopView, statusBarObject);
