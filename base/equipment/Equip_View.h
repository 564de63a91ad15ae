#pragma once
// The station equipment screen (panel Equipment, 34), entered with the int32
// uid of a station. Shown without an argument (on the way back from a screen a
// pop-up opened) it takes the station shown last and reopens that pop-up.
// Opened for a station the player lacks it warns and goes back. Main thread only.
#include <cstdint>
#include <memory>

#include "base/equipment/Equip_Model.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"

class Equip_View : public Corvane::UI::UIInterface {
 public:
  Equip_View() = default;
  Equip_View(const Equip_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<Equip_Model> model;
  std::int32_t lastColonizeUid = 0;
  // The make pop-up was the last pop-up opened from the screen.
  bool isGoToStorage = false;
  // The panel this screen was entered from.
  Corvane::UI::UiTag enteredFrom = Corvane::UI::UiTag::None;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}
  // Names the rows of the list and of the two slot columns by their index, as
  // the drag and the drop surfaces report them.
  void NameRows();
  // The special slot's level-up effects at the strengthen page's button and
  // at its two current-bonus texts, each where the panel has it.
  void PlayLevelUpEffects();
  // Plays the summary's tween forward, when the panel has one ("Info").
  void PlayInfoTween();

  static void Register();
};
