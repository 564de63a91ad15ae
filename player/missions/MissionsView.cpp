#include "player/missions/MissionsView.h"

ViewSlot<MissionsView>& missionsView() {
  static ViewSlot<MissionsView> slot("MissionsView");
  return slot;
}
