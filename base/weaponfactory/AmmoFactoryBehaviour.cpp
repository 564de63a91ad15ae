/*
 * Keeps at most one rented weapon model under the anchor and swaps it on demand. changeModel gives
 * back the old model before renting the next, and HideStage ends with ClearCache, so hiding leaves
 * no model rented. The model's name doubles as the key for its return.
 */
#include "base/weaponfactory/AmmoFactoryBehaviour.h"

#include "scene/camera/SpinTarget.h"
#include "scene/camera/TBOrbit.h"
#include "platform/core/CloneMap.h"
#include "platform/log/Log.h"
#include "platform/ui/template/FieldReader.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/ResourcesLoader.h"

// cacheModel is left out, so a copy does not give back a model that the other stage rented.
AmmoFactoryBehaviour::AmmoFactoryBehaviour(const AmmoFactoryBehaviour& other)
    : MonoSingleton<AmmoFactoryBehaviour>(other), anchor(other.anchor), m_blur(other.m_blur) {}

void AmmoFactoryBehaviour::Register() {
  plat::ui::TemplateRegistry::Register<AmmoFactoryBehaviour>(
      "AmmoFactoryBehaviour", [](AmmoFactoryBehaviour& stage, plat::ui::FieldReader& f) {
        if (f.has("anchor")) f.read("anchor", stage.anchor);
        if (f.has("m_blur")) f.read("m_blur", stage.m_blur);
      });
}

// Points the copied references at the clone's own anchor and blur instead of the source's objects.
void AmmoFactoryBehaviour::RemapReferences(const plat::CloneMap& map) {
  map.Remap(anchor);
  map.Remap(m_blur);
}

void AmmoFactoryBehaviour::Init() { HideBlur(); }

void AmmoFactoryBehaviour::ShowStage() {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void AmmoFactoryBehaviour::HideStage() {
  HideBlur();
  if (gameObject().activeSelf()) gameObject().SetActive(false);
  ClearCache();
}

void AmmoFactoryBehaviour::ClearCache() {
  // Placed before the early return, so the spin target is dropped even with no model on the stage.
  if (SpinTarget* spin = SpinTarget::Instance()) spin->target(nullptr);
  if (!cacheModel) return;
  ResourcesLoader::returnObjectByName(cacheModel->name(), cacheModel);
  cacheModel.reset();
}

void AmmoFactoryBehaviour::changeModel(const Ammo* ammo) {
  if (cacheModel) {
    ResourcesLoader::returnObjectByName(cacheModel->name(), cacheModel);
    cacheModel.reset();
  }
  if (!ammo) {
    plat::log::info("Ammo is null");
    return;
  }
  plat::Ref<plat::GameObject> model = ResourcesLoader::rentObject(ammo->path, plat::Vector3{}, plat::Quaternion{});
  if (!model) {
    plat::log::info("load instance null" + ammo->path);
    plat::log::error("need add in ResourcesPreloader path=" + ammo->path);
    return;
  }
  // ClearCache and the next changeModel pass this name to returnObjectByName, so it must stay the
  // rented path.
  model->setName(ammo->path);
  if (plat::GameObject* parent = anchor.get()) model->SetParent(parent, false);
  // Reset after parenting, since a pooled model may still carry the local transform of its last
  // use.
  model->transform().setLocalScale(plat::Vector3{1.0f, 1.0f, 1.0f});
  model->transform().setLocalPosition(plat::Vector3{});
  model->transform().setLocalRotation(plat::Quaternion{});
  cacheModel = model;
  current = model;
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->target = model;
}

void AmmoFactoryBehaviour::ShowBlur() {
  if (plat::GameObject* blur = m_blur.get()) blur->SetActive(true);
}

void AmmoFactoryBehaviour::HideBlur() {
  if (plat::GameObject* blur = m_blur.get()) blur->SetActive(false);
}
