#pragma once
// The model of a one-button dialog with a message and an info text: the
// button runs the stored callback, then hides the dialog.
#include <functional>
#include <string>
#include <utility>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/RunAction.h"
#include "ui/shell/UIModel.h"

template <class View>
class MessageDialog_Model : public Corvane::UI::UIModel {
 public:
  explicit MessageDialog_Model(plat::Ref<View> owner) : view(std::move(owner)) {
    registerProperty("Msg", MsgProperty);
    registerProperty("Info", InfoProperty);
    registerCommand("leftButton", [this] { leftButton(); });
  }

  plat::Ref<View> view;
  std::function<void()> cancel;

  plat::bind::Property<std::string> MsgProperty;
  plat::bind::Property<std::string> InfoProperty;
  const std::string& Msg() const { return MsgProperty.get(); }
  void Msg(std::string value) { MsgProperty.set(std::move(value)); }
  const std::string& Info() const { return InfoProperty.get(); }
  void Info(std::string value) { InfoProperty.set(std::move(value)); }

  void leftButton() {
    RunAction(cancel);
    if (View* dialog = view.get()) dialog->hide();
  }
};
