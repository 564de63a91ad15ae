/*
 * Switches engine flames: each thruster toggles the object that Frame looks up, and a ThrusterSet
 * passes one on or off call to all thrusters it has collected.
 */
#include "battle/behaviours/Kestrion_Thruster.h"

plat::GameObject* Kestrion_Thruster::Frame() {
  if (!frame_) frame_ = gameObject().FindChild("effect");
  return frame_.get();
}

void Kestrion_Thruster::StartThruster() {
  if (plat::GameObject* flame = Frame()) flame->SetActive(true);
}

void Kestrion_Thruster::StopThruster() {
  if (plat::GameObject* flame = Frame()) flame->SetActive(false);
}

const std::vector<plat::Ref<Kestrion_Thruster>>& ThrusterSet::Of(plat::GameObject& model) {
  if (!found_) {
    // Set before the search, so a model without thrusters is searched only once. Later calls
    // return the same list, whatever model they pass.
    found_ = true;
    for (auto* thruster : model.GetComponentsInChildren<Kestrion_Thruster>(true)) thrusters_.emplace_back(thruster);
  }
  return thrusters_;
}

void ThrusterSet::Switch(plat::GameObject& model, bool on) {
  for (const auto& thruster : Of(model)) {
    // A thruster destroyed since the search leaves an empty reference, which is skipped.
    Kestrion_Thruster* live = thruster.get();
    if (!live) continue;
    if (on) {
      live->StartThruster();
    } else {
      live->StopThruster();
    }
  }
}
