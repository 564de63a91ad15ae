#pragma once
// Scrolling a scroll view so that one point lands on another, and opening the link
// under a press on a chat label.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

class UIMoveScrollView : public plat::Behaviour {
 public:
  plat::ui::ScrollView* mScrollView();
  // Moves the content by source - target (in the panel's plane), on the axes the view moves.
  void MoveTo(const plat::Vector3& source, const plat::Vector3& target);

 private:
  plat::Ref<plat::ui::ScrollView> _mScrollView;
};

class UIPressChatItemTips : public plat::Behaviour {
 public:
  plat::Ref<plat::ui::EventListener> _Listener;
  plat::Ref<plat::ui::Label> lb1;
  bool mFirst = false;

  void Awake() override;
  // On a press down, opens the link of the character under the touch, if any (only
  // web addresses are opened).
  void onItemPress(plat::GameObject& object, bool pressed);
};
