/*
 * Runs the AR photo screen: it shows the AR camera, combines its image with the interface into one
 * photo, and offers the result for sharing. Button commands reach the model, which switches the
 * visible controls and calls the view for photo or record mode. A photo goes from two render
 * targets through a combining material into a third, is copied to a readable texture and handed to
 * the share service; a picture arriving by E_ScreenShoot_Suc opens the share panel. show hides the
 * screen below and the status bar, and hide or destruction gives them back. The render targets are
 * kept between photos until the pop-up hides.
 */
#include "social/share/POP_ShareAR.h"

#include <utility>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/boot/GameComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/host/JShareManager.h"
#include "social/share/POP_Share.h"
#include "ui/shell/UIManager.h"

namespace {

constexpr int kChosenFont = 60;
constexpr int kOtherFont = 25;
constexpr plat::Color kChosenColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr plat::Color kTransparent{0.0f, 0.0f, 0.0f, 0.0f};
constexpr int kTargetDepth = 24;
constexpr int kCopyDepth = 32;

// Gives an empty ref when the path or the component is missing, so users of these refs test them
// before use.
template <class T>
plat::Ref<T> componentAt(plat::GameObject& root, const char* path) {
  plat::GameObject* object = root.FindChild(path);
  return plat::Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

// The chosen mode's label is red at size 60, the other white at size 25.
void style(plat::ui::Label* label, bool chosen) {
  if (!label) return;
  label->fontSize = chosen ? kChosenFont : kOtherFont;
  label->color = chosen ? kChosenColour : plat::Color::white;
}

plat::GameObject* statusBarObject() {
  return POP_Share::hooks.statusBarObject ? POP_Share::hooks.statusBarObject() : nullptr;
}

}  // namespace

// ---- model ----

POP_ShareAR_Model::POP_ShareAR_Model(plat::Ref<POP_ShareAR> view) : m_View(std::move(view)) {
  // Follows the account platform, not a language setting: false on Qlm and true on the others.
  IsLanguageChinese.set(GameComponent::AccountPLATFORM_TYPE != AccountPlatform::Qlm);
  registerProperty("ShareAwardTips", ShareAwardTips);
  registerProperty("IsLanguageChinese", IsLanguageChinese);
  registerProperty("IsShowWaterMark", IsShowWaterMark);
  registerProperty("RightBtn", RightBtn);
  registerProperty("ShowShare", ShowShare);
  registerCollection("PlatformList", PlatformList);
  registerProperty("HelpWindow", HelpWindow);
  registerProperty("TopTips", TopTips);
  registerProperty("BottomTips", BottomTips);
  registerProperty("RightShootIcon", RightShootIcon);
  registerProperty("RightRecord", RightRecord);
  registerProperty("ShowSave", ShowSave);
  registerCommand("OnBtnBackClicked", [this] {
    if (POP_ShareAR* view = m_View.get()) view->back();
  });
  registerCommand("OnBtnInfoClicked", [this] { OnBtnInfoClicked(); });
  registerCommand("ExitHelpWindow", [this] { ExitHelpWindow(); });
  registerCommand("OnTypeShootClicked", [this] { OnTypeShootClicked(); });
  registerCommand("OnTypeRecordClicked", [this] { OnTypeRecordClicked(); });
  registerCommand("OnBtnShootClicked", [this] { OnBtnShootClicked(); });
  registerCommand("OnBtnRecodStopClicked", [this] { OnBtnRecodStopClicked(); });
  registerCommand("ExitSave", [this] { ExitSave(); });
  registerCommand("ExitPage", [this] { ExitPage(); });
}

// Shared by the ways back from the help window, the share panel and the save panel. The top tip
// stays hidden once IsShowShipOver is set.
void POP_ShareAR_Model::restoreButtonsAndTips() {
  RightBtn.set(true);
  TopTips.set(!IsShowShipOver);
  BottomTips.set(true);
}

void POP_ShareAR_Model::OnBtnInfoClicked() {
  HelpWindow.set(true);
  RightBtn.set(false);
  TopTips.set(false);
  BottomTips.set(false);
}

void POP_ShareAR_Model::ExitHelpWindow() {
  HelpWindow.set(false);
  restoreButtonsAndTips();
}

void POP_ShareAR_Model::ExitPage() {
  ShowShare.set(false);
  restoreButtonsAndTips();
}

// Sets the flag as well as hiding the tip, because restoreButtonsAndTips would otherwise bring the
// tip back.
void POP_ShareAR_Model::ShowShipSuccess() {
  TopTips.set(false);
  IsShowShipOver = true;
}

// RightShootIcon doubles as the mode: true means photo, and OnBtnShootClicked reads it to choose
// what a press does.
void POP_ShareAR_Model::OnTypeShootClicked() {
  RightShootIcon.set(true);
  if (POP_ShareAR* view = m_View.get()) {
    style(view->m_ShootLabel.get(), true);
    style(view->m_RecordLabe.get(), false);
  }
}

void POP_ShareAR_Model::OnTypeRecordClicked() {
  RightShootIcon.set(false);
  if (POP_ShareAR* view = m_View.get()) {
    style(view->m_ShootLabel.get(), false);
    style(view->m_RecordLabe.get(), true);
  }
}

// The tips are hidden before either mode starts, so they are not drawn into the photo. In photo
// mode RightBtn is hidden later, inside TakeScreen_Shot; in record mode it gives way here to
// RightRecord.
void POP_ShareAR_Model::OnBtnShootClicked() {
  const bool photo = RightShootIcon.get();
  TopTips.set(false);
  BottomTips.set(false);
  POP_ShareAR* view = m_View.get();
  if (!view) return;
  if (photo) {
    view->TakeScreenShot();
  } else {
    RightBtn.set(false);
    RightRecord.set(true);
    view->StartRecord();
  }
}

// The buttons and tips do not return here but in ExitSave, once the save panel closes.
void POP_ShareAR_Model::OnBtnRecodStopClicked() {
  RightRecord.set(false);
  if (POP_ShareAR* view = m_View.get()) view->StopRecord();
  ShowSave.set(true);
}

void POP_ShareAR_Model::ExitSave() {
  ShowSave.set(false);
  restoreButtonsAndTips();
}

// ---- view ----

void POP_ShareAR::Register() {
  if (!plat::ui::TemplateRegistry::Has("POP_ShareAR")) {
    plat::ui::TemplateRegistry::Register<POP_ShareAR>("POP_ShareAR", [](POP_ShareAR& view, plat::ui::FieldReader& fields) {
      // A template without this field leaves CombineMaterial null, and Awake then supplies a plain
      // one.
      if (!fields.has("CombineMaterial")) return;
      std::string name;
      fields.read("CombineMaterial", name);
      view.CombineMaterial = std::make_shared<plat::Material>(std::move(name));
    });
  }
}

void POP_ShareAR::Awake() {
  m_Model = std::make_shared<POP_ShareAR_Model>(plat::Ref<POP_ShareAR>(this));
  initContext(m_Model);
  plat::GameObject& root = gameObject();
  m_texture = componentAt<plat::ui::Texture>(root, kTexturePath);
  m_ShootLabel = componentAt<plat::ui::Label>(root, kShootLabelPath);
  m_RecordLabe = componentAt<plat::ui::Label>(root, kRecordLabelPath);
  m_RecordTimeLabe = componentAt<plat::ui::Label>(root, kRecordTimeLabelPath);
  layoutPanel_ = componentAt<plat::ui::Panel>(root, kLayoutPath);
  if (!CombineMaterial) {
    plat::log::warning("POP_ShareAR: the template supplies no \"CombineMaterial\"; photos combine through a plain one");
    CombineMaterial = std::make_shared<plat::Material>(kCombineMaterial);
  }
  if (plat::GameObject* camera = root.FindChild(kCameraChild)) {
    m_ARCameraObject = plat::Ref<plat::GameObject>(camera);
    m_ARCamera = plat::Ref<plat::Camera>(camera->GetComponent<plat::Camera>());
    // Kept off until show, so the AR camera does not run while the pop-up is only loaded.
    camera->SetActive(false);
  } else {
    plat::log::warning("POP_ShareAR: the template has no \"ARCamera\"; photos show the interface only");
  }
}

void POP_ShareAR::OnDestroy() {
  subscriptions_.clear();
  restoreScreenBelow();
  releaseTargets();
}

// The arguments are ignored, and the base class receives an empty list.
void POP_ShareAR::show(const Corvane::UI::UIArgs&) {
  UIInterface::show({});
  subscriptions_.clear();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_ScreenShoot_Suc,
      Listener<Screenshot>(this, "ARShoot_Suc", [this](const Screenshot& picture) { ARShoot_Suc(picture); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_ShowShip_Success, Listener<>(this, "ShowShipSuccess", [this] { m_Model->ShowShipSuccess(); })));
  subscriptions_.emplace_back(
      Messenger::AddListener(EGameEvent::E_Share_Success, Listener<>(this, "Share_Success", [this] { Share_Success(); })));
  // Done once per showing. A second show would find the bar already hidden, store that as its
  // earlier state and leave it hidden after closing.
  if (!shown_) {
    shown_ = true;
    auto* panels = Corvane::UI::UIManager::Instance();
    Corvane::UI::UIInterface* below = panels ? panels->currentUI() : nullptr;
    // Held weakly, so a screen closed in the meantime is not kept alive; lock() then gives null
    // and the step is skipped.
    below_ = below ? below->context : nullptr;
    if (auto model = below_.lock()) model->UIState(false);
    plat::GameObject* bar = statusBarObject();
    // Remembers whether the bar was visible, so a bar that was already hidden stays hidden
    // afterwards.
    m_StatusBarState = bar && bar->activeSelf();
    if (bar) bar->SetActive(false);
  }
  POP_ShareAR_Model& m = *m_Model;
  m.IsShowWaterMark.set(false);
  m.RightBtn.set(true);
  m.RightShootIcon.set(true);
  m.RightRecord.set(false);
  if (plat::GameObject* camera = m_ARCameraObject.get()) camera->SetActive(true);
}

void POP_ShareAR::restoreScreenBelow() {
  // The exchange lets hide and OnDestroy both call this while the restore happens once per show.
  if (!std::exchange(shown_, false)) return;
  if (auto model = below_.lock()) model->UIState(true);
  below_.reset();
  if (plat::GameObject* bar = statusBarObject()) bar->SetActive(m_StatusBarState);
}

void POP_ShareAR::releaseTargets() {
  for (auto* target : {&m_GameScreenShotTexture, &m_UIScreenShotTexture, &m_FinalShotTexture}) {
    if (*target) plat::RenderTexture::ReleaseTemporary(*target);
    // Emptied after the release: this prevents a second release and tells a waiting
    // TakeScreen_Shot that the pop-up was closed.
    target->reset();
  }
}

void POP_ShareAR::hide() {
  subscriptions_.clear();
  restoreScreenBelow();
  releaseTargets();
  if (plat::GameObject* camera = m_ARCameraObject.get()) camera->SetActive(false);
  UIInterface::hide();
}

void POP_ShareAR::back() {
  // Blocks a second press, so the pop-up is hidden and destroyed once.
  if (std::exchange(leaving_, true)) return;
  hide();
  plat::Destroy(gameObject());
}

void POP_ShareAR::TakeScreenShot() { StartRoutine("TakeScreen_Shot", TakeScreen_Shot()); }

// Draws the AR image and the interface into separate targets, waits a frame, then combines them.
// The wait is a point where the pop-up may close, so the targets are tested again after it.
plat::Routine POP_ShareAR::TakeScreen_Shot() {
  co_await plat::WaitForEndOfFrame{};
  const int width = plat::ui::Screen::width();
  const int height = plat::ui::Screen::height();
  for (auto* target : {&m_GameScreenShotTexture, &m_UIScreenShotTexture, &m_FinalShotTexture}) {
    // A target left from an earlier photo is reused, so the screen size is applied only when a new
    // one is made.
    if (!*target) *target = plat::RenderTexture::GetTemporary(width, height, kTargetDepth);
  }
  // Remembered because the steps below change the active target, and it is put back after the
  // wait.
  const std::shared_ptr<plat::RenderTexture> previous = plat::RenderTexture::active();
  plat::RenderTexture::setActive(m_GameScreenShotTexture);
  // Clears the active target, so setActive must come first. Being transparent, it leaves no trace
  // of an earlier photo in a reused target.
  plat::Graphics::Clear(true, true, kTransparent);
  if (plat::Camera* camera = m_ARCamera.get()) {
    // Points the camera at the target for this render; the link is removed after the wait so that
    // it draws to the screen again.
    camera->targetTexture = m_GameScreenShotTexture;
    camera->Render();
  }
  plat::ui::UiCamera* interface = plat::ui::UiCamera::FindCameraForLayer(kInterfaceLayer);
  plat::RenderTexture::setActive(m_UIScreenShotTexture);
  plat::Graphics::Clear(true, true, kTransparent);
  // The watermark goes on and the buttons go off just before the interface is drawn, which puts
  // the first in the photo and keeps the second out.
  m_Model->IsShowWaterMark.set(true);
  m_Model->RightBtn.set(false);
  // Rebuilds the panel now, so the two changes above are in this render and not left for a later
  // frame.
  if (plat::ui::Panel* layout = layoutPanel_.get()) layout->Refresh();
  if (interface) {
    plat::Graphics::Render(interface->gameObject(), m_UIScreenShotTexture);
  } else {
    plat::log::warning(fmt::format("AR photo: no interface camera draws layer {}", kInterfaceLayer));
  }
  co_await plat::WaitForEndOfFrame{};
  if (plat::Camera* camera = m_ARCamera.get()) camera->targetTexture.reset();
  plat::RenderTexture::setActive(previous);
  // Closed in between: the targets went back, no photo.
  if (!m_GameScreenShotTexture || !m_UIScreenShotTexture || !m_FinalShotTexture) co_return;
  // The material takes its textures by name: the AR image as the base, the interface as the
  // overlay.
  CombineMaterial->SetTexture("_MainTex", m_GameScreenShotTexture->name);
  CombineMaterial->SetTexture("_OverlayTex", m_UIScreenShotTexture->name);
  plat::Graphics::Blit(*m_GameScreenShotTexture, *m_FinalShotTexture, CombineMaterial.get());
  const plat::Texture2D photo = Texture2Texture2D(*m_FinalShotTexture);
  if (ShareManager* share = JShareManager::shareManager()) {
    share->ARShoot(photo, kPhotoName);
  } else {
    plat::log::warning("AR photo dropped: no share service is running");
  }
  // The watermark belongs to the photo, so it leaves the live screen once the photo is handed
  // over.
  m_Model->IsShowWaterMark.set(false);
}

// Copies a render target into a texture the CPU can read. The pixels pass through a temporary
// target of the same size, so the source does not have to become the active one.
plat::Texture2D POP_ShareAR::Texture2Texture2D(const plat::RenderTexture& picture) {
  plat::Texture2D copy(picture.width, picture.height, plat::TextureFormat::RGBA32, false);
  const std::shared_ptr<plat::RenderTexture> previous = plat::RenderTexture::active();
  std::shared_ptr<plat::RenderTexture> temporary =
      plat::RenderTexture::GetTemporary(picture.width, picture.height, kCopyDepth);
  plat::Graphics::Blit(picture, *temporary);
  // ReadPixels reads from the active target, so the temporary one must be active by then.
  plat::RenderTexture::setActive(temporary);
  copy.ReadPixels(picture.width, picture.height);
  copy.Apply();
  // The earlier target becomes active again before the temporary one is released, so a released
  // target is not left active.
  plat::RenderTexture::setActive(previous);
  plat::RenderTexture::ReleaseTemporary(temporary);
  return copy;
}

// Minutes are not split into hours: 75 gives "01:15" and 3600 gives "60:00".
std::string POP_ShareAR::RecordClock(std::int32_t seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void POP_ShareAR::StartRecord() {
  // Ends a clock still running, since two of them would both raise recordTime and the display
  // would run double.
  StopRoutine(coRecord_);
  m_Model->IsShowWaterMark.set(true);
  isRecord = true;
  recordTime = 0;
  if (plat::ui::Label* label = m_RecordTimeLabe.get()) label->text = RecordClock(0);
  coRecord_ = StartRoutine("TakeScreen_Record", TakeScreen_Record());
}

plat::Routine POP_ShareAR::TakeScreen_Record() {
  while (isRecord) {
    // The wait comes before the count, so "00:00", written by StartRecord, stays for the first
    // second and "00:01" follows.
    co_await plat::WaitForSeconds{1.0f};
    ++recordTime;
    if (plat::ui::Label* label = m_RecordTimeLabe.get()) label->text = RecordClock(recordTime);
  }
}

// Stops the clock routine directly instead of waiting for it to see isRecord, so it cannot count
// once more after recordTime is set to 0.
void POP_ShareAR::StopRecord() {
  StopRoutine(coRecord_);
  m_Model->IsShowWaterMark.set(false);
  recordTime = 0;
  isRecord = false;
}

void POP_ShareAR::ARShoot_Suc(const Screenshot& picture) {
  POP_ShareAR_Model& m = *m_Model;
  m.ShowShare.set(true);
  m.ShareAwardTips.set(share_panel::AwardTips());
  if (plat::ui::Texture* texture = m_texture.get()) texture->mainTexture = picture;
  // Emptied first, because the same pop-up can take several photos and the networks would
  // otherwise pile up.
  m.PlatformList.clear();
  share_panel::AddFlaggedNetworks(m.PlatformList);
}
