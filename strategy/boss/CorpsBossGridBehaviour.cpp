/*
 * Runs one cell of the boss map from its record, m_Data. Init stores the record and must come
 * before BindBossInfo, which finds the card's widgets, builds the model and fills the texts. After
 * that the cell is driven by messages: a tap selects it and opens its card, a tap elsewhere closes
 * the card, and a pushed record for the same coordinates replaces m_Data and either refreshes the
 * texts or plays the destruction. Cells are matched by their x and y, and the battle buttons pass
 * those coordinates to the manager.
 */
#include "strategy/boss/CorpsBossGridBehaviour.h"

#include <climits>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "battle/effects/BattleEffectManager.h"
#include "battle/raid/CorpsBossManager.h"
#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "base/colonize/ColonizeBehaviorFactory.h"
#include "core/EGameEvent.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Corps.h"
#include "platform/bind/Context.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/phys/Collider.h"
#include "platform/text/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "strategy/boss/RowIds.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/binding/DataContext.h"
#include "strategy/boss/BossMapBehaviour.h"
#include "strategy/boss/DestroyChildren.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"

namespace {

using plat::ui::Localization;

// The card's three battle buttons, as commands of the card's data context.
class GridCardCommands : public plat::bind::Context {
 public:
  // Each command holds a Ref to the cell and resolves it at the press, so a press that finds the
  // Ref empty does nothing.
  explicit GridCardCommands(plat::Ref<CorpsBossGridBehaviour> cell) {
    registerCommand("ShipBattle", [cell] {
      if (CorpsBossGridBehaviour* c = cell.get()) c->OnclickShipBattle();
    });
    registerCommand("ColonizeBattle", [cell] {
      if (CorpsBossGridBehaviour* c = cell.get()) c->OnclickColoBattle();
    });
    registerCommand("GotoBattle", [cell] {
      if (CorpsBossGridBehaviour* c = cell.get()) c->OnClickGotoBattle();
    });
  }
};

// A missing child or component gives an empty Ref, not an error, so a card template may lack
// parts; setCardText and RefreshAwardList skip whatever is absent.
template <class T>
plat::Ref<T> partComponent(plat::GameObject& root, std::string_view path) {
  plat::GameObject* part = root.FindChild(path);
  return plat::Ref<T>(part ? part->GetComponent<T>() : nullptr);
}

void setCardText(const plat::Ref<plat::ui::Label>& label, std::string text) {
  if (plat::ui::Label* shown = label.get()) shown->text = std::move(text);
}

// The station row a member (its sid) or monster (its monster row's coloSid) cell
// stands for; none when a row is missing.
std::shared_ptr<const ColonizeStation> cellStation(const Proto::CorpsBossGrid& cell, std::int32_t& stationSid) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // Set before the first early return, so the caller's warning has an id to name: the cell's own
  // sid if the monster row is missing, or the monster's coloSid if the station row is.
  stationSid = cell.sid();
  if (!tables) return nullptr;
  if (cell.type() == CorpsBossGridBehaviour::Type_Monster) {
    // The tables are keyed by 16-bit ids. Without the check before the cast, a sid of 70000 would
    // narrow to 4464 and could pick an unrelated row.
    const auto monster = FitsRowId(cell.sid()) ? tables->corpsBossMonsterSample.get(static_cast<std::int16_t>(cell.sid()))
                                               : nullptr;
    if (!monster) return nullptr;
    stationSid = monster->coloSid;
  }
  return FitsRowId(stationSid) ? tables->colonizeStation.get(static_cast<std::int16_t>(stationSid)) : nullptr;
}

}  // namespace

// Only the five scales are carried over; a field that is added to the class and not listed here
// starts at its default in a copy.
CorpsBossGridBehaviour::CorpsBossGridBehaviour(const CorpsBossGridBehaviour& other)
    : plat::Behaviour(other),
      DUIBindTarget(other),
      mineBaseScale(other.mineBaseScale),
      bossScale(other.bossScale),
      colonizeDefScale(other.colonizeDefScale),
      colonizeAtkScale(other.colonizeAtkScale),
      fortressScale(other.fortressScale) {}

CorpsBossGridBehaviour::~CorpsBossGridBehaviour() = default;

void CorpsBossGridBehaviour::Init(const Proto::CorpsBossGrid& cell) {
  m_Data = cell;
  m_ObjTran = gameObject().FindChild("Ship");
  m_TextMesh = gameObject().FindChild("coordinate");
}

bool CorpsBossGridBehaviour::OnDUIBind(std::string_view method, DUIAdapter& adapter) {
  // False tells the caller that the method name is not one this cell handles.
  if (method != "BindBossInfo") return false;
  BindBossInfo(adapter);
  return true;
}

void CorpsBossGridBehaviour::BindBossInfo(DUIAdapter& adapter) {
  m_Adapter = adapter;
  if (plat::GameObject* root = adapter.uiObj.get()) {
    card.boss = root->FindChild("Boss");
    card.littleMonster = root->FindChild("LittleMonster");
    card.corpsMember = root->FindChild("CorpsMember");
    card.fortress = root->FindChild("Fortress");
    card.bossAwards = root->FindChild("Boss/AwardList");
    card.monsterAwards = root->FindChild("LittleMonster/AwardList");
    card.fortressAwards = root->FindChild("Fortress/AwardList");
    card.bossName = partComponent<plat::ui::Label>(*root, "Boss/Name");
    card.bossTip = partComponent<plat::ui::Label>(*root, "Boss/BossTip");
    card.bossMembers = partComponent<plat::ui::Label>(*root, "Boss/Member/Label");
    card.monsterName = partComponent<plat::ui::Label>(*root, "LittleMonster/Name");
    card.monsterMembers = partComponent<plat::ui::Label>(*root, "LittleMonster/Member/Label");
    card.memberName = partComponent<plat::ui::Label>(*root, "CorpsMember/Name");
    card.memberAttacked = partComponent<plat::ui::Label>(*root, "CorpsMember/AttackedCount");
    card.fortressName = partComponent<plat::ui::Label>(*root, "Fortress/Name");
    card.fortressLevel = partComponent<plat::ui::Label>(*root, "Fortress/Level");
    card.fortressRemain = partComponent<plat::ui::Label>(*root, "Fortress/RemainCount");
    // The card's template may come without a data context, so one is added on demand; the bindings
    // are notified only once the commands are in place.
    auto* context = root->GetComponent<plat::ui::DataContext>();
    if (!context) context = &root->AddComponent<plat::ui::DataContext>();
    commands_ = std::make_shared<GridCardCommands>(plat::Ref<CorpsBossGridBehaviour>(this));
    context->SetContext(commands_);
    context->NotifyBindings();
  }
  // The model comes before the texts because RefreshInfo reads a monster's state from it and hides
  // the card when there is none.
  SetModel();
  // A cell that was already destroyed when its card is bound loses its model silently; the sound
  // and effect are kept for a destruction pushed later, in onRefreshOne.
  if (m_Data.is_damage()) HandleDie(false);
  RefreshInfo();
  const CorpsBossManager* manager = CorpsBossManager::Find();
  // With an m_MapX of 10 this holds for x of 8 and above.
  if (manager && m_Data.x() >= manager->m_MapX - 2) adapter.offset = kRightColumnOffset;
}

// Creates the template under "Ship" at that object's position and rotation, then sets its local
// scale. Returns null if "Ship" was not found or the template did not load; only the second case
// is logged.
plat::GameObject* CorpsBossGridBehaviour::placeTemplate(const char* path, const plat::Vector3& scale) {
  plat::GameObject* ship = m_ObjTran.get();
  if (!ship) return nullptr;
  const plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(
      path, ship->transform().position(), ship->transform().rotation(), plat::Ref<plat::GameObject>(ship));
  plat::GameObject* object = made.get();
  if (!object) {
    plat::log::warning(fmt::format("boss map: no template \"{}\"", path));
    return nullptr;
  }
  object->transform().setLocalScale(scale);
  return object;
}

// Builds into "Ship" without clearing it, so it expects that object to be empty. Members and
// monsters get a ship model from their station row, the fortress and the mine base get a fixed
// template, and an unknown type gets nothing.
void CorpsBossGridBehaviour::SetModel() {
  switch (m_Data.type()) {
    case Type_Member:
    case Type_Monster: {
      std::int32_t stationSid = 0;
      const std::shared_ptr<const ColonizeStation> row = cellStation(m_Data, stationSid);
      if (!row) {
        plat::log::warning("boss monster colonizeship sid: " + std::to_string(stationSid) + " is error");
        return;
      }
      // The table's row is shared: the cell's skin goes on a copy.
      auto station = std::static_pointer_cast<ColonizeStation>(row->Clone());
      // A skin id outside the row id range is ignored and the station's own skin stays.
      if (FitsRowId(m_Data.skin_sid())) station->m_skinSid = static_cast<std::int16_t>(m_Data.skin_sid());
      ColonizeShipBehaviour* model = ColonizeBehaviorFactory::Create(station, m_ObjTran);
      // Stored even when creation failed: RefreshInfo and OnTap take the empty Ref as the sign
      // that a monster can show no card.
      m_ColonizeshipBehaviour = model;
      if (!model) return;
      // The half turn about the vertical axis makes monsters face the opposite way to members.
      if (m_Data.type() == Type_Monster) model->transform().setLocalRotation(plat::Quaternion::Euler(0.0f, 180.0f, 0.0f));
      // A boss has one fixed scale whatever its stance, so the stance's scale and state are
      // applied to the others only.
      if (m_Data.is_boss()) {
        model->transform().setLocalScale(bossScale);
      } else {
        SetColonizeBehaviourAni();
      }
      // With its colliders off the model takes no physics hits, so it cannot catch a tap in front
      // of the cell.
      for (plat::phys::Collider* collider : model->gameObject().GetComponentsInChildren<plat::phys::Collider>(true)) {
        collider->setEnabled(false);
      }
      return;
    }
    case Type_Fortress:
      if (plat::GameObject* fortress = placeTemplate("EnemyFortress", fortressScale)) {
        if (plat::GameObject* green = fortress->FindChild("Green")) green->SetActive(false);
      }
      return;
    case Type_MineBase:
      placeTemplate("SlgCorpBase", mineBaseScale);
      return;
    default:
      return;
  }
}

void CorpsBossGridBehaviour::SetColonizeBehaviourAni() {
  ColonizeShipBehaviour* model = m_ColonizeshipBehaviour.get();
  if (!model || m_Data.type() == Type_MineBase || m_Data.type() == Type_Fortress) return;
  // Choose counts as defending here: defend_type 1 and 3 give scale 3 and the Defend state, while
  // 2 or any other value gives scale 2 and the Attack state.
  const bool defending = m_Data.defend_type() == DefendType_Defend || m_Data.defend_type() == DefendType_Choose;
  model->transform().setLocalScale(defending ? colonizeDefScale : colonizeAtkScale);
  model->SetCurrentState(defending ? ShipState::Defend : ShipState::Attack);
}

void CorpsBossGridBehaviour::RefreshInfo() {
  // The scene text starts hidden on each refresh and only the member case turns it on again, so a
  // cell whose type changed leaves no old text behind.
  if (plat::GameObject* text = m_TextMesh.get()) text->SetActive(false);
  using plat::text::Format;
  using plat::ui::EscapeMarkup;
  const std::string fleetName = EscapeMarkup(m_Data.fleet_name());
  switch (m_Data.type()) {
    case Type_Member:
      hideCard();
      // The scene text takes the fleet name as it is, with the attack count on a second line; the
      // escaped form is for the card's labels, which read markup.
      m_TextMeshText = Format("{0}\n{1}", m_Data.fleet_name(), m_Data.attacked_count());
      if (plat::GameObject* text = m_TextMesh.get()) text->SetActive(true);
      return;
    case Type_Monster: {
      const ColonizeShipBehaviour* model = m_ColonizeshipBehaviour.get();
      // The texts of a monster depend on its model, whose state string goes into the name line, so
      // without one the card is closed instead of being filled halfway.
      if (!model) {
        hideCard();
        return;
      }
      const std::string members = Format("{0}", m_Data.person_num());
      if (m_Data.is_boss()) {
        // A fleet named Rex at level 12 reads "RexLv.12"; an ordinary monster's line below adds
        // its state in brackets.
        setCardText(card.bossName, Format("{0}Lv.{1}", fleetName, m_Data.fleet_level()));
        setCardText(card.bossTip, Localization::Get(m_Data.tips()));
        setCardText(card.bossMembers, members);
        RefreshAwardList(card.bossAwards.get());
      } else {
        setCardText(card.monsterName, Format("{0}Lv.{1}({2})", fleetName, m_Data.fleet_level(), model->GetStateStr()));
        RefreshAwardList(card.monsterAwards.get());
        setCardText(card.monsterMembers, members);
      }
      return;
    }
    case Type_Fortress:
      setCardText(card.fortressName, Format("{0}Lv.{1}", Localization::Get("fort"), m_Data.fleet_level()));
      setCardText(card.fortressLevel, Format("{0}：Lv.{1}", Localization::Get("Battle_colonize_info"), m_Data.fleet_level()));
      // For a fortress person_num is shown as the ships that remain, whereas for monsters the same
      // field fills the members label.
      setCardText(card.fortressRemain,
              Format("{0}：{1}", Localization::Get("Remain_ColonizeShip_Count"), m_Data.person_num()));
      RefreshAwardList(card.fortressAwards.get());
      return;
    default:
      return;
  }
}

void CorpsBossGridBehaviour::RefreshAwardList(plat::GameObject* parent) {
  if (!parent) return;
  // The old items go first, so a repeated refresh does not add the same awards again.
  DestroyChildren(*parent);
  for (const Proto::Icon& icon : m_Data.awards()) {
    const plat::Ref<plat::GameObject> item = ResourcesLoader::loadInstance(kAwardItem, plat::Ref<plat::GameObject>(parent));
    plat::GameObject* made = item.get();
    if (!made) {
      plat::log::warning(fmt::format("boss map: no template \"{}\"", kAwardItem));
      // The remaining awards use the same template, so the loop ends at the first failure instead
      // of logging the same warning for each.
      return;
    }
    if (auto sprite = partComponent<plat::ui::Sprite>(*made, "Icon"); sprite.get()) sprite->setSpriteName(icon.path());
    // An icon with count 5 reads "X5"; a count below 1 leaves the label empty.
    setCardText(partComponent<plat::ui::Label>(*made, "Label"),
            icon.count() >= 1 ? plat::text::Format("X{0}", icon.count()) : std::string());
  }
  if (auto* grid = parent->GetComponent<plat::ui::Grid>()) grid->Reposition();
}

// Every cell gets the marker and the broadcast, but only a living monster or fortress goes on to
// the card and the camera. Also reached from onMoveToPoint, so a jump from elsewhere behaves like
// a tap.
void CorpsBossGridBehaviour::OnTap() {
  plat::log::info(plat::text::Format("X:  {0}    Y:  {1}", m_Data.x(), m_Data.y()));
  BossMapBehaviour* map = BossMapBehaviour::Instance();
  if (plat::GameObject* marker = map ? map->m_SelObj.get() : nullptr) {
    marker->transform().setPosition(transform().position());
    marker->SetActive(true);
  }
  // This makes the other cells close their cards through onOtherTapped; this cell hears it too but
  // ignores it, as the coordinates are its own.
  Messenger::Broadcast(EGameEvent::E_ONCLICK_BOSS_MAP, m_Data);
  // Types below Type_Monster are the mine base (0) and members (1); they stop here, as does a
  // destroyed enemy.
  if (m_Data.type() < Type_Monster || m_Data.is_damage()) return;
  // A monster left without a model (its station row is missing) shows no card.
  const bool modelless = m_Data.type() == Type_Monster && !m_ColonizeshipBehaviour.get();
  if (bound() && !modelless) {
    m_Adapter->IsVisiable(true);
    if (m_Data.type() == Type_Fortress) {
      showPart(card.fortress.get());
    } else {
      showPart(m_Data.is_boss() ? card.boss.get() : card.littleMonster.get());
    }
  }
  // The move does not depend on the card, so it also happens for a cell that is not bound or has
  // no model.
  if (map) map->MoveToPoint(m_Data.x(), m_Data.y());
}

// Leaves one part visible. OnTap never asks for corpsMember, which is in the list so that it gets
// switched off; a null argument would switch off all four.
void CorpsBossGridBehaviour::showPart(plat::GameObject* shown) {
  for (const plat::Ref<plat::GameObject>* part : {&card.boss, &card.littleMonster, &card.corpsMember, &card.fortress}) {
    if (plat::GameObject* object = part->get()) object->SetActive(object == shown);
  }
}

// Hides the card as a whole and keeps its parts as they were. It does nothing before the card is
// bound, so it can serve directly as the listener for empty taps.
void CorpsBossGridBehaviour::hideCard() {
  if (DUIAdapter* adapter = m_Adapter.get()) adapter->IsVisiable(false);
}

void CorpsBossGridBehaviour::HandleDie(bool withEffects) {
  if (withEffects) {
    const plat::Vector3 at = transform().position();
    SoundKit::playSound(at, kDestroySound);
    // The effect is created without a parent: under "Ship" it would be removed with the model by
    // DestroyChildren below.
    const plat::Ref<plat::GameObject> effect =
        BattleEffectManager::InitEffect(kDestroyEffect, at, transform().rotation(), plat::Ref<plat::GameObject>());
    if (plat::GameObject* shown = effect.get()) {
      const float scale = m_Data.is_boss() ? kBossDestroyScale : kDestroyScale;
      shown->transform().setLocalScale(plat::Vector3(scale, scale, scale));
    }
  }
  // Runs with or without effects, and takes everything under "Ship", whichever template or model
  // was put there.
  if (plat::GameObject* ship = m_ObjTran.get()) DestroyChildren(*ship);
}

void CorpsBossGridBehaviour::OnclickShipBattle() { CorpsBossManager::AttackMonster(m_Data.x(), m_Data.y(), Battle_Ship); }

void CorpsBossGridBehaviour::OnclickColoBattle() {
  CorpsBossManager::AttackMonster(m_Data.x(), m_Data.y(), Battle_Colonize);
  BattleManager::isColonizeAttack = true;
}

// Picks the battle from the cell: a fortress gives 0, defend_type 1 gives the ship battle, and 2
// or 3 the colonize battle. Choose therefore goes with attack here, unlike in
// SetColonizeBehaviourAni.
void CorpsBossGridBehaviour::OnClickGotoBattle() {
  std::int32_t type = Battle_Fortress;
  if (m_Data.type() != Type_Fortress) type = m_Data.defend_type() == DefendType_Defend ? Battle_Ship : Battle_Colonize;
  CorpsBossManager::AttackMonster(m_Data.x(), m_Data.y(), type);
}

void CorpsBossGridBehaviour::OnEnable() {
  // The returned handles are kept in members so that OnDisable can end each subscription; a
  // listener added here needs its reset there.
  tapped_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_ONCLICK_BOSS_MAP, this, &CorpsBossGridBehaviour::onOtherTapped));
  moved_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_CORPS_BOSS_MOVE_TO_POINT, this, &CorpsBossGridBehaviour::onMoveToPoint));
  emptyTap_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_CLICK_3D_EMPTY, this, &CorpsBossGridBehaviour::hideCard));
  refreshed_ = Messenger::Subscription(Messenger::AddListener(EGameEvent::E_CORPS_BOSS_REFRESH_ONE_MAP_GRID, this,
                                                              &CorpsBossGridBehaviour::onRefreshOne));
}

void CorpsBossGridBehaviour::OnDisable() {
  tapped_.reset();
  moved_.reset();
  emptyTap_.reset();
  refreshed_.reset();
  // A disabled cell no longer hears the taps that would close its card, so it closes the card
  // itself.
  hideCard();
}

bool CorpsBossGridBehaviour::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  if (method == "OnTap") {
    OnTap();
    return true;
  }
  // Other gestures go on to the base class, whose answer is returned.
  return Behaviour::ReceiveGesture(method, gesture);
}

void CorpsBossGridBehaviour::onOtherTapped(const Proto::CorpsBossGrid& cell) {
  if (cell.x() != m_Data.x() || cell.y() != m_Data.y()) hideCard();
}

void CorpsBossGridBehaviour::onMoveToPoint(std::int32_t x, std::int32_t y) {
  if (x == m_Data.x() && y == m_Data.y()) OnTap();
}

void CorpsBossGridBehaviour::onRefreshOne(const Proto::CorpsBossGrid& cell) {
  // The push reaches every enabled cell, and each drops records whose key differs from its own.
  if (CorpsBossManager::GetKey(cell.x(), cell.y()) != CorpsBossManager::GetKey(m_Data.x(), m_Data.y())) return;
  m_Data = cell;
  if (m_Data.is_damage()) {
    // The new record is stored first, so the effect's size follows the is_boss flag just received.
    HandleDie(true);
  } else if (bound()) {
    RefreshInfo();
  }
}
