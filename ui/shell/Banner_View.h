#pragma once
// The warning banner of the overlay: one line of text; a click hides it and
// then runs the caller's action. Deactivated when hidden and reactivated by
// the overlay on the next warning.
#include <functional>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"
#include "ui/shell/UiCameraDepth.h"

class Banner_View;

class Banner_Model : public Corvane::UI::UIModel {
 public:
  explicit Banner_Model(plat::Ref<Banner_View> owner);

  plat::Ref<Banner_View> view;
  std::function<void()> action;

  plat::bind::Property<std::string> MsgProperty;
  const std::string& Msg() const { return MsgProperty.get(); }
  void Msg(std::string value) { MsgProperty.set(std::move(value)); }

  // The banner's button: hides the banner, then runs the action.
  void Onclick();
};

class Banner_View : public Corvane::UI::UIInterface, public UiCameraDepth {
 public:
  // The message as the caller gave it, before localisation.
  std::string msgKey;
  std::shared_ptr<Banner_Model> model;

  Banner_View() = default;
  Banner_View(const Banner_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void setMsg(const std::string& text, std::function<void()> action);
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
};
