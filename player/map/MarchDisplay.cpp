/*
 * Passes march display requests to the map view and, when there is none, makes a removal on the
 * model's tables directly.
 */
#include "player/map/MarchDisplay.h"

#include "player/Player.h"
#include "player/map/FleetMarch.h"
#include "player/map/MapView.h"
#include "player/map/Slg.h"

void RefreshAtkModel(const std::shared_ptr<FleetMarch>& march) {
  if (!march) return;
  if (MapView* view = mapView().For("RefreshAtkModel")) view->RefreshAtkModel(march);
}

void RemoveFleetFromMap(std::int32_t uid, bool atk, bool addColonize) {
  if (MapView* view = mapView().For("RemoveFleet")) {
    view->RemoveFleet(uid, atk, addColonize);
  } else {
    RemoveMarchRecord(uid, atk, addColonize);
  }
}

void RemoveMarchRecord(std::int32_t uid, bool atk, bool addColonize) {
  Slg& slg = Slg::instance();
  Slg::MarchMap& table = atk ? slg.slgAtkMarth : slg.slgColonMarth;
  const std::shared_ptr<FleetMarch>* held = table.find(uid);
  if (!held) return;
  // Takes a share of the march: held points into the table, and the erase at the end could
  // otherwise destroy the march while it is still in use here.
  const std::shared_ptr<FleetMarch> march = *held;
  if (march) march->RemoveTimeHandlers();
  if (!atk && addColonize && march && march->slgColonize && march->slgColonize->colonieStation) {
    const std::shared_ptr<ColonizeStation>& station = march->slgColonize->colonieStation;
    // The station is marked free before the player's list receives it, and both happen while the
    // march still holds it.
    station->state = Player::CS_FREE;
    if (Player::player) Player::player->addColonizeStation(station);
  }
  table.erase(uid);
}
