#pragma once
// The introduction screen (panel tag TeamIntroduction): a short fly-by of
// ships over a backdrop taken from the login scene, inside "universe". While
// it shows, music, sky, main camera, status bar and home scene are turned
// over to it; hiding gives them back as they were.
#include <memory>

#include "core/Messenger.h"
#include "core/timer/TimeEvent.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Controller;
class TeamIntroduction;

class TeamIntroduction_Model : public Corvane::UI::UIModel {
 public:
  explicit TeamIntroduction_Model(plat::Ref<TeamIntroduction> view);

  plat::Ref<TeamIntroduction> m_view;
  plat::bind::Property<bool> IsOverProperty{false};
  bool IsOver() const { return IsOverProperty.get(); }

  // Back to the previous panel.
  void Back();
};

class TeamIntroduction : public Corvane::UI::UIInterface {
 public:
  static constexpr float kShowDelaySeconds = 1.0f;
  static constexpr const char* kBackdropTemplate = "Login_secne";

  TeamIntroduction() = default;
  TeamIntroduction(const TeamIntroduction& other) : Corvane::UI::UIInterface(other) {}

  // Registers "TeamIntroduction" (and the fly-by's script) for templates. Idempotent.
  static void Register();

  std::shared_ptr<TeamIntroduction_Model> m_model;
  plat::Ref<Controller> controller;
  plat::Ref<plat::GameObject> _loginBg;
  plat::Ref<plat::GameObject> _showTime;
  bool originBgm = false;

  void Awake() override;
  void OnDestroy() override;

  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}

 private:
  void cancelStart();

  Messenger::Subscription over_;
  // What hide gives back was taken by a show.
  bool shown_ = false;
  std::shared_ptr<DelyEvent> startTimer_;
};
