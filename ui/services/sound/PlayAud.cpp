/*
 * Start collects the sound source and particle systems, and Update polls state every frame, so a
 * stopped state is enforced again each time.
 */
#include "ui/services/sound/PlayAud.h"

#include "platform/core/GameObject.h"
#include "ui/services/SceneWalk.h"

void PlayAud::Start() {
  a = gameObject().GetComponent<plat::audio::AudioSource>();
  p.clear();
  for (plat::ParticleSystem* particles : ComponentsInActiveTree<plat::ParticleSystem>(gameObject())) p.emplace_back(particles);
}

void PlayAud::Update() {
  if (state == kStopped) {
    for (const auto& particles : p) {
      if (particles && particles->isPlaying()) particles->Stop(false);
    }
    if (a) a->Stop();
  } else if (state == kStartRequested) {
    for (const auto& particles : p) {
      if (particles && !particles->isPlaying()) particles->Play(false);
    }
    if (a) a->Play();
    // Makes the request act once; otherwise the sound would be started anew every frame.
    state = kStarted;
  }
}
