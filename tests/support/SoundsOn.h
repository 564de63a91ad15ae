#pragma once
// The effect-sound switch on for a test's span, with the sound kit's memory of the
// latest copies emptied on the way in and out.
#include "core/boot/GameComponent.h"
#include "ui/services/sound/SoundKit.h"

namespace testing_support {

struct SoundsOn {
  SoundsOn() {
    GameComponent::m_isFXSoundOpen = true;
    SoundKit::ResetForTests();
  }
  ~SoundsOn() {
    GameComponent::m_isFXSoundOpen = false;
    SoundKit::ResetForTests();
  }
  SoundsOn(const SoundsOn&) = delete;
  SoundsOn& operator=(const SoundsOn&) = delete;
};

}  // namespace testing_support
