#pragma once
// The strategic-map dialog of the panel manager: a message, an info text and
// one button that runs the cancel action and hides the dialog. The dialog
// destroys its object when it goes back or is disabled (deactivated, or
// destroyed with the scene), so the panel manager builds a fresh one on the
// next request.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/MessageDialog_Model.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UiCameraDepth.h"

class DialogSlg_View;

class DialogSlg_Model : public MessageDialog_Model<DialogSlg_View> {
 public:
  using MessageDialog_Model::MessageDialog_Model;
};

class DialogSlg_View : public Corvane::UI::UIInterface, public UiCameraDepth {
 public:
  plat::Ref<plat::ui::PlayTween> tween;
  std::shared_ptr<DialogSlg_Model> model;

  DialogSlg_View() = default;
  DialogSlg_View(const DialogSlg_View& other) : Corvane::UI::UIInterface(other), tween(other.tween) {}

  // True while shown.
  bool InfoVisible() const { return infoVisible; }
  void InfoVisible(bool visible) { infoVisible = visible; }

  void Awake() override;
  void OnDisable() override;
  void start() { RememberDepth(); }
  void setMsg(const std::string& msg, const std::string& info, std::function<void()> cancel);
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}
  void RemapReferences(const plat::CloneMap& map) override;

 private:
  void destroySelf();
  bool infoVisible = false;
};
