#pragma once
// The war join panel "SlgJoinWar": an information text with a rules button
// (inert) and a back button. It sends nothing.
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "strategy/war/WarTextPanel.h"
#include "ui/shell/UIModel.h"

class SLGJoinWar_View;

class SLGJoinWar_Model : public Corvane::UI::UIModel {
 public:
  explicit SLGJoinWar_Model(plat::Ref<SLGJoinWar_View> view);

  // Bound and never set: the label keeps the layout's text.
  plat::bind::Property<std::string> contentProperty;

  void PopRules() {}
  void Back();

 private:
  plat::Ref<SLGJoinWar_View> view_;
};

class SLGJoinWar_View : public WarTextPanel {
 public:
  std::shared_ptr<SLGJoinWar_Model> model;

  SLGJoinWar_View() = default;
  SLGJoinWar_View(const SLGJoinWar_View& other) : WarTextPanel(other) {}

  void Awake() override;
  // Logs the label's height at error level.
  void adjustLine();
};
