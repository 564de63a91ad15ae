#pragma once
// CenterOnChild: on the parent of a scroll list's items; brings the item nearest the
// panel's centre (or a given one) to the centre by springing the panel. It recentres
// when a drag of the scroll view ends, and centres its item again when a grid on the
// same object lays the items out anew. onCenter is raised with the item when a centring
// starts, onFinished when the panel arrives.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Event.h"

namespace plat::ui {

class Panel;
class ScrollView;

class CenterOnChild : public Behaviour {
 public:
  float springStrength = 8.0f;
  Event<GameObject&> onCenter;
  Event<> onFinished;

  GameObject* centeredObject() const { return centered_.get(); }
  // Centres on the active child nearest the centre of the panel's region.
  void Recenter();
  // Centres on a child (or any object below the panel).
  void CenterOn(GameObject& target);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Panel* panel() const;
  ScrollView* scrollView() const;

  Ref<GameObject> centered_;
  Connection dragFinished_;
  Connection springFinished_;
  Connection repositioned_;
};

}  // namespace plat::ui
