/*
 * Holds the one set of hooks, created empty on the first call and handed out by reference, so a
 * hook installed by one caller is seen by all.
 */
#include "strategy/colonize/ColonizeShipScene.h"

ColonizeShipScene& ColonizeShipScene::hooks() {
  static ColonizeShipScene scene;
  return scene;
}
