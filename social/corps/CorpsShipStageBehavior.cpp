/*
 * Keeps one rented model on the stage at a time and turns it. changeModel returns the previous
 * model, rents the new one, sets its layer, parent, pose and scale, and makes it the drag target.
 * Update then adds to its yaw, and hiding the stage returns it to its pool. The handle in
 * _cacheModel is shared by all these steps, and an empty one means there is nothing to turn or
 * return.
 */
#include "social/corps/CorpsShipStageBehavior.h"

#include "battle/behaviours/Kestrion_Thruster.h"
#include "core/tools/SceneTools.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Viewport.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "scene/camera/SpinTarget.h"
#include "ui/services/ResourcesLoader.h"

// Only the settings are copied. The viewport and the shown model stay empty, so two stages never
// hold, and later return, the same rented object.
CorpsShipStageBehavior::CorpsShipStageBehavior(const CorpsShipStageBehavior& other)
    : MonoSingleton<CorpsShipStageBehavior>(other),
      layerIndex(other.layerIndex),
      objectAchor(other.objectAchor),
      speed(other.speed),
      scale_1(other.scale_1),
      scale_2(other.scale_2),
      scale_3(other.scale_3) {}

void CorpsShipStageBehavior::Init() {
  m_port = plat::Ref<plat::ui::Viewport>(gameObject().GetComponentInChildren<plat::ui::Viewport>(true));
}

void CorpsShipStageBehavior::ShowStage() { gameObject().SetActive(true); }

void CorpsShipStageBehavior::HideStage() {
  gameObject().SetActive(false);
  ClearCache();
}

// The handle moves to a local before the return, so the stage no longer counts the model as shown
// while the pool takes it back. The object's name is the pool key and must still be the path set
// in changeModel.
void CorpsShipStageBehavior::giveBack() {
  if (!_cacheModel) return;
  const plat::Ref<plat::GameObject> model = _cacheModel;
  _cacheModel.reset();
  ResourcesLoader::returnObjectByName(model->name(), model);
}

void CorpsShipStageBehavior::ClearCache() {
  giveBack();
  if (SpinTarget* spin = SpinTarget::Instance()) spin->target(nullptr);
}

// The old model goes back before the new one is rented, so a failed rent leaves nothing cached and
// a later call with the same path tries again.
void CorpsShipStageBehavior::changeModel(const std::string& modelName) {
  if (_cacheModel && _cacheModel->name() == modelName) return;
  giveBack();
  plat::Ref<plat::GameObject> made = ResourcesLoader::rentObject(modelName);
  if (!made) {
    plat::log::error("loadInstance is null=" + modelName);
    return;
  }
  _cacheModel = made;
  plat::GameObject& model = *made;
  SceneTools::ChangeLayers(model, layerIndex);
  // A rented model may already carry the component from an earlier showing, so one is added only
  // when it is missing.
  Kestrion_Thruster* thruster = model.GetComponent<Kestrion_Thruster>();
  if (!thruster) thruster = &model.AddComponent<Kestrion_Thruster>();
  thruster->StopThruster();
  if (SpinTarget* spin = SpinTarget::Instance()) spin->target(&model);
  // The early return above and giveBack both read this name, so it has to equal the requested
  // path.
  model.setName(modelName);
  plat::GameObject* anchor = objectAchor ? objectAchor.get() : &gameObject();
  model.SetParent(anchor, false);
  model.transform().setLocalPosition(plat::Vector3{});
  // Parenting keeps the model's local values, and a reused model may still have the turn Update
  // gave it, so position and rotation are reset here.
  model.transform().setRotation(anchor->transform().rotation());
  // The whole path counts, folders included; the first digit found in this order wins.
  if (modelName.find('1') != std::string::npos) {
    // A path holding both "1" and "2" takes scale_1. With none of the three digits the model keeps
    // the scale it arrived with.
    model.transform().setLocalScale(scale_1);
  } else if (modelName.find('2') != std::string::npos) {
    model.transform().setLocalScale(scale_2);
  } else if (modelName.find('3') != std::string::npos) {
    model.transform().setLocalScale(scale_3);
  }
}

void CorpsShipStageBehavior::Update() {
  plat::GameObject* model = _cacheModel.get();
  if (!model) return;
  plat::Vector3 angles = model->transform().localEulerAngles();
  // Scaling by the frame time keeps the turn independent of frame rate: at speed 10, a 0.02 second
  // frame adds 0.2 degrees.
  angles.y += plat::Engine::current().time().deltaTime() * speed;
  model->transform().setLocalEulerAngles(angles);
}

void RegisterCorpsShipStage() {
  using plat::ui::TemplateRegistry;
  if (TemplateRegistry::Has("CorpsShipStageBehavior")) return;
  TemplateRegistry::Register<CorpsShipStageBehavior>(
      "CorpsShipStageBehavior", [](CorpsShipStageBehavior& stage, plat::ui::FieldReader& fields) {
        // A field the template lacks keeps the default from the class.
        if (fields.has("objectAchor")) fields.read("objectAchor", stage.objectAchor);
        if (fields.has("layerIndex")) fields.read("layerIndex", stage.layerIndex);
        if (fields.has("speed")) fields.read("speed", stage.speed);
        if (fields.has("scale_1")) fields.read("scale_1", stage.scale_1);
        if (fields.has("scale_2")) fields.read("scale_2", stage.scale_2);
        if (fields.has("scale_3")) fields.read("scale_3", stage.scale_3);
      });
}
