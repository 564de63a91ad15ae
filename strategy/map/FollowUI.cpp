#include "strategy/map/FollowUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventListener.h"
#include "player/map/MapView.h"

void FollowUI::Start() {
  // The handler stays on the object: it checks that this component still lives.
  plat::Ref<FollowUI> self(this);
  plat::ui::EventListener::Get(gameObject()).onClick = [self](plat::GameObject& tapped) {
    if (FollowUI* live = self.get()) live->MarkPointClick(tapped);
  };
}

void FollowUI::MarkPointClick(plat::GameObject&) {
  if (MapView* view = mapView().For("MoveCameraToCell")) view->MoveCameraToCell(baseX, baseY);
}
