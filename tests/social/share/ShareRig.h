#pragma once
// The share pop-up under a panel manager: probe panels for the screens it opens over
// (the main screen, the colonize-ship screen, the battle result and the strategic
// map), the package's "POP_Share" template, the common manager with its share flags,
// a live share service on a boot object writing into a temporary data folder on the
// desktop host stand-in, the screens' hooks recorded and every request recorded. The
// AR pop-up "POP_ShareAR" opens from the host's camera state over the overlay, beside a
// status bar object and the interface camera of its layer.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "platform/host/DesktopHost.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/CommonManager.h"
#include "player/CommonRequests.h"
#include "player/host/JShareManager.h"
#include "social/share/POP_Share.h"
#include "social/share/POP_ShareAR.h"
#include "tests/support/ProbeView.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace share_testing {

using Corvane::UI::UiTag;

inline constexpr const char* kPopup = "POP_Share(Clone)";
inline constexpr const char* kArPopup = "POP_ShareAR(Clone)";

// The screens' hooks of both pop-ups, each recorded in events; the status bar object is
// read from the pointer when asked.
inline ShareScreenHooks recordedScreens(std::vector<std::string>& events, plat::GameObject* const& statusBar) {
  return {.showMainScreen = [&events](bool shown) { events.push_back(shown ? "main shown" : "main hidden"); },
          .statusBarMode = [&events](std::int32_t mode) { events.push_back("status " + std::to_string(mode)); },
          .closePopView = [&events] { events.push_back("queue on"); },
          .statusBarObject = [&statusBar] { return statusBar; }};
}

// The share service's hooks: the confirmation 3044/1 through the game's sender, the
// success broadcast, success notes recorded in events, the capture on the share
// component and the AR pop-up opened from the camera state.
inline ShareHooks liveShareHooks(std::vector<std::string>& events) {
  ShareHooks hooks;
  hooks.sendShareSuccess = [] { CommonRequests(GameRequestSender()).SendShareSuccess(); };
  hooks.broadcastShareSuccess = [] { Messenger::Broadcast(EGameEvent::E_Share_Success); };
  hooks.popSuccess = [&events](const std::string& text) { events.push_back("toast " + text); };
  hooks.captureScreen = CaptureScreenOnShareComponent;
  hooks.openShareAR = [] { JShareManager::CreateShareAR({}); };
  return hooks;
}

// The status bar object and the interface camera of the AR pop-up's layer, under the root.
inline plat::GameObject* addArSurroundings(plat::Engine& engine, plat::GameObject& root) {
  auto& camera = engine.CreateObject("TopCamera", &root).AddComponent<plat::ui::UiCamera>();
  camera.cullingMask = 1 << POP_ShareAR::kInterfaceLayer;
  camera.depth = 5.0f;
  return &engine.CreateObject("StatusBar", &root);
}

class ShareRig : public testing_support::UiRig {
 public:
  ShareRig() : UiRig(&reset) {
    POP_Share::Register();
    POP_ShareAR::Register();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "ColonizeShip", "BattleResult", "SLG", "Battle"}) {
      addProbePanel(name, "Probe_View");
    }
    POP_Share::hooks = recordedScreens(events, statusBar);
    InstallCommonManager();
    GeneralManager::InitManager();
    requests.install();
    start();
    startManager();
    ShareSettings settings;
    settings.persistentDataFolder = data.path().string();
    share = std::make_shared<ShareManager>(host, std::move(settings), liveShareHooks(events));
    h.engine().CreateObject("Boot").AddComponent<JShareManager>(share);
    statusBar = addArSurroundings(h.engine(), ui.root());
    frame();
    host->clearCalls();
  }
  ~ShareRig() { stop(); }

  static void reset() {
    POP_Share::hooks = {};
    GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Brightmoor;
    GeneralManager::ResetForTests();
    plat::RenderTexture::ResetForTests();
  }

  CommonManager& common() { return GeneralManager::GetManager<CommonManager>(); }
  void flags(bool weChat, bool weibo, bool qzone) {
    common().canShareWeChat = weChat;
    common().canShareWeibo = weibo;
    common().canShareQZnoe = qzone;
  }

  // The colonize-ship screen entered; its panel object, the opener's argument.
  plat::GameObject* enterColonizeShip() {
    manager->Enter(UiTag::ColonizeShip);
    frame();
    return manager->GetUIObject(UiTag::ColonizeShip);
  }
  // The pop-up opened over the screen as its opener opens it.
  POP_Share* open(UiTag over, const Corvane::UI::UIArgs& args = {}) {
    if (manager->currentTag != over) {
      manager->Enter(over);
      frame();
    }
    JShareManager::CreateShare(args);
    return popup();
  }
  // The pop-up shown, or null.
  POP_Share* popup() {
    plat::GameObject* object = h.engine().Find(kPopup);
    return object && object->activeInHierarchy() ? object->GetComponent<POP_Share>() : nullptr;
  }
  // Past the capture's second, and the frames its routine takes.
  void capture() {
    advance(POP_Share::kCaptureDelay + 0.1f);
    h.frames(3);
  }
  std::vector<std::string> networks() { return keys(popup()->m_model->PlatformList); }
  static std::vector<std::string> keys(const plat::bind::ObservableList<PlatformItem>& list) {
    std::vector<std::string> out;
    for (const auto& cell : list.items()) out.push_back(cell->m_Type);
    return out;
  }
  // The AR pop-up shown, or null.
  POP_ShareAR* arPopup() {
    plat::GameObject* object = h.engine().Find(kArPopup);
    return object && object->activeInHierarchy() ? object->GetComponent<POP_ShareAR>() : nullptr;
  }
  // The AR pop-up's command run as its button would (throws for an unknown one).
  void arCommand(const char* name) {
    const auto* command = arPopup()->m_Model->FindCommand(name);
    if (!command) throw std::logic_error(std::string("the AR pop-up has no command ") + name);
    (*command)();
  }

  testing_support::TempDir data;
  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  std::shared_ptr<ShareManager> share;
  testing_support::RequestRecorder requests;
  std::vector<std::string> events;
  plat::GameObject* statusBar = nullptr;
};

}  // namespace share_testing
