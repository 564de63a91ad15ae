#pragma once
// SoundKit: one-shot sound effects. A sound id is the path of a sound template; a
// play rents a copy from the battle pools (ResourcesLoader) and remembers the latest
// copy's adapter per id. Nothing plays while the effect switch is off.
#include <map>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "ui/services/sound/AudioAdapter.h"

class SoundKit {
 public:
  SoundKit() = delete;

  // The adapter of a newly rented copy; null when the effect switch is off, the id is
  // empty, the template is missing or carries no AudioAdapter. The copy sounds only if
  // its source plays when its object becomes active.
  static plat::Ref<AudioAdapter> playSound(std::string_view id);
  // Plays the id as above, then enables the adapter, plays its clip as an effect and
  // moves the copy to the position; the copy, or null.
  static plat::Ref<plat::GameObject> playSound(const plat::Vector3& position, std::string_view id);
  // The renting step of playSound.
  static plat::Ref<AudioAdapter> GetAudio(std::string_view id);
  // Forgets the id's adapter.
  static void finishCallback(std::string_view id);
  // Destroys the id's latest copy if it still exists and forgets it.
  static void StopSound(std::string_view id);

  // The latest adapter of the id (null when none, or when it is gone).
  static AudioAdapter* latest(std::string_view id);
  // For tests only.
  static void ResetForTests();

 private:
  static std::map<std::string, plat::Ref<AudioAdapter>, std::less<>>& audios();
};
