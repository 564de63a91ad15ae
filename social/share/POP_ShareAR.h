#pragma once
// The AR share pop-up "POP_ShareAR" (95), opened over the overlay when the host reports
// its camera ready: its "ARCamera" child runs the AR view of the colonize ship while the
// pop-up is shown; the player takes a photo (the camera picture and the interface
// combined through three render targets, written as "ARShare.png" and then offered on
// the share panel) or runs the recording clock. Main thread only.
//
// Nothing is drawn here: the render targets are platform state (render/RenderTexture.h)
// and the photo file is a blank image of the screen's size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "player/host/Sharing.h"
#include "social/share/PlatformItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

namespace plat::ui {
class Label;
class Panel;
class Texture;
}  // namespace plat::ui

class POP_ShareAR;

class POP_ShareAR_Model : public Corvane::UI::UIModel {
 public:
  explicit POP_ShareAR_Model(plat::Ref<POP_ShareAR> view);

  plat::Ref<POP_ShareAR> m_View;
  // The ship copy stands in the room.
  bool IsShowShipOver = false;

  plat::bind::Property<std::string> ShareAwardTips;
  plat::bind::Property<bool> IsLanguageChinese{true};
  plat::bind::Property<bool> IsShowWaterMark{false};
  plat::bind::Property<bool> RightBtn{false};
  plat::bind::Property<bool> ShowShare{false};
  plat::bind::ObservableList<PlatformItem> PlatformList;
  plat::bind::Property<bool> HelpWindow{false};
  plat::bind::Property<bool> TopTips{true};
  plat::bind::Property<bool> BottomTips{true};
  plat::bind::Property<bool> RightShootIcon{false};
  plat::bind::Property<bool> RightRecord{false};
  plat::bind::Property<bool> ShowSave{false};

  void OnBtnInfoClicked();
  void ExitHelpWindow();
  // Closes the share panel.
  void ExitPage();
  void ShowShipSuccess();
  void OnTypeShootClicked();
  void OnTypeRecordClicked();
  void OnBtnShootClicked();
  void OnBtnRecodStopClicked();
  // Closes the notice after a recording and brings the buttons and tips back.
  void ExitSave();

 private:
  // The right-hand buttons and the tips back (the top tip only while no ship stands).
  void restoreButtonsAndTips();
};

class POP_ShareAR : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kTexturePath = "Layout/Share/Texture";
  static constexpr const char* kShootLabelPath = "Layout/Right/TypeShoot/Label";
  static constexpr const char* kRecordLabelPath = "Layout/Right/TypeRecord/Label";
  static constexpr const char* kRecordTimeLabelPath = "Layout/RightRecord/Label";
  static constexpr const char* kCameraChild = "ARCamera";
  static constexpr const char* kLayoutPath = "Layout";
  // The combine material's name where the template names none.
  static constexpr const char* kCombineMaterial = "ShareARCombine";
  static constexpr const char* kPhotoName = "ARShare";
  // The layer of the interface the photo draws over the camera picture.
  static constexpr int kInterfaceLayer = 15;

  POP_ShareAR() = default;
  POP_ShareAR(const POP_ShareAR& other) : UIInterface(other), CombineMaterial(other.CombineMaterial) {}

  // Makes the view nameable in templates. Idempotent.
  static void Register();

  std::shared_ptr<POP_ShareAR_Model> m_Model;
  // The material the template supplies ("CombineMaterial": its name) that lays the
  // interface picture ("_OverlayTex") over the camera picture ("_MainTex"); a plain one,
  // logged, when the template names none.
  std::shared_ptr<plat::Material> CombineMaterial;
  std::shared_ptr<plat::RenderTexture> m_GameScreenShotTexture;
  std::shared_ptr<plat::RenderTexture> m_UIScreenShotTexture;
  std::shared_ptr<plat::RenderTexture> m_FinalShotTexture;
  bool m_StatusBarState = false;
  plat::Ref<plat::GameObject> m_ARCameraObject;
  plat::Ref<plat::Camera> m_ARCamera;
  plat::Ref<plat::ui::Texture> m_texture;
  plat::Ref<plat::ui::Label> m_ShootLabel;
  plat::Ref<plat::ui::Label> m_RecordLabe;
  plat::Ref<plat::ui::Label> m_RecordTimeLabe;
  std::int32_t recordTime = 0;
  bool isRecord = false;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  // Hides and destroys the pop-up; once.
  void back() override;
  void Clear() override {}

  void TakeScreenShot();
  void StartRecord();
  void StopRecord();
  // A readable copy of the picture, through a temporary target given back at once.
  static plat::Texture2D Texture2Texture2D(const plat::RenderTexture& picture);
  // "mm:ss", minutes growing past 99.
  static std::string RecordClock(std::int32_t seconds);

  void ARShoot_Suc(const Screenshot& picture);
  void Share_Success() { back(); }

  bool recording() const { return coRecord_.running(); }

 private:
  plat::Routine TakeScreen_Shot();
  plat::Routine TakeScreen_Record();
  void releaseTargets();
  // The screen below and the status bar given back as show found them; once.
  void restoreScreenBelow();

  std::vector<Messenger::Subscription> subscriptions_;
  std::weak_ptr<Corvane::UI::UIModel> below_;
  plat::Ref<plat::ui::Panel> layoutPanel_;
  plat::RoutineHandle coRecord_;
  bool shown_ = false;
  bool leaving_ = false;
};
