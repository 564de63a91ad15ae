#include "login/popups/TeamIntroduction.h"

#include <string>
#include <utility>

#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerGuard.h"
#include "login/popups/TeamIntroductionController.h"
#include "login/role/StationScene.h"
#include "login/role/RegisterView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/template/Template.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/UIManager.h"

namespace {

// A copy of the template at the template's own pose; null (warned) when missing.
plat::Ref<plat::GameObject> instantiate(const char* path) {
  auto pattern = ResourcesLoader::load(path);
  if (!pattern) {
    plat::log::warning(std::string("TeamIntroduction: template ") + path + " is missing");
    return {};
  }
  return plat::Ref<plat::GameObject>(pattern->Instantiate(plat::Engine::current()));
}

// The show takes over music, sky, main camera, status bar and home scene; its
// end gives them back to the station.
void handOverScene(bool toShow) {
  const StationScene& scene = stationScene();
  callIfSet(scene.music, toShow ? BackgroundMusic::Battle : BackgroundMusic::Main);
  callIfSet(scene.skyBox, toShow ? SkyLight::None : SkyLight::MainStation);
  callIfSet(scene.mainCamera, !toShow);
  callIfSet(scene.statusBar, toShow ? StatusBarMode::None : StatusBarMode::Main);
  callIfSet(scene.homeScene, !toShow);
}

void destroyIfAlive(plat::Ref<plat::GameObject>& object) {
  if (plat::GameObject* o = object.get(); o && !o->destroying()) plat::Destroy(*o);
  object.reset();
}

}  // namespace

TeamIntroduction_Model::TeamIntroduction_Model(plat::Ref<TeamIntroduction> view) : m_view(std::move(view)) {
  registerProperty("IsOver", IsOverProperty);
  registerCommand("Back", [this] { Back(); });
}

void TeamIntroduction_Model::Back() {
  if (auto* manager = Corvane::UI::UIManager::Instance()) manager->Back();
}

void TeamIntroduction::Register() {
  static const bool registered = [] {
    Controller::Register();
    RegisterPanelView<TeamIntroduction>("TeamIntroduction");
    return true;
  }();
  (void)registered;
}

void TeamIntroduction::Awake() {
  m_model = std::make_shared<TeamIntroduction_Model>(plat::Ref<TeamIntroduction>(this));
  initContext(m_model);
}

void TeamIntroduction::OnDestroy() {
  over_.reset();
  cancelStart();
}

void TeamIntroduction::cancelStart() {
  if (startTimer_) TimeEventManager::Instance().removeTimeEvent(startTimer_);
  startTimer_.reset();
}

void TeamIntroduction::show(const Corvane::UI::UIArgs& args) {
  over_.reset();
  TeamIntroduction_Model* model = m_model.get();
  if (model) {
    over_ = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_Team_Introduction_Over,
        Listener<>(this, "OnShowOver", [model] { model->IsOverProperty.set(true); })));
  }

  if (!_loginBg) {
    _loginBg = instantiate(kBackdropTemplate);
    if (plat::GameObject* bg = _loginBg.get()) {
      if (plat::GameObject* light = bg->FindChild("mainlight")) light->SetActive(false);
    }
  }
  if (plat::GameObject* bg = _loginBg.get()) bg->SetActive(true);

  if (!_showTime) {
    _showTime = instantiate(displayLanguageCode() == "CN" ? "showtime" : "showtime_en");
    controller = plat::Ref<Controller>(_showTime ? _showTime->GetComponent<Controller>() : nullptr);
  }
  if (plat::GameObject* show = _showTime.get()) show->SetActive(true);

  cancelStart();
  startTimer_ = TimeEventManager::Instance().DelyAction(
      kShowDelaySeconds, WhileAlive(plat::Ref<TeamIntroduction>(this), [this] {
        startTimer_.reset();
        if (Controller* c = controller.get()) c->StartPlayShow();
      }));

  if (!shown_) originBgm = GameComponent::IsBGSoundOpen();
  shown_ = true;
  GameComponent::IsBGSoundOpen(true);
  handOverScene(true);
  if (model) model->IsOverProperty.set(false);
  UIInterface::show(args);
}

void TeamIntroduction::hide() {
  over_.reset();
  cancelStart();
  destroyIfAlive(_loginBg);
  destroyIfAlive(_showTime);
  controller.reset();
  if (!shown_) {
    UIInterface::hide();
    return;
  }
  shown_ = false;
  GameComponent::IsBGSoundOpen(originBgm);
  handOverScene(false);
  UIInterface::hide();
}
