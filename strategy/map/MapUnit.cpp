/*
 * Ties a map object to its cell and kind, and plays the descent of a fleet model before its march
 * is requested. Init must come first, as it sets the kind and speed the descent uses.
 * InitDelayDraw then stores the march and its course, FixedUpdate lowers the model step by step,
 * and sendMove sends the request on landing. SendMoveMsg cuts the descent short. The fleet pointer
 * marks a request still to be sent, and sendMove empties it so that each descent sends at most
 * one.
 */
#include "strategy/map/MapUnit.h"

#include "core/boot/CommonSetting.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/map/SlgRecords.h"
#include "strategy/map/FleetOffset.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/SlgMapunitControl.h"

MapUnit& MapUnit::InitMapUnit(plat::GameObject& object, ViewKind kind) {
  // An object that already has a MapUnit keeps it and is only initialised again, so it never gets
  // a second one here.
  MapUnit* unit = object.GetComponent<MapUnit>();
  if (!unit) unit = &object.AddComponent<MapUnit>();
  unit->Init(kind);
  return *unit;
}

void MapUnit::Init(ViewKind kind) {
  viewKey = std::string(viewKindName(kind));
  unitViewKind = kind;
  SlgGrid* board = SlgGrid::instance();
  // The cell comes from the object's local position, so place the object before calling Init.
  // Without a board unitPos keeps its earlier value.
  if (board) unitPos = board->GetCell(transform().localPosition());
  deltaStep = CommonSetting::Tuning().SLG舰船下降动画速度;
  // The two march models stop here: they have their cell and speed but are not listed with the
  // unit root.
  if (kind == ViewKind::ATK_FLEET_MODEL || kind == ViewKind::COLON_FLEET_MODEL) return;
  if (SlgMapunitControl* root = SlgMapunitControl::instance()) root->mapUnits.emplace_back(*this);
  if (kind != ViewKind::STARGATE) return;
  const Slg& model = Slg::instance();
  if (board) transform().LookAt(board->GetCellCenter(model.basePosition));
  plat::Renderer* mesh = gameObject().GetComponentInChildren<plat::Renderer>(true);
  render = mesh;
  // The look is saved before MakeHolo below replaces it; DeletHolo has nothing else to restore
  // from.
  srcMaterial = mesh ? mesh->sharedMaterial() : nullptr;
  // key() is built from unitPos, so this lookup relies on the cell set above. The entry and the
  // pointer in it can each be null, and both are tested.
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

namespace {
// Below this height the descended model sends its march.
constexpr float kLandedHeight = 1.0f;
// Moves the start point used for the course, not the model itself. When start and target are the
// same cell, tPos - sPos is (-1, 0, -1), so the model still has a direction to turn to.
const plat::Vector3 kDescentStartLift{1.0f, 0.0f, 1.0f};
}  // namespace

void MapUnit::InitDelayDraw(const std::shared_ptr<FleetMarch>& march, std::int16_t x, std::int16_t y) {
  if (!march) return;
  direction = plat::Vector3::zero;
  pos = transform().position();
  offset = FleetOffset::Horizontal(march->fname, march->ftype());
  tPos = SlgArmyMarch::CellCenter(x, y) + offset;
  sPos = SlgArmyMarch::CellCenter(march->starX, march->starY) + offset + kDescentStartLift;
  dir = (tPos - sPos).normalized();
  // Makes FixedUpdate take the model's present forward direction as the start of the turn, in
  // place of the zero set above.
  ifinit = false;
  tarPosx = x;
  tarPosy = y;
  playDown = true;
  fleet = march;
  // An inactive model gets no steps and would never land. This must stay last, since sendMove
  // needs the fleet and the target cell stored above.
  if (!gameObject().activeInHierarchy()) sendMove();
}

void MapUnit::sendMove() {
  // The march leaves the member before anything is sent, so a call back into this unit during the
  // send finds no fleet and cannot send it again.
  const std::shared_ptr<FleetMarch> march = std::move(fleet);
  fleet.reset();
  if (!march) return;
  if (SlgManager* manager = SlgManager::Running()) {
    manager->SendMarchReq(march->ftype(), march->uid(), march->starX, march->starY, tarPosx, tarPosy, &playDown);
  }
  // Cleared here as well, so the descent also ends when there is no manager to clear it.
  playDown = false;
}

void MapUnit::SendMoveMsg() {
  if (playDown && fleet) sendMove();
}

void MapUnit::FixedUpdate() {
  if (unitViewKind != ViewKind::ATK_FLEET_MODEL && unitViewKind != ViewKind::COLON_FLEET_MODEL) return;
  if (!fleet) return;
  if (!ifinit) {
    direction = transform().forward();
    ifinit = true;
  }
  SlgArmyMarch* display = SlgArmyMarch::instance();
  // While the display has no model for this fleet the descent waits and the fleet is kept, so
  // SendMoveMsg can still send the request.
  if (!display || !display->ModelOf(*fleet) || !playDown) return;
  if (dir.sqrMagnitude() == 0.0f) dir = (tPos - sPos).normalized();
  const float t = plat::Engine::current().time().fixedDeltaTime() * deltaStep;
  // Only the height changes, by a share t of what is left. With deltaStep 2 and a step of 0.02 s,
  // t is 0.04, so height 10 becomes 9.6, then 9.216. The height nears 0 ever more slowly, which is
  // why landing is judged at kLandedHeight and not at 0.
  pos = plat::Vector3::Lerp(pos, {pos.x, 0.0f, pos.z}, t);
  direction = plat::Vector3::Lerp(direction, dir, t);
  // A zero vector gives no direction to look in, so the rotation is then left as it is.
  if (direction.sqrMagnitude() > 0.0f) transform().setRotation(plat::Quaternion::LookRotation(direction));
  transform().setPosition(pos);
  if (pos.y >= kLandedHeight) return;
  // Kind and uid are copied first because sendMove empties fleet, and HideFleetModel still needs
  // them.
  const std::int32_t kind = fleet->ftype();
  const std::int32_t uid = fleet->uid();
  sendMove();
  display->HideFleetModel(kind, uid);
}

void RegisterMapUnit() {
  plat::ui::TemplateRegistry::Register<MapUnit>("MapUnit", [](MapUnit& unit, plat::ui::FieldReader& fields) {
    std::string holo;
    fields.read("holo", holo);
    if (!holo.empty()) unit.holo = std::make_shared<plat::Material>(holo);
  });
}
