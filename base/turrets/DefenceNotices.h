#pragma once
// What the turret and guard services show and play: a warning by localisation
// key, a server's text as a warning, a sound. The defaults go to the overlay and
// the sound kit; tests put recorders in their place. And which warning a unit
// over the station's energy capacity gets.
#include <functional>
#include <string>

struct DefenceNotices {
  std::function<void(const std::string& key)> warning;
  std::function<void(const std::string& text)> serverWarning;
  std::function<void(const std::string& sound)> sound;
};

DefenceNotices& defenceNotices();
// The defaults alone.
DefenceNotices defaultDefenceNotices();

// Through the hooks; an empty hook does nothing.
void WarnKey(const std::string& key);
void WarnServerText(const std::string& text);
void PlayDefenceSound(const std::string& sound);

// The player's colonize factory stands at its top level: a unit over the energy
// capacity is then warned with "not_enough_energy_2", else "not_enough_energy".
bool ColonizeFactoryAtTop();
