/*
 * Keeps the view objects of one map cell, at most one per kind, in m_slgBuildDic. RefreshMap
 * drives the work: it reads the cell's record, adds the views that are missing for its type and
 * ends with the light check, which shows or shrinks them by sight. The Show methods ask CanAddView
 * and then build through AddModelToMapDic, so a repeated refresh adds nothing twice. Gates,
 * fortresses and wormholes also have entries in the shared Slg model, which are made here along
 * with their views.
 */
#include "strategy/map/SlgCellViews.h"

#include <algorithm>
#include <string>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Renderer.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/map/FortressScale.h"
#include "strategy/map/MapUnit.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/SlgLight.h"
#include "strategy/map/SlgMapunitControl.h"
#include "ui/services/ResourcesLoader.h"

namespace {

constexpr std::string_view kNpc = "NPC";

// The cell types that carry a building.
enum CellType : std::int32_t {
  kBaseCell = 1,
  kCorpsFortressCell = 2,
  kStarGateCell = 4,
  kDrillFortressCell = 7,
  kWormholeCell = 9,
  kCommonFortressCell = 10,
};

// The corps shares the sight of the cell.
bool sharedSight(std::int32_t key) {
  const std::vector<std::int32_t>& shared = Slg::instance().CorpCanSee;
  return std::find(shared.begin(), shared.end(), key) != shared.end();
}

void setShown(plat::GameObject& view, bool shown) {
  // An unseen view is shrunk to nothing instead of being deactivated, so it stays in the table and
  // still counts as built. Showing it sets the scale to one, whatever it was before.
  view.transform().setLocalScale(shown ? plat::Vector3::one : plat::Vector3::zero);
}

}  // namespace

bool SlgCellViews::CanAddView(ViewKind kind) const {
  const Slg& model = Slg::instance();
  // Only a solo war holds back views on unseen cells; otherwise they are made and then hidden by
  // the sight checks.
  if (model.InSoloWar() && !model.GridCanSee(key)) return false;
  return GetBuild(kind) == nullptr;
}

plat::GameObject* SlgCellViews::GetBuild(ViewKind kind) const {
  const plat::Ref<plat::GameObject>* view = m_slgBuildDic.find(kind);
  return view ? view->get() : nullptr;
}

// Makes the view at the cell's centre and enters it under its kind. An entry already there is
// replaced without its object being destroyed, so callers ask CanAddView first. Null means there
// is no board or the template gave no object; in the second case the kind's entry is dropped as
// well.
plat::GameObject* SlgCellViews::AddModelToMapDic(std::string_view templateName, ViewKind kind) {
  SlgGrid* board = SlgGrid::instance();
  if (!board) return nullptr;
  const plat::Vector3 centre = board->GetCellCenter(GridPostion(key));
  plat::Ref<plat::GameObject> view =
      ResourcesLoader::RentBattleObj(templateName, centre, plat::Quaternion::identity, units_->gameObject());
  if (!view) {
    m_slgBuildDic.erase(kind);
    return nullptr;
  }
  view->setName(std::string(viewKindName(kind)) + std::to_string(key));
  m_slgBuildDic.insert_or_assign(kind, view);
  MapUnit::InitMapUnit(*view, kind);
  return view.get();
}

void SlgCellViews::RemoveBuilding(ViewKind kind) {
  if (plat::GameObject* view = GetBuild(kind)) plat::Destroy(*view);
  m_slgBuildDic.erase(kind);
}

void SlgCellViews::RemoveAllBuilding() {
  Slg& model = Slg::instance();
  model.slgStargate.erase(key);
  model.slgFortress.erase(key);
  const bool ownBase = key == model.basePosition.key();
  // Kinds are collected first because RemoveBuilding erases from the table this loop walks.
  std::vector<ViewKind> gone;
  for (const auto& [kind, view] : m_slgBuildDic) {
    // Picks the effect number by kind and war: a base in a corps war gives 1 if it is the player's
    // own and 2 otherwise, in a drill war 7 or 8. A base in neither war, and kinds not named here,
    // pass 0.
    std::int32_t boom = 0;
    if (kind == ViewKind::BASE) {
      if (model.InCorpsWar()) boom = ownBase ? 1 : 2;
      if (model.InDrillWar()) boom = ownBase ? 7 : 8;
    } else if (kind == ViewKind::FORTRESS) {
      boom = 5;
    } else if (kind == ViewKind::STARGATE) {
      boom = 3;
    }
    units_->ShowBoomEffect(key, boom);
    // Fleet models outlive the cell's buildings, so they stay in the table.
    if (kind != ViewKind::ATK_FLEET_MODEL && kind != ViewKind::COLON_FLEET_MODEL) gone.push_back(kind);
  }
  for (ViewKind kind : gone) RemoveBuilding(kind);
}

// Clears the entry by the unit's own kind, then destroys its object; views of other kinds on the
// cell stay.
void SlgCellViews::HideALLView(MapUnit& unit) {
  m_slgBuildDic.erase(unit.unitViewKind);
  plat::Destroy(unit.gameObject());
}

// True means the cell has no gate view with a MapUnit; false means that unit's DeletHolo has just
// been called.
bool SlgCellViews::StargateFinish() {
  plat::GameObject* view = GetBuild(ViewKind::STARGATE);
  MapUnit* unit = view ? view->GetComponent<MapUnit>() : nullptr;
  if (!unit) return true;
  unit->DeletHolo();
  return false;
}

void SlgCellViews::RefreshMap(const GridPostion* min, const GridPostion* max) {
  const Slg& model = Slg::instance();
  const std::shared_ptr<SlgGridInfo> cell = model.GetGridInfo(key);
  if (!cell) return;
  const Proto::SlgGrid& record = *cell->data;
  if (!units_->InRange(record, min, max)) return;
  ShowNpcView(record);
  units_->RefreshCellInfo(key);
  if (!GetBuild(ViewKind::OWN)) {
    ShowOwnState();
  } else {
    // The overlay stays when the cell changes hands, so only its material is set again.
    recolourOwn();
  }
  switch (record.type()) {
    case kBaseCell: ShowBaseView(); break;
    case kCorpsFortressCell:
    case kDrillFortressCell: ShowFortress(); break;
    case kStarGateCell: ShowStargate(); break;
    case kWormholeCell: ShowChongDong(); break;
    case kCommonFortressCell: ShowCommonFortress(); break;
    default: break;
  }
  units_->RefreshMarker(key);
  // Must follow the views: one just added on an unseen cell is shrunk in the same refresh.
  CheckLight();
}

void SlgCellViews::ShowNpcView(const Proto::SlgGrid& record) {
  const std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  const std::shared_ptr<const SlgGridConfig> row =
      tables ? tables->slgGridUnitSample.get(static_cast<std::int16_t>(record.sid())) : nullptr;
  if (row && !row->modelName.empty()) {
    if (CanAddView(ViewKind::NPC_VIEW)) AddModelToMapDic(row->modelName, ViewKind::NPC_VIEW);
    return;
  }
  // Reached without tables, without a row or with an empty model name, so a cell that stops naming
  // a model loses its NPC view.
  RemoveBuilding(ViewKind::NPC_VIEW);
}

void SlgCellViews::ShowOwnState() {
  const std::shared_ptr<Proto::SlgGrid> record = Slg::instance().GetGridData(key);
  if (!record || record->corps_id() == kNpc || !CanAddView(ViewKind::OWN)) return;
  if (AddModelToMapDic("Own", ViewKind::OWN)) recolourOwn();
}

void SlgCellViews::recolourOwn() {
  plat::GameObject* overlay = GetBuild(ViewKind::OWN);
  plat::GameObject* first = overlay ? overlay->GetChild(0) : nullptr;
  plat::Renderer* renderer = first ? first->GetComponent<plat::Renderer>() : nullptr;
  if (!renderer) return;
  renderer->setSharedMaterial(Slg::instance().GridIsSelf(key) ? units_->ownBlue : units_->ownRed);
}

void SlgCellViews::ShowBaseView() {
  if (!CanAddView(ViewKind::BASE)) return;
  const Slg& model = Slg::instance();
  const bool own = key == model.basePosition.key();
  // Runs only when the base view is about to be made, so later refreshes do not move to the base
  // again while that view stands.
  if (own) units_->MoveToBasePosition();
  const bool solo = model.InSoloWar();
  AddModelToMapDic(own ? (solo ? "space_02" : "SlgCorpBase") : (solo ? "space_03" : "SlgCorpBase_enemy"), ViewKind::BASE);
}

// A corps building: its record made from the cell's record when the model has none, and
// the own or the other template as the kind's view.
template <class Record>
std::shared_ptr<Record> SlgCellViews::showCorpsBuilding(Slg::KeyMap<Record>& records, ViewKind kind,
                                                        std::string_view own, std::string_view other) {
  Slg& model = Slg::instance();
  // Stays null if the record already existed or the cell has no data, which lets the caller tell a
  // new building from a known one.
  std::shared_ptr<Record> made;
  if (!records.contains(key)) {
    if (std::shared_ptr<Proto::SlgGrid> record = model.GetGridData(key)) {
      made = std::make_shared<Record>(*record);
      records.insert_or_assign(key, made);
    }
  }
  // Comes after the record and does not depend on it: in a solo war an unseen cell gets its record
  // now and its view once it can be seen.
  if (CanAddView(kind)) AddModelToMapDic(model.GridIsSelf(key) ? own : other, kind);
  return made;
}

void SlgCellViews::ShowFortress() {
  showCorpsBuilding(Slg::instance().slgFortress, ViewKind::FORTRESS, "Fortress", "EnemyFortress");
}

void SlgCellViews::ShowStargate() {
  // A new gate counts down from here; its view looks for it when it is made.
  if (std::shared_ptr<StarGate> made =
          showCorpsBuilding(Slg::instance().slgStargate, ViewKind::STARGATE, "StarGate", "EnemyStarGate")) {
    // Reached only for a record made in this call, so refreshing the cell does not start the
    // countdown again.
    made->StartTicking();
  }
}

void SlgCellViews::ShowChongDong() {
  // Also guards the pairing below: while the view stands, a refresh cannot enter the same cell
  // twice.
  if (!CanAddView(ViewKind::WORMHOLE)) return;
  AddModelToMapDic("wormhole_1", ViewKind::WORMHOLE);
  // Pairs by the entry added last, as the server's wormholes come in pairs.
  plat::OrderedMap<std::int32_t, std::int32_t>& pairs = Slg::instance().Wormhole;
  // The first wormhole waits with -1 as its exit, and the next one fills it in: cell 100 gives 100
  // to -1, then cell 205 makes it 100 to 205.
  if (pairs.empty()) {
    pairs.insert_or_assign(key, -1);
    return;
  }
  std::int32_t last = 0;
  for (const auto& [entry, exit] : pairs) last = entry;
  pairs.insert_or_assign(last, key);
}

void SlgCellViews::ShowCommonFortress() {
  if (!CanAddView(ViewKind::COMMON_FORTRESS)) return;
  plat::GameObject* view = AddModelToMapDic("fortress_Neutral", ViewKind::COMMON_FORTRESS);
  Slg& model = Slg::instance();
  const std::shared_ptr<Proto::SlgGrid> record = model.GetGridData(key);
  std::shared_ptr<CommonFortress>* held = model.Commonfortress.find(key);
  // A record already held is reused and given the new view, so others that share it see the
  // change.
  std::shared_ptr<CommonFortress> fortress = held && *held ? *held : std::make_shared<CommonFortress>();
  fortress->key = key;
  fortress->fortress = view;
  if (record) SetCommonFortressCorps(*fortress, record->corps_id());
  if (!held) model.Commonfortress.insert_or_assign(key, fortress);
}

void SlgCellViews::CheckLight() {
  SlgLight::CheckLight(key);
  const Proto::SlgGrid* record = Slg::instance().GridRecord(key);
  if (!record) return;
  const bool base = record->type() == kBaseCell;
  CheckBuild();
  // CheckBuild leaves bases out; they go through CheckBase, which takes the player's own sight
  // from its caller and adds the corps' shared sight itself.
  if (base) CheckBase(Slg::instance().GridCanSee(key));
}

void SlgCellViews::showBySight(ViewKind kind, bool seen) {
  if (plat::GameObject* view = GetBuild(kind)) setShown(*view, seen);
}

void SlgCellViews::CheckBuild() {
  const bool seen = Slg::instance().GridCanSee(key) || sharedSight(key);
  // Kinds without a view are skipped. NPC, common fortress and fleet views are not scaled by sight
  // here.
  for (ViewKind kind : {ViewKind::STARGATE, ViewKind::FORTRESS, ViewKind::OWN, ViewKind::WORMHOLE}) showBySight(kind, seen);
}

void SlgCellViews::CheckBase(bool cansee) { showBySight(ViewKind::BASE, cansee || sharedSight(key)); }
