/*
 * Ties the share service to the running game: waking registers the reply handler, destruction
 * removes it, and screenshots run as a named routine in between. Callbacks hold the service
 * weakly, so a late reply or image does not keep it alive.
 */
#include "player/host/JShareManager.h"

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/BootComponents.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "player/host/ScreenCapture.h"
#include "ui/popups/PopupOpeners.h"

ShareManager* JShareManager::shareManager() {
  JShareManager* live = Instance();
  return live ? live->manager() : nullptr;
}

Corvane::UI::UIInterface* JShareManager::CreateShare(const Corvane::UI::UIArgs& args) {
  return PopupOpeners::OpenUnderPanels("POP_Share", args);
}

Corvane::UI::UIInterface* JShareManager::CreateShareAR(const Corvane::UI::UIArgs& args) {
  return PopupOpeners::OpenUnderOverlay("POP_ShareAR", args);
}

void JShareManager::Init() {
  // Returning here leaves ownsReply_ false, so OnDestroy will not touch the reply slot.
  if (!manager_) {
    plat::log::warning("JShareManager: woke without a share service; sharing stays off");
    return;
  }
  manager_->AskPackageName();
  // Registered after the feature managers, so this handler is the one that stays.
  std::weak_ptr<ShareManager> service = manager_;
  GeneralManager::RegistProtocal(kShareResultReply, [service](std::int16_t, Corvane::Net::ByteBuffer& body) {
    if (auto live = service.lock()) live->OnShareResult(body);
  });
  ownsReply_ = true;
}

void JShareManager::OnDestroy() {
  // Only a component that registered the handler clears it; otherwise one that woke without a
  // service would remove another's.
  if (ownsReply_) GeneralManager::RegistProtocal(kShareResultReply, {});
  ownsReply_ = false;
}

void JShareManager::StartScreenShoot(const std::string& path) {
  // Stopped first so that two captures do not run under the same routine name.
  StopRoutine("ScreenShoot");
  std::weak_ptr<ShareManager> service = manager_;
  capture_ = StartRoutine("ScreenShoot", screen_capture::CaptureRoutine(path, [service](Screenshot image) {
    // The service gets the image before the broadcast because the next line moves it away. The
    // event is raised even when the service is gone.
    if (auto live = service.lock()) live->keepScreenshot(image);
    Messenger::Broadcast(EGameEvent::E_ScreenShoot_Suc, std::move(image));
  }));
}

void CaptureScreenOnShareComponent(const std::string& path) {
  if (JShareManager* live = JShareManager::Instance()) {
    live->StartScreenShoot(path);
  } else {
    plat::log::warning("screenshot skipped: no share component is running");
  }
}

bool RegisterShareBootComponent(std::shared_ptr<ShareManager> manager) {
  return BootComponents::SetAttach("JShareManager", [manager](plat::GameObject& object) {
    object.AddComponent<JShareManager>(manager);
  });
}
