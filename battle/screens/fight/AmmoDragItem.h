#pragma once
// The drag item on an in-battle weapon button: dragged out of the button, its icon
// follows the finger; released over the battlefield (not over a widget) it broadcasts
// E_OnDragAndReleaseAmmo with the button's number (the item's object name), on which the
// display arms that button. While dragged the orbit camera stands still; a release over
// a widget leaves it so until the display lets it move again. `isCD` and `count` come
// with the button's template: dragging does anything only while `isCD` is false and
// `count` is not 0. Main thread only.
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/DragDropItem.h"

namespace plat {
class Animator;
}
namespace plat::ui {
class UiCamera;
}

class AmmoDragItem : public plat::ui::DragDropItem {
 public:
  AmmoDragItem() = default;
  AmmoDragItem(const AmmoDragItem& other)
      : plat::ui::DragDropItem(other), isCD(other.isCD), count(other.count) {}

  bool isCD = false;
  std::int32_t count = 0;

  // Found by Start: the child "DragIcon", its animator and the UI camera of its layer.
  plat::Ref<plat::GameObject> dragIcon;
  plat::Ref<plat::Animator> animator;
  plat::Ref<plat::ui::UiCamera> uiCamera;
  plat::Vector3 originPos;

  void Start() override;

 protected:
  bool StartDragging() override;
  void OnDragDropStart() override;
  void OnDragDropMove(plat::Vector2 screenDelta) override;
  void OnDragDropRelease(plat::GameObject* surface) override;
  void OnDragDropEnd() override;

 private:
  bool canDrag() const { return !isCD && count != 0; }
  void hideIcon();
};
