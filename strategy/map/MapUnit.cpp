#include "strategy/map/MapUnit.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/map/Slg.h"
#include "player/map/SlgRecords.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/SlgMapunitControl.h"

MapUnit& MapUnit::InitMapUnit(plat::GameObject& object, ViewKind kind) {
  MapUnit* unit = object.GetComponent<MapUnit>();
  if (!unit) unit = &object.AddComponent<MapUnit>();
  unit->Init(kind);
  return *unit;
}

void MapUnit::Init(ViewKind kind) {
  viewKey = std::string(viewKindName(kind));
  unitViewKind = kind;
  SlgGrid* board = SlgGrid::instance();
  if (board) unitPos = board->GetCell(transform().localPosition());
  if (kind == ViewKind::ATK_FLEET_MODEL || kind == ViewKind::COLON_FLEET_MODEL) return;
  if (SlgMapunitControl* root = SlgMapunitControl::instance()) root->mapUnits.emplace_back(*this);
  if (kind != ViewKind::STARGATE) return;
  const Slg& model = Slg::instance();
  if (board) transform().LookAt(board->GetCellCenter(model.basePosition));
  plat::Renderer* mesh = gameObject().GetComponentInChildren<plat::Renderer>(true);
  render = mesh;
  srcMaterial = mesh ? mesh->sharedMaterial() : nullptr;
  const std::shared_ptr<StarGate>* gate = model.slgStargate.find(key());
  if (gate && *gate && (*gate)->remainTime() > 0.0f) MakeHolo();
}

void MapUnit::MakeHolo() {
  if (plat::Renderer* mesh = render.get()) mesh->setMaterial(holo);
}

void MapUnit::DeletHolo() {
  if (plat::Renderer* mesh = render.get()) mesh->setMaterial(srcMaterial);
  const std::shared_ptr<StarGate>* gate = Slg::instance().slgStargate.find(key());
  if (gate && *gate) (*gate)->Unsubscribe();
}

void RegisterMapUnit() {
  plat::ui::TemplateRegistry::Register<MapUnit>("MapUnit", [](MapUnit& unit, plat::ui::FieldReader& fields) {
    std::string holo;
    fields.read("holo", holo);
    if (!holo.empty()) unit.holo = std::make_shared<plat::Material>(holo);
  });
}
