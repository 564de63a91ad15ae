#pragma once
// The panel pair "SlgBattle": the map behind a battle of the map war. Its model
// holds nothing; showing it turns off the home station's orbit camera and
// turns on the map root "SlgMap", hiding it the reverse.
#include <memory>

#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class SlgBattle_Model : public Corvane::UI::UIModel {};

class SlgBattle_View : public Corvane::UI::UIInterface {
 public:
  SlgBattle_View() = default;
  SlgBattle_View(const SlgBattle_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<SlgBattle_Model> model;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}
};
