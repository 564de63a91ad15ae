#pragma once
// The common dialog of the overlay: a title, a message and one button that
// runs the callback and hides the dialog (its object stays active). Going
// back destroys it; the overlay builds it again on the next request.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/MessageDialog_Model.h"
#include "ui/shell/UIInterface.h"

class POP_CommonDialog;

// Msg is the title, Info the message.
class POP_CommonDialog_Model : public MessageDialog_Model<POP_CommonDialog> {
 public:
  using MessageDialog_Model::MessageDialog_Model;

  // Localises message and title; the action becomes the button's callback.
  void SetMsg(const std::string& msg, const std::string& title, std::function<void()> action);
};

class POP_CommonDialog : public Corvane::UI::UIInterface {
 public:
  plat::Ref<plat::ui::PlayTween> tween;
  std::shared_ptr<POP_CommonDialog_Model> model;

  POP_CommonDialog() = default;
  POP_CommonDialog(const POP_CommonDialog& other) : Corvane::UI::UIInterface(other), tween(other.tween) {}

  void Awake() override;
  // Arguments: the message text, the title text and the callback
  // (std::function<void()>); a missing or mistyped one reads as empty.
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override;
  void Clear() override {}
  void RemapReferences(const plat::CloneMap& map) override;
};
