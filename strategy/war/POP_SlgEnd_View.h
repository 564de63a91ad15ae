#pragma once
// The war-end pop-up "POP_SlgEnd": the corps's final rank and name. Showing it takes
// the player off the map; it cannot be closed during its first second, and closing
// it enters the panel its model decided (victory, sign-up or main screen).
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"
#include "ui/shell/UiTag.h"

namespace plat::ui {
class Label;
}

class POP_SlgEnd_View;

class POP_SlgEnd_Model : public Corvane::UI::UIModel {
 public:
  explicit POP_SlgEnd_Model(plat::Ref<POP_SlgEnd_View> view = {});

  // The panel entered on closing; kept from one showing to the next.
  Corvane::UI::UiTag nextUI = Corvane::UI::UiTag::None;
  // nextUI is decided again from the war status on closing.
  bool refresh = false;
  plat::bind::Property<std::string> CurrentPlayerIndexProperty;

  const std::string& Index() const { return CurrentPlayerIndexProperty.get(); }
  void Index(std::string text) { CurrentPlayerIndexProperty.set(std::move(text)); }

  // Decides nextUI from the panel the pop-up was entered from.
  void Check();
  // Leaves the strategic map.
  void Quitslg();
  // Settles nextUI from the war status when Check left it open.
  void Refresh();
  void ChangeChildren(int index) { Index(std::to_string(index)); }

 private:
  plat::Ref<POP_SlgEnd_View> view_;
};

class POP_SlgEnd_View : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kIndexLabelPath = "Info/Index";
  static constexpr const char* kCorpsLabelPath = "Info/Corps";
  // How long the pop-up refuses to close.
  static constexpr float kLockSeconds = 1.0f;

  std::shared_ptr<POP_SlgEnd_Model> m_model;
  plat::Ref<plat::ui::Label> indexlabel;
  plat::Ref<plat::ui::Label> corpslabel;
  bool canHide = false;

  POP_SlgEnd_View() = default;
  POP_SlgEnd_View(const POP_SlgEnd_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  // The back action does not close the pop-up.
  void back() override {}
  void Clear() override {}
  // Closes into nextUI once the pop-up may close.
  void Exit();
};
