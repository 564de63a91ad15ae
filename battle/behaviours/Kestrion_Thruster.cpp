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
