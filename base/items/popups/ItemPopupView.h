#pragma once
// The base of the item pop-ups that are made anew for each opening and
// destroy themselves when they close: back and clear do nothing.
#include "ui/shell/UIInterface.h"

class ItemPopupView : public Corvane::UI::UIInterface {
 public:
  void back() override {}
  void Clear() override {}
  // Hides and destroys the pop-up.
  void ExitPage();

 protected:
  ItemPopupView() = default;
  ItemPopupView(const ItemPopupView& other) : Corvane::UI::UIInterface(other) {}
};
