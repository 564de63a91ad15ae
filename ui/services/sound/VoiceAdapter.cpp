/*
 * Draws a clip index from a replaceable function and writes that clip into the source of the
 * AudioAdapter on the same object. Awake has to find the adapter before Start can swap the clip
 * and play it.
 */
#include "ui/services/sound/VoiceAdapter.h"

#include <random>

#include "platform/core/GameObject.h"

namespace {

VoiceAdapter::Pick& pick() {
  static VoiceAdapter::Pick p = [](std::size_t count) {
    static std::mt19937 generator{std::random_device{}()};
    // count - 1 would wrap around for a count of zero, so refreshVoice returns on an empty list
    // before calling this.
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
  };
  return p;
}

}  // namespace

void VoiceAdapter::SetPick(Pick p) { pick() = std::move(p); }

void VoiceAdapter::Awake() { adapter = gameObject().GetComponent<AudioAdapter>(); }

void VoiceAdapter::Start() {
  refreshVoice();
  if (adapter) adapter->playAudio(false, AudioAdapter::Type_FxSound);
}

void VoiceAdapter::refreshVoice() {
  if (voiceClip.empty() || !adapter || !adapter->audioSrc) return;
  const std::size_t index = pick()(voiceClip.size());
  // A replaced pick may return an index past the end; the source then keeps its present clip.
  if (index < voiceClip.size()) adapter->audioSrc->clip = voiceClip[index];
}
