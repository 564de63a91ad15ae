/*
 * Closes a pop-up through its virtual hide, so derived cleanup runs before destruction.
 */
#include "base/items/popups/ItemPopupView.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void ItemPopupView::ExitPage() {
  hide();
  plat::Destroy(gameObject());
}
