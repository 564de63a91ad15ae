/*
 * Two guide actions on the home scene: one works through the station held in
 * SpaceStationBehaviour::playerStation, the other through a Messenger broadcast.
 * RegisterGuideActions has to run before the trigger engine can create either from its tag.
 */
#include "hub/scene/GuideActions.h"

#include "core/Messenger.h"
#include "hub/scene/SpaceStationBehaviour.h"

void SendColonizeShipHome::action() {
  SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get();
  if (!station) return;
  station->sendColonizeShip();
  // The base call starts the chained action, so it comes after the ship has been sent.
  Action::action();
}

void PlayerColonizeAni::action() { Messenger::Broadcast(EGameEvent::E_PlayerColonizeAni); }

const plat::refl::Fields<SendColonizeShipHome>& SendColonizeShipHome::fields() {
  // Built once, on the first call, and shared by later ones.
  static const auto f = plat::refl::Fields<SendColonizeShipHome>("SendColonizeShipHome")
                            .base<Corvane::Trigger::Action>();
  return f;
}

const plat::refl::Fields<PlayerColonizeAni>& PlayerColonizeAni::fields() {
  static const auto f = plat::refl::Fields<PlayerColonizeAni>("PlayerColonizeAni")
                            .base<Corvane::Trigger::Action>();
  return f;
}

void RegisterGuideActions() {
  using Corvane::Trigger::ActionFactory;
  ActionFactory::Register<SendColonizeShipHome>(SendColonizeShipHome::kTag);
  ActionFactory::Register<PlayerColonizeAni>(PlayerColonizeAni::kTag);
}
