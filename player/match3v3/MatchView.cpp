#include "player/match3v3/MatchView.h"

ViewSlot<MatchView>& matchView() {
  static ViewSlot<MatchView> slot("MatchView");
  return slot;
}
