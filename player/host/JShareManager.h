#pragma once
// The boot object's share component: the first one to wake becomes the
// process's share service, asks the host which package is installed and
// takes reply 1278 (the share result). It gives the reply up when it goes.
#include <memory>

#include "core/MonoSingleton.h"
#include "platform/core/Routine.h"
#include "player/host/Sharing.h"
#include "ui/shell/UIArgs.h"

namespace Corvane::UI {
class UIInterface;
}

class JShareManager : public MonoSingleton<JShareManager> {
 public:
  static constexpr std::int16_t kShareResultReply = 1278;

  explicit JShareManager(std::shared_ptr<ShareManager> manager) : manager_(std::move(manager)) {}

  // The share service of the first component that woke, while it lives; null otherwise.
  static ShareManager* shareManager();
  // Opens the share pop-up "POP_Share" beside the panels, outside their history, with
  // the opener's arguments (a screenshot, or the panel object it lays out); null
  // without its template.
  static Corvane::UI::UIInterface* CreateShare(const Corvane::UI::UIArgs& args);
  // Opens the AR share pop-up "POP_ShareAR" under the overlay's root; null without its
  // template or without an overlay.
  static Corvane::UI::UIInterface* CreateShareAR(const Corvane::UI::UIArgs& args);

  void Init() override;
  void Release() override {}
  void OnDestroy() override;

  ShareManager* manager() const { return manager_.get(); }

  // Stops a screenshot still being taken and starts one into the file at path: one
  // frame later the share service keeps the image and E_ScreenShoot_Suc is raised
  // with it (a Screenshot). A failed write raises nothing.
  void StartScreenShoot(const std::string& path);
  // Whether a screenshot started so is still being taken.
  bool capturing() const { return capture_.running(); }

 private:
  std::shared_ptr<ShareManager> manager_;
  plat::RoutineHandle capture_;
  bool ownsReply_ = false;
};

// The share service's capture hook: the live component takes the screenshot; without
// one a warning is logged.
void CaptureScreenOnShareComponent(const std::string& path);

// Puts the component in the boot object's "JShareManager" slot.
bool RegisterShareBootComponent(std::shared_ptr<ShareManager> manager);
