/*
 * Builds the object tree of the strategic map and registers, by name, the component types its
 * templates can use. BuildSlgMap creates the objects under one inactive root, links the board's
 * grid to the camera's touch component, and returns plain pointers to objects that live in the
 * engine's tree. RegisterMapComponents is a separate step: it pairs each name with a type and, for
 * some types, with a reader that copies template fields into the component's members.
 */
#include "strategy/map/SlgMapScene.h"

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/phys/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "strategy/map/Dravicam.h"
#include "strategy/map/DrawLine.h"
#include "strategy/map/DrawLink.h"
#include "strategy/map/FortressScale.h"
#include "strategy/map/MapUnit.h"
#include "strategy/map/MarchDisplayParts.h"
#include "strategy/map/Mark.h"
#include "strategy/map/NeedMarkUnit.h"
#include "strategy/map/RadarInfoUI.h"
#include "strategy/map/RefreshFleetModel.h"
#include "strategy/map/SelectMapUnit.h"
#include "strategy/map/UIMapUnit_View.h"
#include "strategy/map/UISelectUnit.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/SlgArrows.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/SlgMapunitControl.h"
#include "strategy/map/take_Fortress.h"

namespace {
// The tap surface's height before the board sizes it; its top stays at y = 0.
constexpr float kMoveBoxHeight = SlgGrid::kMoveBoxHeight;
}  // namespace

SlgMapObjects BuildSlgMap(plat::Engine& engine, plat::GameObject* parent) {
  SlgMapObjects map;
  map.root = &engine.CreateObject("SlgMap", parent);
  // Switched off before any child exists, so nothing below it is active in the hierarchy while the
  // map is half built.
  map.root->SetActive(false);

  map.border = &engine.CreateObject("SLG_border", map.root);
  plat::GameObject& frame = engine.CreateObject("frame", map.border);
  // Flat bounds of size one make the object's x and z scale equal its size in world units, as long
  // as its parents are unscaled.
  frame.AddComponent<plat::Renderer>().localBounds = plat::Bounds(plat::Vector3::zero, {1.0f, 0.0f, 1.0f});

  map.moveBox = &engine.CreateObject("moveBox", map.root);
  // The box is centred on its object: with a height of 400 the centre goes to y = -200, so the top
  // face lies at 0 and the bottom at -400.
  map.moveBox->transform().setLocalPosition({0.0f, -kMoveBoxHeight * 0.5f, 0.0f});
  map.moveBox->AddComponent<plat::phys::BoxCollider>().setSize({1.0f, kMoveBoxHeight, 1.0f});

  map.camera = &engine.CreateObject("slgCamera", map.root);
  map.camera->setTag(std::string(plat::Camera::kMainCameraTag));
  map.camera->transform().setPosition(kSlgCameraPosition);
  // From height 400 and z = -200, a pitch of 60 degrees meets the ground 400 / tan 60, about 231,
  // further on, near z = 31 and so close to the board's centre.
  map.camera->transform().setEulerAngles({kSlgCameraPitch, 0.0f, 0.0f});
  map.camera->AddComponent<plat::Camera>();
  auto& touch = map.camera->AddComponent<Orvelle::Dravicam>();

  map.board = &engine.CreateObject("map_grid", map.root);
  auto& boardMesh = map.board->AddComponent<plat::Renderer>();
  boardMesh.localBounds = plat::Bounds(plat::Vector3::zero, {1.0f, 0.0f, 1.0f});
  boardMesh.setSharedMaterial(std::make_shared<plat::Material>("map_grid"));
  auto& grid = map.board->AddComponent<SlgGrid>();
  // The camera has to be built before the board, because the grid takes its reference to the touch
  // component here.
  grid.slgCam = touch;

  map.units = &engine.CreateObject("unitRoot", map.root);
  auto& units = map.units->AddComponent<SlgMapunitControl>();
  units.ownBlue = std::make_shared<plat::Material>("BlueOwn");
  units.ownRed = std::make_shared<plat::Material>("RedOwn");

  map.marches = &engine.CreateObject("armyMarch", map.root);
  map.marches->AddComponent<SlgArmyMarch>();
  return map;
}

void RegisterMapComponents() {
  using plat::ui::TemplateRegistry;
  // The string is the key by which a template names the component, so a changed spelling breaks
  // the templates that use it.
  TemplateRegistry::Register<SelectMapUnit>("SelectMapUnit");
  TemplateRegistry::Register<UISelectUnit>("UISelectUnit");
  TemplateRegistry::Register<UIMapUnit_View>("UIMapUnit_View");
  TemplateRegistry::Register<NeedMarkUnit>("NeedMarkUnit");
  TemplateRegistry::Register<Mark>("Mark", [](Mark& m, plat::ui::FieldReader& f) {
    // Each field is read only if the template has it; otherwise the member keeps the value it had.
    if (f.has("atk")) f.read("atk", m.atk);
    if (f.has("def")) f.read("def", m.def);
    if (f.has("fortress")) f.read("fortress", m.fortress);
  });
  // These fields are read without a test, unlike those of Mark.
  TemplateRegistry::Register<FortressScale>("FortressScale", [](FortressScale& s, plat::ui::FieldReader& f) {
    f.read("trf", s.trf);
    f.read("self", s.self);
    f.read("enermy", s.enermy);
    f.read("common", s.common);
    f.read("change", s.change);
    f.read("ani", s.ani);
  });
  TemplateRegistry::Register<RadarInfoUI>("RadarInfoUI");
  TemplateRegistry::Register<take_Fortress>("take_Fortress");
  TemplateRegistry::Register<SlgArrows>("SlgArrows");
  TemplateRegistry::Register<DrawLine>("DrawLine", [](DrawLine& l, plat::ui::FieldReader& f) {
    f.read("marchEffect", l.marchEffect);
    f.read("rowLine", l.rowLine);
    f.read("lineRender", l.lineRender);
    f.read("curModel", l.curModel);
    f.read("startPoint", l.startPoint);
    f.read("endPoint", l.endPoint);
    f.read("marchCircle", l.marchCircle);
  });
  TemplateRegistry::Register<PlayMarchEffect>("PlayMarchEffect", [](PlayMarchEffect& e, plat::ui::FieldReader& f) { f.read("effect", e.effect); });
  TemplateRegistry::Register<AttackName>("AttackName", [](AttackName& n, plat::ui::FieldReader& f) { f.read("nameLabel", n.nameLabel); });
  TemplateRegistry::Register<circleMove>("circleMove", [](circleMove& c, plat::ui::FieldReader& f) { f.read("Target", c.Target); });
  TemplateRegistry::Register<DrawLink>("DrawLink");
  TemplateRegistry::Register<MarchCircle>("MarchCircle");
  TemplateRegistry::Register<RefreshFleetModel>("RefreshFleetModel", [](RefreshFleetModel& m, plat::ui::FieldReader& f) {
    f.read("Pos", m.Pos);
    f.read("Temp", m.Temp);
  });
  RegisterMapUnit();
}
