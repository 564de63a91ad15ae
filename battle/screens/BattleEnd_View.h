#pragma once
// The battle result screen in its least form: it holds the report of the battle that
// just ended (none when it ended without one) and leaves the battle screens when it is
// left. Main thread only.
#include <memory>

#include "ui/shell/UIInterface.h"

class BattleReport;

class BattleEnd_View : public Corvane::UI::UIInterface {
 public:
  BattleEnd_View() = default;
  BattleEnd_View(const BattleEnd_View& other) : Corvane::UI::UIInterface(other) {}

  // The report shown.
  std::shared_ptr<BattleReport> report;

  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}

  // Registers the screen's component.
  static void Register();
};
