/*
 * Builds the dispatch panel's lists and draws the preview lines from fleets to the selected cell.
 * Opening the panel copies the cell HUD's mode and calls ShowUI, which records the target cell and
 * then runs the list builder for that mode. The builders filter the player's marches by state and
 * start cell, then hand one entry to the model's OnSelect, which calls back into DrawLine. The
 * focused fleet uses the single object in line, while chosen fleets have their own in lines, keyed
 * by uid. Since filters and distances read the model's curPos, ShowUI has to set it before a
 * builder runs.
 */
#include "strategy/map/SlgFleet_View.h"

#include "battle/session/BattleManager.h"
#include "core/tables/rows/Corps.h"
#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/text/Format.h"
#include "player/corps/CorpsManager.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "scene/camera/TBOrbit.h"
#include "strategy/map/DrawLink.h"
#include "strategy/map/FleetOffset.h"
#include "strategy/map/SelectMapUnit.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/UISelectUnit.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UITopManager;

// The cell HUD's mode; NONE without a HUD.
OperationMode currentHudMode() {
  const UISelectUnit* hud = UISelectUnit::instance();
  return hud ? hud->curMode : OperationMode::NONE;
}

// The selection marker, or null.
SelectMapUnit* selectionMarker() {
  SlgGrid* board = SlgGrid::instance();
  return board ? board->tar.get() : nullptr;
}

// The cell under the marker; (-1, -1) without one.
GridPostion selectedCell() {
  const SelectMapUnit* unit = selectionMarker();
  return unit ? unit->cur() : GridPostion(-1, -1);
}

// Cells are compared by key, using the cell the march starts from.
bool standsOn(const FleetMarch& march, const GridPostion& cell) { return march.startKey() == cell.key(); }
bool idleMarch(const FleetMarch& march) { return march.state == 0; }
// Colonize ships are accepted in state 0 or 2, attack fleets in state 0 alone. The list builders
// and IsALLMove must use the same tests, or the tab choice would not match the lists.
bool freeMarch(const FleetMarch& march) { return march.state == 0 || march.state == 2; }

void hideLink(plat::GameObject* object) {
  // Just the drawn link is hidden; the object stays in its slot for lineObject to use again.
  if (!object) return;
  if (DrawLink* link = object->GetComponent<DrawLink>()) link->Hide();
}

// A line object rented on first use, else re-activated.
plat::GameObject* lineObject(plat::Ref<plat::GameObject>& slot) {
  // The slot is taken by reference, so the rented object is kept in the caller's line or lines
  // entry and later calls find it there. The result is null when nothing could be rented.
  if (!slot) slot = ResourcesLoader::RentBattleObj(SlgFleet_View::kLink, plat::Vector3::zero,
                                                   plat::Quaternion::identity, {});
  plat::GameObject* object = slot.get();
  if (object) object->SetActive(true);
  return object;
}

}  // namespace

void SlgFleet_View::Awake() {
  model = std::make_shared<SlgFleet_Model>();
  // The model gets its way back to the view before the context is initialised, as its commands do
  // nothing without a view.
  model->view = plat::Ref<SlgFleet_View>(this);
  initContext(model);
}

void SlgFleet_View::OnDestroy() {
  // Repeats the cleanup of HideMySelf for a panel that is destroyed while it is still shown.
  RemoveListener();
  HideAllLines();
}

void SlgFleet_View::Clear() {
  if (model) model->atkFleet.clear();
}

void SlgFleet_View::back() { Messenger::Broadcast(EGameEvent::E_SlgFleetUi_Show, false); }

void SlgFleet_View::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!CanShow()) return;
  AddListener();
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->gameObject().SetActive(false);
  // The mode is read before ShowUI, which depends on it. Choices and line slots of the previous
  // opening are dropped first, so the rebuild starts with none; curFleet is left as it was.
  curMode = currentHudMode();
  model->curFleets.clear();
  lines.clear();
  ShowUI();
  // Sent after ShowUI, so listeners find the mode, the target cell and the lists already set.
  Messenger::Broadcast(EGameEvent::E_Open_SlgAtkFleet);
  Messenger::Broadcast(EGameEvent::E_Open_SlgColoFleet);
}

void SlgFleet_View::HideMySelf() {
  if (!CanHide()) return;
  RemoveListener();
  HideAllLines();
}

void SlgFleet_View::AddListener() {
  // The subscription is held in exitListener_, and resetting that member is what ends it.
  exitListener_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_Send_Exit_Slg, this, &SlgFleet_View::Send_Exit_Slg));
}

void SlgFleet_View::RemoveListener() { exitListener_.reset(); }

void SlgFleet_View::Send_Exit_Slg() {
  if (model) model->CancleClick();
}

void SlgFleet_View::ShowUI(bool) {
  if (!model) return;
  SlgFleet_Model& m = *model;
  // A tab switch rebuilds the lists while the panel stays open, so the lines of the entries chosen
  // so far are hidden here one by one. Their objects remain in lines and are reused if the same
  // uid is chosen again.
  while (!m.curFleets.empty()) {
    HideLineByUid(m.curFleets.front()->uid());
    m.curFleets.erase(m.curFleets.begin());
  }
  // Every filter and distance below is measured against this cell, so it is read before the
  // builders run. Without a marker it is (-1, -1).
  m.curPos = selectedCell();
  m.gridPosProperty.set(plat::text::Format("({0},{1})", m.curPos.m_x, m.curPos.m_y));
  const bool colonizeClosed = !BattleManager::isOpenColoAttack() && !BattleManager::isShowColonMove;
  // A starting value: the move and attack modes below replace it with a test of which fleets
  // exist, while the corps-ship modes keep it.
  m.ShowColonizeChooseProperty.set(
      !(curMode == OperationMode::CHONGDONGATK || curMode == OperationMode::TPATK || colonizeClosed));

  // Each mode below shows exactly one of the three lists.
  auto lists = [&m](bool atk, bool colon, bool corps) {
    m.showAtkProperty.set(atk);
    m.showColonProperty.set(colon);
    m.showCorpshipProperty.set(corps);
  };
  switch (curMode) {
    case OperationMode::MOVEATK:
    case OperationMode::CHONGDONGATK:
    case OperationMode::TPATK:
      // False at once for the wormhole and the teleport, which offer no switch to colonize ships.
      m.ShowColonizeChooseProperty.set(curMode == OperationMode::MOVEATK && IsALLMove());
      lists(true, false, false);
      m.IsAttackProperty.set(true);
      ShowMoveAttackFleet();
      break;
    case OperationMode::MOVECOLON:
      m.ShowColonizeChooseProperty.set(IsALLMove());
      lists(false, true, false);
      m.IsAttackProperty.set(false);
      ShowColonFleet();
      break;
    case OperationMode::ATTACK:
    case OperationMode::ColonAttack: {
      const bool attack = curMode == OperationMode::ATTACK;
      lists(attack, !attack, false);
      m.IsAttackProperty.set(attack);
      ShowAttackFleet();
      break;
    }
    case OperationMode::SENDCORPSHIP:
      lists(false, false, true);
      ShowCorpItems();
      break;
    case OperationMode::BACKCORPSHIP:
      lists(false, false, true);
      ShowBackShip();
      break;
    default:
      break;
  }
}

void SlgFleet_View::ShowMoveAttackFleet() {
  ClearAtkFleet();
  ClearCorpItems();
  const bool onCell = curMode == OperationMode::CHONGDONGATK;
  for (const auto& [uid, march] : Slg::instance().slgAtkMarth) {
    // The wormhole takes fleets that start on the selected cell, the other modes those that start
    // elsewhere. With (5, 5) selected, an idle fleet at (5, 5) is listed for CHONGDONGATK and
    // skipped for MOVEATK.
    if (!march || !idleMarch(*march) || standsOn(*march, model->curPos) != onCell) continue;
    auto entry = std::make_shared<FleetCol>(model, march);
    // Initialised for the mode before it is added, so whoever observes the list gets a finished
    // entry.
    entry->Init(curMode);
    model->atkFleet.add(entry);
  }
  if (model->atkFleet.size() == 0) {
    UITopManager::popWarning("please_add_attack_formation_C");
    return;
  }
  ChooseMinDistanceFleet(model->atkFleet);
}

void SlgFleet_View::ShowColonFleet() {
  ClearCorpItems();
  ClearColonFleetLst();
  for (const auto& [uid, march] : Slg::instance().slgColonMarth) {
    // A ship already on the target cell has nowhere to move and is left out.
    if (!march || !freeMarch(*march) || standsOn(*march, model->curPos)) continue;
    auto entry = std::make_shared<FleetCol>(model, march);
    entry->Init(curMode);
    model->colonFleetsLst.add(entry);
  }
  if (model->colonFleetsLst.size() == 0) {
    UITopManager::popWarning("please_add_colonizeStation_C");
    return;
  }
  ChooseMinDistanceFleet(model->colonFleetsLst);
}

void SlgFleet_View::ShowAttackFleet() {
  ClearAtkFleet();
  ClearColonFleetLst();
  ClearCorpItems();
  const Slg& slg = Slg::instance();
  // Both kinds are collected whichever tab is open, because the switch between them is offered
  // when each has at least one fleet on the cell. Just the current mode's kind is then listed.
  std::vector<std::shared_ptr<FleetMarch>> attack;
  std::vector<std::shared_ptr<FleetMarch>> colonize;
  for (const auto& [uid, march] : slg.slgAtkMarth) {
    if (march && idleMarch(*march) && standsOn(*march, model->curPos)) attack.push_back(march);
  }
  for (const auto& [uid, march] : slg.slgColonMarth) {
    if (march && freeMarch(*march) && standsOn(*march, model->curPos)) colonize.push_back(march);
  }
  model->ShowColonizeChooseProperty.set(!attack.empty() && !colonize.empty());
  const bool attackMode = curMode == OperationMode::ATTACK;
  auto& list = attackMode ? model->atkFleet : model->colonFleetsLst;
  for (const auto& march : attackMode ? attack : colonize) {
    auto entry = std::make_shared<FleetCol>(model, march);
    entry->Init(curMode);
    list.add(entry);
  }
  // No search for the nearest is needed: all these fleets start on the selected cell, so the first
  // entry gets the focus.
  if (auto first = list.at(0)) model->OnSelect(first);
}

void SlgFleet_View::ShowCorpItems() {
  ClearAtkFleet();
  ClearColonFleetLst();
  ClearCorpItems();
  if (const Corps* corps = CorpsManager::myCorp.get()) {
    for (const auto& [type, ship] : corps->CorpShips) {
      if (ship) model->corpShiplst.add(std::make_shared<CorpsShipItem>(ship));
    }
  }
  // A corps-ship line runs between the base and the target, so it can be drawn without a focused
  // entry.
  DrawLine(0);
}

void SlgFleet_View::ShowBackShip() {
  ClearAtkFleet();
  ClearColonFleetLst();
  ClearCorpItems();
  DrawLine(0);
}

void SlgFleet_View::ClearAtkFleet() { model->atkFleet.clear(); }
void SlgFleet_View::ClearColonFleetLst() { model->colonFleetsLst.clear(); }
void SlgFleet_View::ClearCorpItems() { model->corpShiplst.clear(); }

bool SlgFleet_View::IsALLMove() const {
  const Slg& slg = Slg::instance();
  // Uses the cell of the last refresh, or the marker's own cell while there is no model yet.
  const GridPostion cell = model ? model->curPos : selectedCell();
  const bool onCell = curMode == OperationMode::CHONGDONGATK;
  bool colonize = false;
  for (const auto& [uid, march] : slg.slgColonMarth) {
    if (march && freeMarch(*march) && !standsOn(*march, cell)) colonize = true;
  }
  bool attack = false;
  for (const auto& [uid, march] : slg.slgAtkMarth) {
    if (march && idleMarch(*march) && standsOn(*march, cell) == onCell) attack = true;
  }
  return colonize && attack;
}

void SlgFleet_View::ChooseMinDistanceFleet(const plat::bind::ObservableList<FleetCol>& fleets) {
  std::shared_ptr<FleetCol> best;
  double bestDistance = 0.0;
  for (const auto& entry : fleets.items()) {
    if (!entry || !entry->netData()) continue;
    // Squared distances are enough to find the nearest, and doubles keep the squares from
    // overflowing. Offsets (3, 4) and (0, 6) give 25 and 36, so the first wins.
    const double dx = static_cast<double>(entry->netData()->starX) - model->curPos.m_x;
    const double dy = static_cast<double>(entry->netData()->starY) - model->curPos.m_y;
    const double distance = dx * dx + dy * dy;
    if (!best || distance < bestDistance) {
      best = entry;
      bestDistance = distance;
    }
  }
  // Goes through OnSelect like a tap, so the focus, the distance, the time and the line are
  // updated together.
  if (best) model->OnSelect(best);
}

void SlgFleet_View::DrawLine(std::int32_t uid) {
  if (!model) return;
  std::shared_ptr<FleetCol> entry;
  plat::GameObject* object = nullptr;
  if (uid == 0) {
    entry = model->curFleet;
    object = lineObject(line);
  } else {
    // The uid must belong to a chosen entry. Checking this before lines[uid] avoids creating a
    // slot and renting an object for a fleet that is not chosen.
    for (const auto& chosen : model->curFleets) {
      if (chosen->uid() == uid) {
        entry = chosen;
        break;
      }
    }
    if (!entry) return;
    object = lineObject(lines[uid]);
  }
  DrawLink* link = object ? object->GetComponent<DrawLink>() : nullptr;
  const SelectMapUnit* unit = selectionMarker();
  if (!link || !unit) return;
  const plat::Vector3 target = unit->transform().position();

  plat::Vector3 from;
  plat::Vector3 to;
  // The HUD's mode decides here, not curMode, which the tabs may have changed. In the corps-ship
  // modes the line points from the base to the target when sending and the other way when calling
  // back.
  const OperationMode mode = currentHudMode();
  if (mode == OperationMode::SENDCORPSHIP || mode == OperationMode::BACKCORPSHIP) {
    const plat::Vector3 base = SlgArmyMarch::CellCenter(Slg::instance().basePosition.m_x,
                                                        Slg::instance().basePosition.m_y);
    from = mode == OperationMode::SENDCORPSHIP ? base : target;
    to = mode == OperationMode::SENDCORPSHIP ? target : base;
  } else {
    if (!entry || !entry->netData()) return;
    const FleetMarch& march = *entry->netData();
    // The same offset is added to both ends, which shifts the line sideways without turning it.
    // From (30, 0, 30) to (90, 0, 30) with an offset of (2, 0, 0), it runs from (32, 0, 30) to
    // (92, 0, 30).
    const plat::Vector3 offset = FleetOffset::Horizontal(march.fname, march.ftype());
    from = SlgArmyMarch::CellCenter(march.starX, march.starY) + offset;
    to = target + offset;
  }
  // With equal ends, as for a fleet already on the target cell, there is no direction to draw.
  if (from != to) link->Draw(from, to);
}

void SlgFleet_View::HideLineByUid(std::int32_t uid) {
  // Looked up with find, because indexing would add an empty slot for an unknown uid.
  if (const plat::Ref<plat::GameObject>* stored = lines.find(uid)) hideLink(stored->get());
}

void SlgFleet_View::HideAllLines() {
  // The focused line is hidden and kept for the next DrawLine(0). The per-fleet lines are
  // destroyed and their slots dropped, so the next choice rents new ones.
  hideLink(line.get());
  for (const auto& [uid, object] : lines) {
    if (plat::GameObject* made = object.get()) plat::Destroy(*made);
  }
  lines.clear();
}
