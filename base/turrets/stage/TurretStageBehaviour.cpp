/*
 * Keeps one rented model on the factory stage and swaps it when another name is requested.
 * changeModel records the name in requested_, then either runs the swap steps at once or starts
 * the "Down" clip, whose key frames reach the same steps by name through ReceiveMessage.
 * OnTurretClose reads requested_ when it runs, so a request made earlier during the lowering is
 * replaced by a later one. StageBehaviour is the simpler stage, which destroys its model and loads
 * another. RegisterTurretStage connects the factory's hooks and makes both types known to the
 * templates.
 */
#include "base/turrets/stage/TurretStageBehaviour.h"

#include "base/turrets/DefenceNotices.h"
#include "base/turrets/factory/FactoryStage.h"
#include "core/tools/SceneTools.h"
#include "scene/camera/SpinTarget.h"
#include "scene/camera/TBOrbit.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/MessageTable.h"
#include "platform/log/Log.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/ResourcesLoader.h"

namespace {

// Emptiness is tested first because front() on an empty string is undefined. The comparison is
// case-sensitive.
bool isGuardModel(const std::string& name) { return !name.empty() && name.front() == 'g'; }

// Under the anchor at local position zero with the anchor's rotation.
void placeUnder(plat::GameObject& model, plat::GameObject* anchor) {
  // The parent is set first, since the local position is measured from it. Without an anchor the
  // model has no parent and keeps its rotation.
  model.SetParent(anchor, false);
  model.transform().setLocalPosition(plat::Vector3{});
  if (anchor) model.transform().setRotation(anchor->transform().rotation());
}

}  // namespace

// Copies the configured fields and leaves model_, requested_ and the swap flags at their defaults.
// A copy sharing model_ would return the same rented object to the pool a second time.
TurretStageBehaviour::TurretStageBehaviour(const TurretStageBehaviour& other)
    : MonoSingleton<TurretStageBehaviour>(other),
      layerIndex(other.layerIndex),
      objectAchor(other.objectAchor),
      mAnimator(other.mAnimator),
      scale(other.scale),
      BG1(other.BG1),
      BG2(other.BG2) {}

// The strings are the names the clip's events carry, so renaming a method here must leave them
// alone. A method the table does not know goes on to the base class.
bool TurretStageBehaviour::ReceiveMessage(std::string_view method, const std::string& text) {
  static const plat::MessageTable<TurretStageBehaviour> table{{"OnTurretClose", &TurretStageBehaviour::OnTurretClose},
                                                              {"CanChange", &TurretStageBehaviour::CanChange},
                                                              {"OnTurretChangeFinish", &TurretStageBehaviour::OnTurretChangeFinish},
                                                              {"OnClipEnd", &TurretStageBehaviour::OnClipEnd}};
  return table.Invoke(*this, method, text) || MonoSingleton<TurretStageBehaviour>::ReceiveMessage(method, text);
}

// The idle state: no lowering in progress, the CanChange toggle at its start and no change
// pending.
void TurretStageBehaviour::resetSwap() {
  isFinish = true;
  canChange = false;
  changeTurretFinshed = true;
}

void TurretStageBehaviour::ShowStage() {
  resetSwap();
  gameObject().SetActive(true);
}

void TurretStageBehaviour::HideStage() {
  gameObject().SetActive(false);
  // requested_ survives this, but model_ is emptied, so asking for the same name after the next
  // show rents the model again.
  ClearCache();
  resetSwap();
}

void TurretStageBehaviour::ShowBG(bool backdrops) {
  if (BG1) BG1->SetActive(backdrops);
  if (BG2) BG2->SetActive(backdrops);
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(backdrops ? -1 : 3);
}

void TurretStageBehaviour::changeModel(const std::string& name, bool play) {
  // The name alone is not enough: after a failed rent or a hidden stage model_ is empty, and the
  // same request has to go through.
  if (name == requested_ && model_) return;
  changeTurretFinshed = false;
  requested_ = name;
  if (!play) {
    CanChange();
    OnTurretClose();
    PlayDefenceSound("SE_Switch_Ship");
    return;
  }
  if (!isFinish) {
    // The running lowering swaps in the newest name.
    PlayDefenceSound("SE_Switch_Turret");
    return;
  }
  if (mAnimator) mAnimator->Play("Down");
  isFinish = false;
  PlayDefenceSound("SE_Switch_Turret");
}

// A two-step toggle. During a lowering both flags start false; the first call makes canChange
// true, the second sets isFinish and turns canChange back to false.
void TurretStageBehaviour::CanChange() {
  if (canChange) isFinish = true;
  canChange = !canChange;
}

// Sets both flags outright, so the next clip starts its toggle from false however many CanChange
// calls this one made.
void TurretStageBehaviour::OnClipEnd() {
  isFinish = true;
  canChange = false;
}

void TurretStageBehaviour::putAway() {
  if (!model_) return;
  // The layer is reset before the return, so the next renter does not inherit the stage's layer.
  // The object's name serves as the pool key, which is why OnTurretClose renames each model to the
  // requested name.
  SceneTools::ChangeLayers(*model_, 0);
  ResourcesLoader::returnObjectByName(model_->name(), model_);
  model_.reset();
}

// The old model goes back before the new one is rented, so a failed rent leaves the stage empty. A
// model that already bears the requested name stays.
void TurretStageBehaviour::OnTurretClose() {
  if (model_ && model_->name() == requested_) return;
  putAway();
  plat::Ref<plat::GameObject> made = ResourcesLoader::rentObject(requested_);
  if (!made) {
    plat::log::error("loadInstance is null=" + requested_);
    return;
  }
  model_ = made;
  plat::GameObject& model = *made;
  if (SpinTarget* spin = SpinTarget::Instance()) spin->target(&model);
  model.setName(requested_);
  placeUnder(model, objectAchor.get());
  // putAway restores the layer but not the scale, so both branches write the scale.
  if (isGuardModel(requested_)) {
    model.transform().setLocalScale({scale, scale, scale});
    if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->Target(&model);
  } else {
    model.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    SceneTools::ChangeLayers(model, layerIndex);
  }
}

void TurretStageBehaviour::OnTurretChangeFinish() {
  // The change counts as finished when the newest request is the one on stage; after a failed
  // rent, or with a newer name waiting, the flag stays false.
  if (!changeTurretFinshed && model_ && model_->name() == requested_) changeTurretFinshed = true;
}

void TurretStageBehaviour::ClearCache() {
  putAway();
  // The spin target must not go on turning a model that is back in the pool.
  if (SpinTarget* spin = SpinTarget::Instance()) spin->target(nullptr);
  changeTurretFinshed = true;
}

// ---- the plain stage ----

StageBehaviour::StageBehaviour(const StageBehaviour& other)
    : plat::Behaviour(other),
      layerIndex(other.layerIndex),
      objectAchor(other.objectAchor),
      isRotate(other.isRotate),
      rotationSpeed(other.rotationSpeed) {}

// The same name again still makes a fresh copy. The returned pointer is borrowed: the next call
// destroys that object.
plat::GameObject* StageBehaviour::changeModel(const std::string& name) {
  if (model_) plat::Destroy(*model_);
  model_.reset();
  plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(name);
  if (!made) {
    plat::log::error("loadInstance is null=" + name);
    return nullptr;
  }
  model_ = made;
  SceneTools::ChangeLayers(*made, layerIndex);
  // Without an anchor the stage's own object becomes the parent, so the model turns with it in
  // Update.
  plat::GameObject* parent = objectAchor ? objectAchor.get() : &gameObject();
  placeUnder(*made, parent);
  made->transform().setLocalScale({1.0f, 1.0f, 1.0f});
  return made.get();
}

void StageBehaviour::Update() {
  // Scaling by the frame time makes rotationSpeed a rate per second: a speed of 1 turns by 0.02 in
  // a frame of 0.02 s, whatever the frame rate.
  if (isRotate) transform().Rotate(rotationSpeed * plat::Engine::current().time().deltaTime());
}

void RegisterTurretStage() {
  // The factory screen reaches the stage of the scene, when there is one, through its
  // hooks; hooks set already (a test's) stay.
  TurretFactoryStage& factory = TurretFactoryStage::hooks();
  // The hooks look up the stage at each call and not here, so a stage created later is found and a
  // missing one makes the call do nothing.
  if (!factory.showStage) factory.showStage = [] {
    if (TurretStageBehaviour* s = TurretStageBehaviour::Instance()) s->ShowStage();
  };
  if (!factory.hideStage) factory.hideStage = [] {
    if (TurretStageBehaviour* s = TurretStageBehaviour::Instance()) s->HideStage();
  };
  if (!factory.changeModel) factory.changeModel = [](const std::string& name, bool play) {
    if (TurretStageBehaviour* s = TurretStageBehaviour::Instance()) s->changeModel(name, play);
  };
  if (!factory.showBG) factory.showBG = [](bool backdrops) {
    if (TurretStageBehaviour* s = TurretStageBehaviour::Instance()) s->ShowBG(backdrops);
  };
  using plat::ui::TemplateRegistry;
  // One name answers for both types below, since they are registered together.
  if (TemplateRegistry::Has("TurretStageBehaviour")) return;
  TemplateRegistry::Register<TurretStageBehaviour>("TurretStageBehaviour", [](TurretStageBehaviour& s, plat::ui::FieldReader& f) {
    f.read("layerIndex", s.layerIndex);
    f.read("scale", s.scale);
    // Optional references are read when the template has them; otherwise the defaults stay.
    if (f.has("objectAchor")) f.read("objectAchor", s.objectAchor);
    if (f.has("mAnimator")) f.read("mAnimator", s.mAnimator);
    if (f.has("BG1")) f.read("BG1", s.BG1);
    if (f.has("BG2")) f.read("BG2", s.BG2);
  });
  TemplateRegistry::Register<StageBehaviour>("StageBehaviour", [](StageBehaviour& s, plat::ui::FieldReader& f) {
    f.read("layerIndex", s.layerIndex);
    f.read("isRotate", s.isRotate);
    if (f.has("rotationSpeed")) f.read("rotationSpeed", s.rotationSpeed);
    if (f.has("objectAchor")) f.read("objectAchor", s.objectAchor);
  });
}
