/*
 * Keeps one shared hook table, created with every entry empty on first use.
 */
#include "player/map/SlgAreaViews.h"

SlgAreaViews& slgAreaViews() {
  static SlgAreaViews views;
  return views;
}
