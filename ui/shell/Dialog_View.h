#pragma once
// The confirmation dialog of the overlay: a message and two buttons. The left
// button runs the cancel action, the right one the confirm action; either then
// hides the dialog. Deactivated when hidden and reactivated by the overlay on
// the next request.
#include <functional>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"
#include "ui/shell/UiCameraDepth.h"

class Dialog_View;

class Dialog_Model : public Corvane::UI::UIModel {
 public:
  explicit Dialog_Model(plat::Ref<Dialog_View> owner);

  plat::Ref<Dialog_View> view;
  std::function<void()> cancel;
  std::function<void()> action;

  plat::bind::Property<std::string> LeftBtnTextProperty;
  plat::bind::Property<std::string> RightBtnTextProperty;
  plat::bind::Property<std::string> MsgProperty;
  plat::bind::Property<bool> ShowLoginOutProperty{false};
  const std::string& LeftBtnText() const { return LeftBtnTextProperty.get(); }
  void LeftBtnText(std::string value) { LeftBtnTextProperty.set(std::move(value)); }
  const std::string& RightBtnText() const { return RightBtnTextProperty.get(); }
  void RightBtnText(std::string value) { RightBtnTextProperty.set(std::move(value)); }
  const std::string& Msg() const { return MsgProperty.get(); }
  void Msg(std::string value) { MsgProperty.set(std::move(value)); }
  bool ShowLoginOut() const { return ShowLoginOutProperty.get(); }
  void ShowLoginOut(bool value) { ShowLoginOutProperty.set(value); }

  // Runs its action, then hides the dialog.
  void leftButton();
  void rightButton();
};

class Dialog_View : public Corvane::UI::UIInterface, public UiCameraDepth {
 public:
  plat::Ref<plat::ui::PlayTween> tween;
  std::shared_ptr<Dialog_Model> model;

  Dialog_View() = default;
  Dialog_View(const Dialog_View& other) : Corvane::UI::UIInterface(other), tween(other.tween) {}

  void Awake() override;
  // Remembers the UI camera's depth (a template may bind it; nothing here calls it).
  void start() { RememberDepth(); }
  void setMsg(const std::string& msg, std::function<void()> cancel, std::function<void()> action,
              const std::string& leftText, const std::string& rightText);
  // A first argument read as a boolean sets ShowLoginOut (the logout layout).
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  void RemapReferences(const plat::CloneMap& map) override;
};
