#pragma once
// The share pop-up "POP_Share" (90), opened beside the panels over the colonize-ship
// screen, the battle result, the strategic map or the main screen: it lays the screen
// out as a poster, captures it as "share.png" 1 s later, then shows the picture with
// the networks this build may share to. A confirmed share or the close button closes
// it, which lets the main screen's pop-up queue go on. Main thread only.
//
// A close before the capture cancels it and gives the screen below back as the
// capture would have (the colonize panel's layer, the status bar, the main screen).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/timer/PendingDelay.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "player/host/Sharing.h"
#include "social/share/PlatformItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

namespace plat::ui {
class Texture;
}

class POP_Share;

// What the pop-up asks of the screens above it (set by the hub's wiring); each may be
// absent, and then nothing happens.
struct ShareScreenHooks {
  // MainScreen_View.mainScreen's object shown or hidden.
  std::function<void(bool shown)> showMainScreen;
  // StatusBar_View.switchStatusMode: 0 None, 1 MAIN.
  std::function<void(std::int32_t mode)> statusBarMode;
  // MainViewManager.ClosePopView.
  std::function<void()> closePopView;
  // StatusBar_View.statusBar's object, or null (the AR pop-up hides it while shown).
  std::function<plat::GameObject*()> statusBarObject;
};

class POP_Share_Model : public Corvane::UI::UIModel {
 public:
  explicit POP_Share_Model(plat::Ref<POP_Share> view);

  plat::Ref<POP_Share> m_view;
  plat::bind::Property<std::string> ShareAwardTips;
  plat::bind::Property<bool> IsBattle{false};
  plat::bind::Property<bool> CanShareQRcode{false};
  plat::bind::Property<bool> ShowShare{false};
  plat::bind::Property<bool> ShowLeft{false};
  plat::bind::Property<bool> ShowScrren{false};
  plat::bind::Property<std::int32_t> LogoType{0};
  plat::bind::ObservableList<PlatformItem> PlatformList;

  // The share panel: shown, the award line, the picture, the networks.
  void RefreshPage(const Screenshot& picture);
  // The networks: Facebook alone on the Qlm channel, else WeChat Moments, Sina Weibo
  // and QZone, each only when the host offers it.
  void RefreshList();
};

class POP_Share : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kTexturePath = "Layout/Share/Texture";
  static constexpr const char* kShootTexturePath = "Layout/ScreenShoot/ShootTexture";
  static constexpr float kCaptureDelay = 1.0f;
  // The layer the interface camera draws, and the one that takes a panel out of it.
  static constexpr int kUiLayer = 8;
  static constexpr int kHiddenLayer = 0;

  static inline ShareScreenHooks hooks;

  POP_Share() = default;
  POP_Share(const POP_Share& other) : UIInterface(other) {}

  // Makes the view nameable in templates. Idempotent.
  static void Register();

  std::shared_ptr<POP_Share_Model> m_model;
  plat::Ref<plat::ui::Texture> m_texture;
  plat::Ref<plat::ui::Texture> m_shootScreen;
  plat::Ref<plat::GameObject> coloObj;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  // Hides, lets the main screen's queue go on and destroys the pop-up; once.
  void ExitPage();

  void ScreenShoot_Suc(const Screenshot& picture);
  void Share_Success();

  // The capture asked for by show is still to come.
  bool capturePending() const { return capturePending_; }

 private:
  enum class LaidOut { Nothing, ColonizeShip, MainScreen };

  // The screen below given back as it was before show laid the poster out; once.
  void restoreScreenBelow();

  PendingDelay capture_;
  std::vector<Messenger::Subscription> subscriptions_;
  LaidOut laidOut_ = LaidOut::Nothing;
  bool capturePending_ = false;
  bool exiting_ = false;
};
