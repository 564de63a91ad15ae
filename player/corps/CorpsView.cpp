#include "player/corps/CorpsView.h"

ViewSlot<CorpsView>& corpsView() {
  static ViewSlot<CorpsView> slot("CorpsView");
  return slot;
}
