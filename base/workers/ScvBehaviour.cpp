/*
 * Turns a numbered state into an animation and a sound on the figure, and holds one state back
 * while it cannot be played. setNpcAni either plays at once or stores the number in cachState;
 * Start and SetScvActive pick it up again. A cachState of 0 means nothing is waiting. Init has to
 * run before anything plays, since it finds the animator and the flames.
 */
#include "base/workers/ScvBehaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Viewport.h"
#include "ui/services/sound/SoundKit.h"

void ScvBehaviour::Init() {
  animator_ = plat::Ref<plat::Animator>(gameObject().GetComponentInChildren<plat::Animator>(true));
  flames_.clear();
  for (plat::ParticleSystem* flame : gameObject().GetComponentsInChildren<plat::ParticleSystem>(true)) {
    flames_.emplace_back(flame);
  }
}

void ScvBehaviour::Start() {
  // A waiting state goes before the animator's own "state" parameter: with 4 waiting, "Tip" is
  // played whatever the parameter says.
  if (plat::Animator* a = animator_.get()) play(cachState != 0 ? cachState : a->GetInteger("state"));
  cachState = 0;
  StartEngine(true);
}

void ScvBehaviour::SetScvActive(bool shown) {
  if (gameObject().activeSelf() == shown) return;
  gameObject().SetActive(shown);
  // The object is activated first because setNpcAni tests activeInHierarchy; under a parent that
  // is still inactive the state simply goes on waiting.
  if (shown && cachState != 0) setNpcAni(cachState);
}

void ScvBehaviour::FitViewport(const plat::Ref<plat::GameObject>& topLeft,
                               const plat::Ref<plat::GameObject>& bottomRight) {
  ScvBehaviour* drone = Instance();
  plat::ui::Viewport* viewport = drone ? drone->gameObject().GetComponentInChildren<plat::ui::Viewport>(true) : nullptr;
  if (!viewport) return;
  viewport->topLeft = topLeft;
  viewport->bottomRight = bottomRight;
  plat::Engine* engine = plat::Engine::currentOrNull();
  plat::GameObject* camera = engine ? engine->Find("2dCamera") : nullptr;
  viewport->sourceCamera = plat::Ref<plat::ui::UiCamera>(camera ? camera->GetComponent<plat::ui::UiCamera>() : nullptr);
}

void ScvBehaviour::setNpcAni(std::int32_t state) {
  if (!animator_.get() || !gameObject().activeInHierarchy()) {
    cachState = state;
    return;
  }
  cachState = 0;
  play(state);
}

void ScvBehaviour::play(std::int32_t state) {
  state_ = state;
  // State 6 and unknown numbers have no sound, but unknown ones still play "plot".
  if (const std::string sound = SoundOf(state); !sound.empty()) SoundKit::playSound(sound);
  if (plat::Animator* a = animator_.get()) a->Play(AnimationOf(state));
}

void ScvBehaviour::StartEngine(bool on) {
  for (const auto& flame : flames_) {
    plat::ParticleSystem* p = flame.get();
    if (!p) continue;
    if (on) {
      p->Play();
    } else {
      p->Stop();
    }
  }
}

std::string ScvBehaviour::AnimationOf(std::int32_t state) {
  switch (state) {
    case 2: return "build";
    case 3: return "idle2";
    case 4: return "Tip";
    case 5: return "finishMission";
    case 6: return "joke";
    default: return "plot";
  }
}

std::string ScvBehaviour::SoundOf(std::int32_t state) {
  switch (state) {
    case 1: return "SE_scv2";
    case 2:
    case 3:
    case 4: return "SE_scv1";
    case 5: return "SE_scv3";
    default: return {};
  }
}
