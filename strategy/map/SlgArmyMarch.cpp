/*
 * Keeps the map's scene objects in step with the march records in Slg: fleet models and foreign
 * arrows, mining markers and march lines. ShowFleetModel walks the records, makes what is missing
 * and places, turns or hides the rest; the line methods draw for marches in state 1 and take lines
 * away when they finish or change. The tables, keyed by uid for own marches and by otherName for
 * foreign ones, are the shared state. An entry in a line table both prevents a second line and
 * tells the model pass to leave that fleet's position alone.
 */
#include "strategy/map/SlgArmyMarch.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"
#include "player/map/FleetMarch.h"
#include "player/map/MarchDisplay.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "proto/SlgObjProto.pb.h"
#include "core/tables/rows/Buildings.h"
#include "strategy/map/DrawLine.h"
#include "strategy/map/FleetOffset.h"
#include "strategy/map/MapUnit.h"
#include "strategy/map/RefreshFleetModel.h"
#include "strategy/map/SlgArrows.h"
#include "strategy/map/SlgGrid.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"

namespace {

constexpr std::string_view kTransferSound = "SE_StarGate_Transport";
constexpr std::string_view kFlash = "shanguang_01";
constexpr std::string_view kOwnerChange = "slg_biangeng_1";
constexpr std::string_view kColonizeGate = "Gate_Teleport_DeffenceTeam";
constexpr std::string_view kAttackGate = "Gate_Teleport_AttackTeam";
constexpr std::string_view kHideEffect = "HideEffect";
constexpr float kMiningScale = 1.0f;
constexpr float kShowModelsDelay = 0.5f;

plat::Ref<SlgArmyMarch>& live() {
  static plat::Ref<SlgArmyMarch> display;
  return display;
}

// Fleets standing on the player's base cell are hidden by the model passes; this is their test.
bool atBase(std::int32_t x, std::int32_t y) {
  const GridPostion& base = Slg::instance().basePosition;
  return x == base.m_x && y == base.m_y;
}

void setUniformScale(plat::GameObject& object, float s) { object.transform().setLocalScale({s, s, s}); }

void face(plat::GameObject* object, const plat::Vector3& from, const plat::Vector3& to) {
  if (!object) return;
  const plat::Vector3 direction = (to - from).normalized();
  // When both points coincide there is no direction to look along, so the object keeps the
  // rotation it had.
  if (direction.sqrMagnitude() == 0.0f) return;
  object->transform().setRotation(plat::Quaternion::LookRotation(direction));
}

void destroyAll(SlgArmyMarch::Objects& table) {
  for (const plat::Ref<plat::GameObject>& object : table.values()) {
    if (plat::GameObject* live = object.get()) plat::Destroy(*live);
  }
  // Clearing the table along with the objects leaves no key for a destroyed one, so the next model
  // pass makes it anew.
  table.clear();
}

// Null means either no entry or an entry whose object is gone. Callers treat both alike, so a
// model lost from the scene is made again and its entry replaced.
template <class Table, class Key>
plat::GameObject* lookup(const Table& table, const Key& key) {
  const auto* held = table.find(key);
  return held ? held->get() : nullptr;
}

// The first foreign march of the id leaves the model's list with its ticks.
void dropFirstOther(const std::string& id) {
  OtherFleetList& others = Slg::instance().OtherFleets;
  const std::vector<OtherFleetList::Entry>* listed = others.find(id);
  if (!listed || listed->empty()) return;
  // A copy, not a reference into the list: it is still compared and used while the list changes.
  // Other marches under the same id stay listed.
  const OtherFleetList::Entry first = listed->front();
  if (first) first->RemoveTimeHandlers();
  for (auto it = others.begin(); it != others.end(); ++it) {
    if (*it == first) {
      others.erase(it);
      // The erase may invalidate the iterator, so the loop must not go on after it.
      return;
    }
  }
}

}  // namespace

SlgArmyMarch* SlgArmyMarch::instance() {
  SlgArmyMarch* display = live().get();
  // A display that is already being destroyed counts as absent, so callers need one null check
  // only.
  return display && !display->destroying() ? display : nullptr;
}

void SlgArmyMarch::Awake() { live() = plat::Ref<SlgArmyMarch>(this); }

void SlgArmyMarch::OnDestroy() {
  // Clears the shared reference only while it still points here; a display that woke later keeps
  // its place.
  if (live().get() == this) live() = {};
}

plat::Vector3 SlgArmyMarch::CellCenter(std::int32_t x, std::int32_t y) {
  SlgGrid* board = SlgGrid::instance();
  // Without a board the answer is the zero vector, not a failure, so objects placed then land at
  // the origin.
  return board ? board->GetCellCenter(x, y) : plat::Vector3::zero;
}

plat::GameObject* SlgArmyMarch::ModelOf(const FleetMarch& march) const {
  if (march.ftype() == FleetMarch::kAttack) return lookup(fleetATKModel, march.uid());
  if (march.ftype() == FleetMarch::kColonize) return lookup(fleetCOLONModel, march.uid());
  return nullptr;
}

// Makes the model on the first call for a uid; later calls find it in the table and only refresh
// its ships, leaving its place and visibility to showAttackModels. The result is empty when the
// march is null or the model could not be loaded.
plat::Ref<plat::GameObject> SlgArmyMarch::RefreshAtkModel(const std::shared_ptr<FleetMarch>& march) {
  if (!march) return {};
  const std::int32_t uid = march->uid();
  plat::Ref<plat::GameObject> model(lookup(fleetATKModel, uid));
  if (!model.get()) {
    model = ResourcesLoader::loadInstance(kAttackModel, CellCenter(march->starX, march->starY), plat::Quaternion::identity,
                                          plat::Ref<plat::GameObject>(&gameObject()));
    plat::GameObject* made = model.get();
    if (!made) return {};
    setUniformScale(*made, kModelScale);
    made->setName(std::to_string(uid));
    fleetATKModel.insert_or_assign(uid, model);
    MapUnit::InitMapUnit(*made, ViewKind::ATK_FLEET_MODEL);
  }
  if (RefreshFleetModel* ships = model->GetComponent<RefreshFleetModel>()) {
    ships->uid = uid;
    ships->Refresh();
  }
  return model;
}

void SlgArmyMarch::showAttackModels() {
  for (const std::shared_ptr<FleetMarch>& march : Slg::instance().slgAtkMarth.values()) {
    if (!march) continue;
    plat::GameObject* model = RefreshAtkModel(march).get();
    const plat::Vector3 start = CellCenter(march->starX, march->starY);
    // State 1 only turns the model towards its target cell. Its position and visibility are not
    // touched here, unlike those of a fleet that stands still.
    if (march->state == 1) {
      forward(march->uid(), start, CellCenter(march->endX, march->endY), true);
    } else if (atBase(march->starX, march->starY)) {
      if (model) model->SetActive(false);
    } else if (model) {
      model->SetActive(true);
      // While a line is still listed for this fleet the model is not put back on its start cell.
      if (!marchATKLines.contains(march->uid())) {
        model->transform().setLocalPosition(start + FleetOffset::SetOffset(march->fname, march->ftype()));
      }
    }
  }
}

void SlgArmyMarch::showColonizeModels() {
  for (const std::shared_ptr<FleetMarch>& march : Slg::instance().slgColonMarth.values()) {
    if (!march) continue;
    const std::int32_t uid = march->uid();
    const plat::Vector3 start = CellCenter(march->starX, march->starY);
    plat::GameObject* model = lookup(fleetCOLONModel, uid);
    const std::shared_ptr<FleetColon>& colon = march->slgColonize;
    // The model's name is built from the station's icon, so a march without a station gets no
    // model, and the steps below pass over it.
    if (!model && colon && colon->colonieStation) {
      const std::string name = std::string(kColonizeModelPrefix) + colon->colonieStation->icon;
      plat::Ref<plat::GameObject> made = ResourcesLoader::RentBattleObj(name, start, plat::Quaternion::identity,
                                                                        plat::Ref<plat::GameObject>(&gameObject()));
      if ((model = made.get())) {
        setUniformScale(*model, kModelScale);
        model->setName(std::to_string(uid));
        fleetCOLONModel.insert_or_assign(uid, made);
        MapUnit::InitMapUnit(*model, ViewKind::COLON_FLEET_MODEL);
      }
    }
    if (march->state == 1) {
      forward(uid, start, CellCenter(march->endX, march->endY), false);
    } else if (model) {
      const plat::Vector3 offset = FleetOffset::SetOffset(march->fname, march->ftype());
      if (atBase(march->starX, march->starY)) {
        model->SetActive(false);
        if (plat::GameObject* mining = lookup(minings, uid)) mining->SetActive(false);
      } else {
        model->SetActive(true);
        if (!marchCOLONLines.contains(uid)) model->transform().setLocalPosition(start + offset);
        // The offset's height is dropped: with an offset of (1, 2, 3) the marker sits at start +
        // (1, 0, 3), level with the cell centre while the model hovers 2 above it.
        AddMining(uid, start + plat::Vector3{offset.x, 0.0f, offset.z});
      }
    }
  }
}

void SlgArmyMarch::ShowFleetModel() {
  showAttackModels();
  showColonizeModels();
  ShowOtherFleetModel();
}

// Foreign marches are keyed by otherName, so several with the same name share one arrow, and each
// of them adjusts it in turn.
void SlgArmyMarch::ShowOtherFleetModel() {
  for (const std::shared_ptr<FleetMarch>& march : Slg::instance().OtherFleets) {
    if (!march) continue;
    const plat::Vector3 start = CellCenter(march->starX, march->starY);
    plat::GameObject* arrow = lookup(otherFleet, march->otherName);
    if (!arrow) {
      plat::Ref<plat::GameObject> made =
          ResourcesLoader::loadInstance(kArrow, start, plat::Quaternion::identity, plat::Ref<plat::GameObject>(&gameObject()));
      if ((arrow = made.get())) {
        setUniformScale(*arrow, kModelScale);
        if (SlgArrows* marker = arrow->GetComponent<SlgArrows>()) marker->Init(march->rolename);
        arrow->setName(march->otherName);
        otherFleet.insert_or_assign(march->otherName, made);
        MapUnit::InitMapUnit(*arrow, ViewKind::ARROW_FLEET_MODEL);
      }
    }
    // As with own fleets, a march in state 1 is only turned; the arrow is placed on its cell only
    // when it stands still and has no line.
    if (march->state == 1) {
      forward(march->otherName, start, CellCenter(march->endX, march->endY));
    } else if (arrow) {
      if (atBase(march->starX, march->starY)) {
        arrow->SetActive(false);
      } else {
        arrow->SetActive(true);
        if (!othermarchLines.contains(march->otherName)) {
          arrow->transform().setLocalPosition(start + FleetOffset::SetOffset(march->fname, march->ftype()));
        }
      }
    }
  }
}

void SlgArmyMarch::forward(std::int32_t uid, const plat::Vector3& from, const plat::Vector3& to, bool atk) {
  face(lookup(atk ? fleetATKModel : fleetCOLONModel, uid), from, to);
}

void SlgArmyMarch::forward(const std::string& id, const plat::Vector3& from, const plat::Vector3& to) {
  face(lookup(otherFleet, id), from, to);
}

void SlgArmyMarch::AddMining(std::int32_t uid, const plat::Vector3& position) {
  // The record may have gone since the caller asked; a marker without its colonize march would
  // have nothing to remove it with.
  if (!Slg::instance().slgColonMarth.contains(uid)) return;
  plat::GameObject* marker = lookup(minings, uid);
  if (marker) {
    marker->transform().setPosition(position);
  } else {
    plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(kMining, position, plat::Quaternion::identity,
                                                                     plat::Ref<plat::GameObject>(&gameObject()));
    if (!(marker = made.get())) return;
    setUniformScale(*marker, kMiningScale);
    minings.insert_or_assign(uid, made);
  }
  bool collectable = false;
  // The cell is read back from the marker's position, offset included, and CanGetMetrail decides
  // by that cell's key. With no board the marker stays hidden.
  if (SlgGrid* board = SlgGrid::instance()) collectable = Slg::instance().CanGetMetrail(board->GetCell(position).key());
  marker->SetActive(collectable);
}

void SlgArmyMarch::RefreshMining() {
  for (const std::shared_ptr<FleetMarch>& march : Slg::instance().slgColonMarth.values()) {
    // Fleets in state 1 and fleets without a model get no marker, as AddMining would otherwise
    // make one for them.
    if (!march || march->state == 1 || !lookup(fleetCOLONModel, march->uid())) continue;
    const plat::Vector3 offset = FleetOffset::SetOffset(march->fname, march->ftype());
    AddMining(march->uid(), CellCenter(march->starX, march->starY) + plat::Vector3{offset.x, 0.0f, offset.z});
  }
}

void SlgArmyMarch::DestroyminingsAdapter(std::int32_t uid, std::int32_t /*crystal*/, std::int32_t /*metal*/) {
  if (plat::GameObject* marker = lookup(minings, uid)) {
    if (DUIAdapter* anchored = marker->GetComponent<DUIAdapter>()) {
      if (plat::GameObject* ui = anchored->uiObj.get()) {
        // The anchored UI is an object of its own, reached through the adapter, so it has to go
        // before the marker that leads to it.
        ui->SetActive(false);
        plat::Destroy(*ui);
      }
    }
    plat::Destroy(*marker);
  }
  // Outside the branch above, so an entry whose object is already gone is dropped too. The
  // station's countState is likewise reset whether or not a marker existed.
  minings.erase(uid);
  if (std::shared_ptr<FleetColon> colon = Slg::instance().GetFleetColon(uid)) colon->countState = 0;
}

// Touches only the mining marker: it is hidden when the fleet has a model in the table of the
// given type, and the model itself stays as it is.
void SlgArmyMarch::HideFleetModel(std::int32_t type, std::int32_t uid) {
  plat::GameObject* mining = lookup(minings, uid);
  if (!mining) return;
  const bool modelled = (type == FleetMarch::kAttack && lookup(fleetATKModel, uid)) ||
                        (type == FleetMarch::kColonize && lookup(fleetCOLONModel, uid));
  if (modelled) mining->SetActive(false);
}

// The objects are hidden but stay in their tables, so a later march with the same uid finds and
// reuses them. Only the march record is removed.
void SlgArmyMarch::RemoveFleet(std::int32_t uid, bool atk, bool addColonize) {
  if (atk) {
    if (plat::GameObject* model = lookup(fleetATKModel, uid)) model->SetActive(false);
  } else {
    if (plat::GameObject* model = lookup(fleetCOLONModel, uid)) model->SetActive(false);
    if (plat::GameObject* mining = lookup(minings, uid)) mining->SetActive(false);
  }
  RemoveMarchRecord(uid, atk, addColonize);
}

// Destroys the objects but leaves the march records alone, so a later ShowFleetModel can build the
// own fleets again from them. Moves still pending on the models' MapUnit components must be sent
// before this call.
void SlgArmyMarch::ClearFleetModel() {
  destroyAll(fleetATKModel);
  destroyAll(fleetCOLONModel);
  destroyAll(minings);
  destroyAll(marchATKLines);
  destroyAll(marchCOLONLines);
}

void SlgArmyMarch::PlaySkillAoi(std::int32_t type, std::int32_t x, std::int32_t y) {
  if (!Slg::instance().GridCanSee(x, y)) return;
  // Types 1 and 5 give the flash and type 2 the owner change. Any other, such as 3, leaves the
  // name empty and plays nothing.
  std::string_view effect;
  if (type == 1 || type == 5) effect = kFlash;
  if (type == 2) effect = kOwnerChange;
  if (effect.empty()) return;
  ResourcesLoader::RentBattleObj(effect, CellCenter(x, y), plat::Quaternion::identity, {});
}

// Ends a running effect before its time. HideEffect would have refreshed the fleets at the end, so
// that refresh is done here instead. With no active effect nothing happens, not even the refresh.
void SlgArmyMarch::StopEffectNow() {
  plat::GameObject* effect = transEffect.get();
  if (!effect || !effect->activeSelf()) return;
  ResourcesLoader::ReturnBattleObjectByName(effect->name(), transEffect);
  transEffect = {};
  ShowFleetModel();
}

void SlgArmyMarch::PlayTransEffect(const std::shared_ptr<FleetMarch>& march, bool isStarGate) {
  if (!march) return;
  // transEffect holds a single effect, so the running one is given back before its reference is
  // overwritten.
  StopEffectNow();
  std::string_view name = kFlash;
  // The colonize kind wins over isStarGate: a colonize march gets its own gate either way, an
  // attack march gets the attack gate with the flag and the flash without it.
  if (march->ftype() == FleetMarch::kColonize) {
    name = kColonizeGate;
  } else if (isStarGate) {
    name = kAttackGate;
  }
  transEffect = ResourcesLoader::RentBattleObj(name, CellCenter(march->endX, march->endY), plat::Quaternion::identity, {});
  if (plat::GameObject* effect = transEffect.get()) {
    // The effect is later handed back by its object name, so that name has to equal the one it was
    // rented under.
    effect->setName(std::string(name));
    SoundKit::playSound(kTransferSound);
    const GridPostion& base = Slg::instance().basePosition;
    face(effect, effect->transform().position(), CellCenter(base.m_x, base.m_y));
  }
  // A timer left from the previous effect would otherwise run out early and take the new effect
  // away.
  StopRoutine(kHideEffect);
  if (gameObject().activeInHierarchy()) {
    StartRoutine(std::string(kHideEffect), HideEffect(name == kFlash ? kFlashSeconds : kGateSeconds));
  }
}

plat::Routine SlgArmyMarch::WaitForShowFleetModle() {
  co_await plat::WaitForSeconds{kShowModelsDelay};
  ShowFleetModel();
}

plat::Routine SlgArmyMarch::HideEffect(float seconds) {
  co_await plat::WaitForSeconds{seconds};
  // The effect may have been given back in the meantime; the fleets are refreshed in any case.
  if (plat::GameObject* effect = transEffect.get(); effect && effect->activeSelf()) {
    ResourcesLoader::ReturnBattleObjectByName(effect->name(), transEffect);
    transEffect = {};
  }
  ShowFleetModel();
}

// Splits a cell key made as x * 100 + y: 1234 gives (12, 34) and 805 gives (8, 5). This holds only
// for y from 0 to 99.
void SlgArmyMarch::SetTarpos(std::int32_t key) {
  tarPosx = key / 100;
  tarPosy = key % 100;
}

// Sends the march to the cell last stored by SetTarpos, so that call has to come first. With a
// model, the send is left to its MapUnit through InitDelayDraw; a march that already has a line,
// or whose model is moving up or down, is left alone so that it is not started twice.
void SlgArmyMarch::DrwaLineFoward(const std::shared_ptr<FleetMarch>& march) {
  if (!march) return;
  const Objects& lines = march->ftype() == FleetMarch::kAttack ? marchATKLines : marchCOLONLines;
  plat::GameObject* model = ModelOf(*march);
  if (!model) {
    // No model to come down: the march goes out at once.
    if (SlgManager* manager = SlgManager::Running()) {
      manager->SendMarchReq(march->ftype(), march->uid(), march->starX, march->starY, static_cast<std::int16_t>(tarPosx),
                            static_cast<std::int16_t>(tarPosy));
    }
    return;
  }
  if (lines.contains(march->uid())) return;
  // The leading colons name the component type; inside this class plain DrawLine is the method.
  if (const ::DrawLine* line = model->GetComponent<::DrawLine>(); line && line->playUp) return;
  MapUnit* unit = model->GetComponent<MapUnit>();
  if (unit && !unit->playDown) unit->InitDelayDraw(march, static_cast<std::int16_t>(tarPosx), static_cast<std::int16_t>(tarPosy));
}

void SlgArmyMarch::DrwaMarchLine(bool immediately) {
  // The loop runs over pointers, so the records are walked in place and the march tables are not
  // copied.
  for (Slg::MarchMap* table : {&Slg::instance().slgAtkMarth, &Slg::instance().slgColonMarth}) {
    for (const std::shared_ptr<FleetMarch>& march : table->values()) {
      if (!march || march->state != 1) continue;
      const Objects& lines = march->ftype() == FleetMarch::kAttack ? marchATKLines : marchCOLONLines;
      // Makes repeated calls harmless: a march gets a line only while none is listed for it.
      if (!lines.contains(march->uid())) DrawLine(march, false, immediately);
    }
  }
}

void SlgArmyMarch::DrawCompanyLine() {
  for (const std::shared_ptr<FleetMarch>& march : Slg::instance().OtherFleets) {
    if (!march || march->state != 1 || othermarchLines.contains(march->otherName)) continue;
    // A march whose time has run out gets no line: 30 s past of 40 is drawn, 41 of 40 is not.
    if (march->pastTime() <= static_cast<float>(march->totalTime())) DrawLine(march, true, false);
  }
}

plat::Ref<plat::GameObject> SlgArmyMarch::DrawLine(const std::shared_ptr<FleetMarch>& march, bool company,
                                                   bool immediately) {
  // An empty result also means that this object is inactive; nothing is entered in a table then,
  // so a later pass can still draw the line.
  if (!march || !gameObject().activeInHierarchy()) return {};
  plat::Ref<plat::GameObject> object = ResourcesLoader::RentBattleObjTrans(kLine, plat::Vector3::zero, plat::Quaternion::identity,
                                                                           plat::Ref<plat::GameObject>(&gameObject()));
  plat::GameObject* made = object.get();
  if (!made) return {};
  made->SetActive(true);
  ::DrawLine* line = made->GetComponent<::DrawLine>();
  // A rented object may come without the component, or with one from earlier use, so it is added
  // only when missing.
  if (!line) line = &made->AddComponent<::DrawLine>();
  line->ifCompany = company;
  line->Draw(march, immediately);
  // Assigning replaces an entry without destroying the line it held. Callers therefore check that
  // none is listed, or destroy and erase the old one first.
  if (company) {
    othermarchLines.insert_or_assign(march->otherName, object);
  } else if (march->ftype() == FleetMarch::kAttack) {
    marchATKLines.insert_or_assign(march->uid(), object);
  } else {
    marchCOLONLines.insert_or_assign(march->uid(), object);
  }
  return object;
}

void SlgArmyMarch::ChangeLine(std::int32_t type, std::int32_t uid) {
  const Slg& slg = Slg::instance();
  const std::shared_ptr<FleetMarch> march = type == FleetMarch::kAttack ? slg.GetAtkFleetMarch(uid) : slg.GetColFleetMarch(uid);
  // Without a record there is nothing to draw from, so the existing line is left as it is.
  if (!march) return;
  Objects& lines = type == FleetMarch::kAttack ? marchATKLines : marchCOLONLines;
  if (plat::GameObject* line = lookup(lines, uid)) plat::Destroy(*line);
  // Erased before drawing, because DrawLine may make nothing; a leftover key would then keep
  // DrwaMarchLine from trying again.
  lines.erase(uid);
  DrawLine(march, false, false);
}

// Removes the line at once and draws no new one. With its key gone, the next DrawCompanyLine draws
// it again if the march is still in state 1 and within its time.
void SlgArmyMarch::ChangeOtherLine(const std::shared_ptr<FleetMarch>& march) {
  if (!march) return;
  if (plat::GameObject* line = lookup(othermarchLines, march->otherName)) plat::Destroy(*line);
  othermarchLines.erase(march->otherName);
}

// Lets a line run out: startCircle tells it to finish, and the object lives on for
// kLineEndSeconds. Its key goes at once, so a new line for the same uid can be drawn while the old
// one is still there.
void SlgArmyMarch::endLine(Objects& lines, std::int32_t uid) {
  if (plat::GameObject* object = lookup(lines, uid)) {
    if (::DrawLine* line = object->GetComponent<::DrawLine>()) line->startCircle = true;
    plat::Destroy(*object, kLineEndSeconds);
  }
  lines.erase(uid);
}

void SlgArmyMarch::endLine(NamedObjects& lines, const std::string& id) {
  if (plat::GameObject* object = lookup(lines, id)) {
    if (::DrawLine* line = object->GetComponent<::DrawLine>()) line->startCircle = true;
    plat::Destroy(*object, kLineEndSeconds);
  }
  lines.erase(id);
}

void SlgArmyMarch::OnFinish(std::int32_t uid, bool atk) { endLine(atk ? marchATKLines : marchCOLONLines, uid); }

// Ends a foreign march as a whole: line, arrow and record. The record is dropped only if an arrow
// existed.
void SlgArmyMarch::OnFinish(const std::string& id) {
  endLine(othermarchLines, id);
  if (plat::GameObject* arrow = lookup(otherFleet, id)) {
    plat::Destroy(*arrow);
    otherFleet.erase(id);
    // The id may be the otherName of the very march dropped here, as when FinishMarch passes it,
    // so it must not be read after this call.
    dropFirstOther(id);
  }
}

// Unlike OnFinish for foreign marches, this leaves the arrow standing and drops the record whether
// or not there is one. An id with no listed march changes nothing.
void SlgArmyMarch::CompanyLineFinish(const std::string& id) {
  if (!Slg::instance().OtherFleets.find(id)) return;
  endLine(othermarchLines, id);
  dropFirstOther(id);
}

// Foreign marches are ended by name and own ones by uid. The march may be released during the
// call, so nothing reads it afterwards.
void SlgArmyMarch::FinishMarch(const FleetMarch& march) {
  if (march.isOther()) {
    OnFinish(march.otherName);
  } else {
    OnFinish(march.uid(), march.ftype() == FleetMarch::kAttack);
  }
}
