#pragma once
// The share pop-up under a panel manager: probe panels for the screens it opens over
// (the main screen, the colonize-ship screen, the battle result and the strategic
// map), the package's "POP_Share" template, the common manager with its share flags,
// a live share service on a boot object writing into a temporary data folder on the
// desktop host stand-in, the screens' hooks recorded and every request recorded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "platform/host/DesktopHost.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/CommonManager.h"
#include "player/CommonRequests.h"
#include "player/host/JShareManager.h"
#include "social/share/POP_Share.h"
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

class ShareRig : public testing_support::UiRig {
 public:
  ShareRig() : UiRig(&reset) {
    POP_Share::Register();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "ColonizeShip", "BattleResult", "SLG", "Battle"}) {
      addProbePanel(name, "Probe_View");
    }
    POP_Share::hooks = {.showMainScreen = [this](bool shown) { events.push_back(shown ? "main shown" : "main hidden"); },
                        .statusBarMode = [this](std::int32_t mode) { events.push_back("status " + std::to_string(mode)); },
                        .closePopView = [this] { events.push_back("queue on"); }};
    InstallCommonManager();
    GeneralManager::InitManager();
    requests.install();
    start();
    startManager();
    ShareSettings settings;
    settings.persistentDataFolder = data.path().string();
    ShareHooks shareHooks;
    shareHooks.sendShareSuccess = [] { CommonRequests(GameRequestSender()).SendShareSuccess(); };
    shareHooks.broadcastShareSuccess = [] { Messenger::Broadcast(EGameEvent::E_Share_Success); };
    shareHooks.popSuccess = [this](const std::string& text) { events.push_back("toast " + text); };
    shareHooks.captureScreen = CaptureScreenOnShareComponent;
    share = std::make_shared<ShareManager>(host, std::move(settings), std::move(shareHooks));
    h.engine().CreateObject("Boot").AddComponent<JShareManager>(share);
    frame();
    host->clearCalls();
  }
  ~ShareRig() { stop(); }

  static void reset() {
    POP_Share::hooks = {};
    GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Brightmoor;
    GeneralManager::ResetForTests();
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
  std::vector<std::string> networks() {
    std::vector<std::string> out;
    for (const auto& cell : popup()->m_model->PlatformList.items()) out.push_back(cell->m_Type);
    return out;
  }

  testing_support::TempDir data;
  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  std::shared_ptr<ShareManager> share;
  testing_support::RequestRecorder requests;
  std::vector<std::string> events;
};

}  // namespace share_testing
