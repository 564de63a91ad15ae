/*
 * Connects component names in scene templates to C++ types and to the readers that fill their
 * fields, then installs the guide's actions, conditions and events. RegisterSceneComponents is the
 * single entry and calls the local groups first: station, scene references, visual scripts and
 * physics. A reader receives a component and a FieldReader and copies values by key, so the quoted
 * names are a contract with the scene data that the compiler can't check. Registration has to be
 * done before a template naming these components is built.
 */
#include "hub/scene/SceneComponents.h"

#include "core/scene/SceneLoader.h"
#include "core/scene/SceneReference.h"
#include "hub/scene/ARIOSComponent.h"
#include "hub/scene/ARIOSConfig.h"
#include "scene/scripts/DebrisBehaviour.h"
#include "strategy/campaign/CampaignComponents.h"
#include "guide/trigger/AtOnceActions.h"
#include "guide/trigger/BusEvents.h"
#include "guide/trigger/CampaignTriggers.h"
#include "guide/trigger/ListenedEvents.h"
#include "guide/trigger/MoveSlgCameraToPos.h"
#include "guide/trigger/SlgColonizeConditions.h"
#include "guide/trigger/StateConditions.h"
#include "hub/main/MainScreenConditions.h"
#include "hub/scene/GuideActions.h"
#include "hub/scene/PlanetBehaviour.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "hub/scene/VisualScripts.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/ui/template/EngineFields.h"
#include "platform/ui/template/TemplateRegistry.h"

namespace {

using plat::ui::FieldReader;
using plat::ui::TemplateRegistry;

void registerStation() {
  // Both points are read behind has(), so a template may omit them and the references keep their
  // initial state.
  TemplateRegistry::Register<SpaceStationBehaviour>("SpaceStationBehaviour", [](SpaceStationBehaviour& s, FieldReader& f) {
    if (f.has("colonizePoint")) f.read("colonizePoint", s.colonizePoint);
    if (f.has("colonizeShipPort")) f.read("colonizeShipPort", s.colonizeShipPort);
    // This material replaces the real ones on the centre's next-level model while an upgrade runs;
    // see SpaceStationBehaviour::ChangeToHolo.
    plat::ui::ReadMaterialField(f, "holo", s.holo);
  });
  TemplateRegistry::Register<PlanetBehaviour>("PlanetBehaviour", [](PlanetBehaviour& p, FieldReader& f) {
    // Degrees per second for each axis; PlanetBehaviour::Update multiplies them by the frame time.
    f.read("planetRotation", p.planetRotation);
    f.read("planetType", p.planetType);
  });
  TemplateRegistry::Register<DebrisBehaviour>("DebrisBehaviour", [](DebrisBehaviour& d, FieldReader& f) {
    f.read("rotationSpeed", d.rotationSpeed);
    f.read("driftSpeed", d.driftSpeed);
    f.read("isMove", d.isMove);
  });
  TemplateRegistry::Register<BuildingBaseBehaviour>("BuildingBaseBehaviour", [](BuildingBaseBehaviour& b, FieldReader& f) {
    // The building type this base stands for. The station compares it with the command centre's
    // type and uses it to find a base when no building model matches.
    f.read("bindType", b.bindType);
  });
  TemplateRegistry::Register<BuildingBehaviour>("BuildingBehaviour", [](BuildingBehaviour& b, FieldReader& f) {
    // The station's lookup matches this value before it tries the bases, so a wrong type in the
    // scene sends the camera or guide to another building.
    f.read("buildingType", b.buildingType);
    plat::ui::ReadMaterialField(f, "holo", b.holo);
    // The two effects are optional, unlike buildingType, which is read without a test.
    if (f.has("workingEffect")) f.read("workingEffect", b.workingEffect);
    if (f.has("overEffect")) f.read("overEffect", b.overEffect);
  });
  // The reader is a function of the class itself, so changes to that component's template fields
  // belong there and not here.
  TemplateRegistry::Register<ColonizeShipBehaviour>("ColonizeShipBehaviour", ColonizeShipBehaviour::ReadTemplate);
}

// The scene objects to register, as paths below the component's object.
void registerSceneReference() {
  // The name given to Register and the key given to read are separate: the first selects the
  // component type, the second a field within it.
  TemplateRegistry::Register<SceneReference>("SceneReference", [](SceneReference& r, FieldReader& f) {
    f.read("references", r.references);
  });
  // The feature stages' maker, with the objects it wakes, as paths below its object.
  TemplateRegistry::Register<SceneLoader>("SceneLoader", [](SceneLoader& l, FieldReader& f) {
    f.read("gameComponents", l.gameComponents);
  });
}

void registerVisualScripts() {
  TemplateRegistry::Register<AlphaBehaviour>("AlphaBehaviour", [](AlphaBehaviour& a, FieldReader& f) {
    f.read("duration", a.duration);
  });
  TemplateRegistry::Register<ScaleChange>("ScaleChange", [](ScaleChange& s, FieldReader& f) {
    // A new field on one of these visual components needs a read here too, or the scene's value
    // for it never arrives.
    f.read("states", s.states);
    f.read("speed", s.speed);
    f.read("startSize", s.startSize);
  });
  TemplateRegistry::Register<UVAnimate>("UVAnimate", [](UVAnimate& u, FieldReader& f) {
    f.read("UVSpeedX", u.UVSpeedX);
    f.read("UVSpeedY", u.UVSpeedY);
  });
  TemplateRegistry::Register<FlashLine>("FlashLine", [](FlashLine& l, FieldReader& f) {
    f.read("flashTime", l.flashTime);
    f.read("RandomRangeOffset", l.RandomRangeOffset);
  });
  TemplateRegistry::Register<CircleRender>("CircleRender", [](CircleRender& c, FieldReader& f) {
    f.read("segments", c.segments);
    f.read("scale", c.scale);
    f.read("width", c.width);
  });
  TemplateRegistry::Register<HighlighterColor>("HighlighterColor", [](HighlighterColor& h, FieldReader& f) {
    f.read("m_seeThrough", h.m_seeThrough);
    f.read("m_color", h.m_color);
    f.read("flashingFrequency", h.flashingFrequency);
  });
  TemplateRegistry::Register<BgBehavior>("BgBehavior", [](BgBehavior& b, FieldReader& f) {
    // Guarded, so an object without a bg entry is still accepted.
    if (f.has("bg")) f.read("bg", b.bg);
  });
  TemplateRegistry::Register<AsteroidFieldInstance>("AsteroidFieldInstance", [](AsteroidFieldInstance& a, FieldReader& f) {
    // The order of the keys fixes the order of the list: the planet's field is at index 0 and the
    // station's at index 1.
    for (const char* key : {"planetField", "stationField"}) {
      plat::Ref<plat::GameObject> field;
      if (f.has(key)) f.read(key, field);
      // Pushed even when the key is missing, as an empty reference. Otherwise a template with just
      // stationField would put it at index 0, in the planet's place.
      a.asteroidFields.push_back(field);
    }
  });
}

void registerPhysics() {
  // Physics types are general, so they may already be registered when this runs. The Has test
  // leaves an existing entry, and its reader, untouched.
  if (!TemplateRegistry::Has("Rigidbody")) {
    TemplateRegistry::Register<plat::phys::Rigidbody>("Rigidbody", plat::ui::ReadRigidbodyFields);
  }
  // The colliders and the thruster are registered without a reader here, whereas the rigid body
  // passes one for its fields.
  if (!TemplateRegistry::Has("BoxCollider")) TemplateRegistry::Register<plat::phys::BoxCollider>("BoxCollider");
  if (!TemplateRegistry::Has("SphereCollider")) TemplateRegistry::Register<plat::phys::SphereCollider>("SphereCollider");
  if (!TemplateRegistry::Has("MeshCollider")) TemplateRegistry::Register<plat::phys::MeshCollider>("MeshCollider");
  if (!TemplateRegistry::Has("Thruster")) TemplateRegistry::Register<plat::phys::Thruster>("Thruster");
}

}  // namespace

void RegisterSceneComponents() {
  registerStation();
  registerSceneReference();
  registerVisualScripts();
  registerPhysics();
  // From here on the calls fill the trigger engine's tables and the campaign's components, each
  // through the register function of its own module. A new guide action of the home scene goes
  // into RegisterGuideActions, not into this list.
  RegisterGuideActions();
  RegisterMapGuideActions();
  RegisterMapGuideConditions();
  RegisterCampaignTriggers();
  RegisterStateConditions();
  RegisterMainScreenConditions();
  RegisterBusEvents();
  RegisterListenedEvents();
  RegisterAtOnceActions();
  RegisterCampaignComponents();
  // The component's type is registered before the feature manager's configuration is installed.
  TemplateRegistry::Register<ARIOSComponent>("ARIOSComponent");
  ARIOSConfig::Install();
}
