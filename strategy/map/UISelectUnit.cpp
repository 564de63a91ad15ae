/*
 * Runs the command HUD of the selected map cell: which buttons it offers, what its info card says
 * and what a button sets off. SetFollowPos leads through GetStatus and ShowOpenBtn to
 * OpenBtnClick, which applies the availability rules and fills the card from the cell's grid
 * record. Many commands set curMode and broadcast that the dispatch panel should open; others ask
 * SlgManager to act on the cell, some after a dialog. The cell is read afresh through cur(), while
 * slgGrid keeps the record behind the card. A one-second routine counts down the avoid-war times
 * and refreshes the card.
 */
#include "strategy/map/UISelectUnit.h"

#include <string>

#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "core/tools/ToolKit.h"
#include "platform/bind/Context.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/math/Color.h"
#include "platform/text/Format.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextErrors.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/render/Renderer.h"
#include "platform/ui/tween/Tweener.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/SlgManager.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/map/MapPanels.h"
#include "strategy/map/SelectMapUnit.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/Slg_View.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::Localize;

constexpr std::int32_t kWormholeType = 9;
constexpr std::int64_t kDrillFortressCost = 200000;
constexpr std::int64_t kCampFortressCost = 400000;
constexpr std::int64_t kDrillStargateCost = 200000;
constexpr std::int64_t kCorpsStargateCost = 2000000;
constexpr std::uint8_t kFortressTech = 17;
constexpr std::int32_t kChangeGridSkill = 2;

const plat::Color kOwnColour{44.0f / 255.0f, 1.0f, 71.0f / 255.0f, 1.0f};
const plat::Color kEnemyColour{1.0f, 103.0f / 255.0f, 103.0f / 255.0f, 1.0f};
const plat::Color kNeutralColour{220.0f / 255.0f, 220.0f / 255.0f, 220.0f / 255.0f, 1.0f};

const std::string kNeutralCorps = "NPC";

// An unset reference is skipped, so a HUD that lacks one of these objects loses only that part.
void setActive(const plat::Ref<plat::GameObject>& object, bool active) {
  if (plat::GameObject* o = object.get()) o->SetActive(active);
}

bool activeSelf(const plat::Ref<plat::GameObject>& object) {
  const plat::GameObject* o = object.get();
  return o && o->activeSelf();
}

void setText(const plat::Ref<plat::ui::Label>& label, std::string text) {
  if (plat::ui::Label* l = label.get()) l->text = std::move(text);
}

void setLabel(const plat::Ref<plat::ui::Label>& label, std::string text, const plat::Color& colour) {
  if (plat::ui::Label* l = label.get()) {
    l->text = std::move(text);
    l->color = colour;
  }
}

// A localised text with arguments; a malformed table text shows unformatted and is logged.
template <typename... Args>
std::string localized(std::string_view key, const Args&... args) {
  const std::string text = Localize(key);
  // The pattern is table data, so its placeholders can disagree with the arguments; catching the
  // error here keeps it from breaking off the command that wanted the text.
  try {
    return plat::text::Format(text, args...);
  } catch (const plat::text::FormatError& error) {
    plat::log::warning("UISelectUnit: the text " + std::string(key) + " is malformed: " + error.what());
    return text;
  }
}

std::shared_ptr<const SlgGridConfig> cellRow(std::int32_t sid) {
  const std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  // The table is keyed by 16-bit numbers, so a sid out of that range is refused before the cast:
  // 65537 would otherwise wrap to 1 and give the row of another cell.
  if (!tables || sid < INT16_MIN || sid > INT16_MAX) return nullptr;
  return tables->slgGridUnitSample.get(static_cast<std::int16_t>(sid));
}

// The map-cell row named by corps tech 17 of the player's corps: its resource is the
// corps fortress cost. 0, logged, when the corps, the tech or the row is missing.
std::int64_t corpsFortressCost() {
  const std::shared_ptr<Corps> corps = CorpsManager::myCorp;
  if (!corps) {
    plat::log::warning("UISelectUnit: no corps; the fortress cost shows 0");
    return 0;
  }
  // find gives a pointer to the stored shared_ptr, so both the pointer and what it holds are
  // tested.
  const std::shared_ptr<CorpsTech>* tech = corps->techMap.find(kFortressTech);
  if (!tech || !*tech) {
    plat::log::warning("UISelectUnit: the corps has no tech 17; the fortress cost shows 0");
    return 0;
  }
  const std::shared_ptr<const SlgGridConfig> row = cellRow((*tech)->targetSid);
  if (!row) {
    plat::log::warning("UISelectUnit: no map-cell row " + std::to_string((*tech)->targetSid) +
                       " for tech 17; the fortress cost shows 0");
    return 0;
  }
  return row->resource;
}

// Whether any on-board cell of the square of half-width r around (x, y) holds a
// corps fortress or a neutral fortress.
bool fortressNear(const Slg& model, std::int32_t x, std::int32_t y, std::int32_t r) {
  // The bounds are 64-bit, so adding r cannot overflow near the int32 limits, and a cell off the
  // board is dropped before its key is formed. With r = 2 around (10, 10) the loops run from 8 to
  // 12 both ways, 25 cells.
  for (std::int64_t i = std::int64_t{x} - r; i <= std::int64_t{x} + r; ++i) {
    for (std::int64_t j = std::int64_t{y} - r; j <= std::int64_t{y} + r; ++j) {
      if (!model.OnBoard(i, j)) continue;
      const std::int32_t key = GridPostion::KeyOf(i, j);
      if (model.slgFortress.contains(key) || model.Commonfortress.contains(key)) return true;
    }
  }
  return false;
}

// The mark on an on-board cell, or null.
const SlgMark* markAt(const Slg& model, const GridPostion& cell) {
  // The board test comes before key(), because coordinates off the board can form the key of a
  // different cell.
  if (!model.OnBoard(cell.m_x, cell.m_y)) return nullptr;
  const std::shared_ptr<SlgMark>* mark = model.slgMark.find(cell.key());
  return mark ? mark->get() : nullptr;
}

bool isFree(const FleetMarch& march) { return march.state == 0 || march.state == 2; }

// The first object named so below the root (depth first), or null.
plat::GameObject* findNamed(const plat::GameObject& root, std::string_view name) {
  // A child's whole subtree is searched before its next sibling, so of two objects with the same
  // name the first in that order wins.
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    plat::GameObject* child = root.GetChild(i);
    if (child->name() == name) return child;
    if (plat::GameObject* found = findNamed(*child, name)) return found;
  }
  return nullptr;
}

// An unset field takes the object of its name under the HUD.
void bindNamed(const plat::GameObject& root, plat::Ref<plat::GameObject>& field, std::string_view name) {
  if (!field) field = findNamed(root, name);
}

template <class T>
void bindNamed(const plat::GameObject& root, plat::Ref<T>& field, std::string_view name) {
  if (field) return;
  if (plat::GameObject* object = findNamed(root, name)) field = object->GetComponent<T>();
}

// Ties a command name to the member that runs it. The button context and ReceiveMessage both read
// the table of these, so a new command needs one entry to be reachable both ways.
struct NamedHudCommand {
  std::string_view name;
  void (UISelectUnit::*run)();
};

// The names are lookup keys and must match the bindings and messages letter for letter, odd
// spellings included.
constexpr NamedHudCommand kHudCommands[] = {
    {"MoveAtk", &UISelectUnit::MoveAtk},           {"MoveColon", &UISelectUnit::MoveColon},
    {"Attack", &UISelectUnit::Attack},             {"UseSpaceTP", &UISelectUnit::UseSpaceTP},
    {"UseChongDong", &UISelectUnit::UseChongDong}, {"SendCorpShip", &UISelectUnit::SendCorpShip},
    {"UseRader", &UISelectUnit::UseRader},         {"CreatFortress", &UISelectUnit::CreatFortress},
    {"CreatStargate", &UISelectUnit::CreatStargate}, {"UseChangeGrid", &UISelectUnit::UseChangeGrid},
    {"Commad", &UISelectUnit::Commad},             {"MarkFortress", &UISelectUnit::MarkFortress},
    {"SharePos", &UISelectUnit::SharePos},         {"SignAttack", &UISelectUnit::SignAttack},
    {"SignGuard", &UISelectUnit::SignGuard},       {"SignMove", &UISelectUnit::SignMove},
    {"SignCancle", &UISelectUnit::SignCancle}};

// The context the HUD's button bindings run their commands on: each runs on the HUD
// while it lives, and does nothing after.
class HudCommandContext final : public plat::bind::Context {
 public:
  explicit HudCommandContext(plat::Ref<UISelectUnit> hud) {
    for (const NamedHudCommand& command : kHudCommands) {
      registerCommand(std::string(command.name), [hud, run = command.run] {
        if (UISelectUnit* shown = hud.get()) (shown->*run)();
      });
    }
  }
};

}  // namespace

// ---- Selection and display ----

GridPostion UISelectUnit::cur() const {
  // The marker on the select plane holds the cell; without one the result is (-1, -1), which the
  // OnBoard tests turn away.
  const plat::GameObject* plane = selectplane.get();
  const SelectMapUnit* marker = plane ? plane->GetComponent<SelectMapUnit>() : nullptr;
  return marker ? marker->cur() : GridPostion(-1, -1);
}

void UISelectUnit::bindFields() {
  const plat::GameObject& root = gameObject();
// The field's own name is the name of the HUD object it looks for, so renaming a field also
// changes which object it binds to.
#define HUD_BIND(field) bindNamed(root, field, #field)
  HUD_BIND(scanBtn); HUD_BIND(atkBtn); HUD_BIND(moveAtkBtn); HUD_BIND(moveColonBtn); HUD_BIND(buildBtn);
  HUD_BIND(command); HUD_BIND(starGate); HUD_BIND(sendCorpShip); HUD_BIND(backCorpShip); HUD_BIND(ChongDong);
  HUD_BIND(ChangeGrid); HUD_BIND(spaceTP); HUD_BIND(mark_fortress); HUD_BIND(share_pos); HUD_BIND(graBtn);
  HUD_BIND(grid); HUD_BIND(funMenu); HUD_BIND(MarkOrCancel); HUD_BIND(FortressMarkOrCancel); HUD_BIND(moveAtkText);
  HUD_BIND(moveColoText); HUD_BIND(moveAtkIcon1); HUD_BIND(moveAtkIcon2); HUD_BIND(moveColoIcon1);
  HUD_BIND(moveColoIcon2); HUD_BIND(scanTextObj); HUD_BIND(scanTextObj2); HUD_BIND(spaceTpTextObj);
  HUD_BIND(spaceTpTextObj2); HUD_BIND(changeGridTextObj); HUD_BIND(changeGridTextObj2); HUD_BIND(scanText);
  HUD_BIND(spaceTpText); HUD_BIND(changeGridText); HUD_BIND(name2); HUD_BIND(Info); HUD_BIND(Lv);
  HUD_BIND(CorpsName); HUD_BIND(PlayerName); HUD_BIND(Res); HUD_BIND(MyCount); HUD_BIND(EnemyCount);
  HUD_BIND(FortCount); HUD_BIND(Describe); HUD_BIND(Count1); HUD_BIND(Count2); HUD_BIND(Count3); HUD_BIND(DesGo);
  HUD_BIND(Line2); HUD_BIND(Line3); HUD_BIND(All); HUD_BIND(bg); HUD_BIND(CoprsHead); HUD_BIND(spSlg);
  HUD_BIND(spSolo);
#undef HUD_BIND
}

void UISelectUnit::Awake() {
  bindFields();
  plat::GameObject& root = gameObject();
  // A context already on the object is reused, so the buttons do not end up below two of them.
  plat::ui::DataContext* buttons = root.GetComponent<plat::ui::DataContext>();
  if (!buttons) buttons = &root.AddComponent<plat::ui::DataContext>();
  buttons->SetContext(std::make_shared<HudCommandContext>(plat::Ref<UISelectUnit>(this)));
  for (const plat::Ref<plat::GameObject>* hidden :
       {&atkBtn, &graBtn, &buildBtn, &command, &scanBtn, &Info, &spaceTP, &ChongDong, &ChangeGrid, &name2}) {
    setActive(*hidden, false);
  }
  instance_ = this;
  // The handlers capture this, so their subscriptions are held in listeners_ and dropped in
  // OnDestroy, before the HUD is gone.
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_UISELECT_VALUE_CHANGE,
      Listener<std::int32_t, std::int32_t>(this, "RefreshText", [this](const std::int32_t& type, const std::int32_t& value) {
        RefreshText(type, value);
      })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_SetCurModeNONE, Listener<bool>(this, "SetCurModeNONE", [this](const bool& v) { SetCurModeNONE(v); })));
}

void UISelectUnit::OnEnable() {
  const Slg& model = Slg::instance();
  if (model.InSoloWar()) {
    if (plat::ui::Sprite* head = CoprsHead.get()) head->setSpriteName({});
  }
  // Exactly one of the two is switched on: spSolo in a drill war, spSlg otherwise.
  setActive(spSlg, !model.InDrillWar());
  setActive(spSolo, model.InDrillWar());
  // OnDisable stopped the countdown, so enabling has to start it again.
  restartAvoidCountdown();
}

void UISelectUnit::OnDisable() { StopRoutine("RefreshAvoidWarTime"); }

void UISelectUnit::OnDestroy() {
  listeners_.clear();
  // Cleared only while it still names this HUD, so the end of an older one does not wipe the entry
  // of a newer one.
  if (instance_ == this) instance_ = nullptr;
}

void UISelectUnit::SetFollowPos() {
  // Activation comes first: restartAvoidCountdown starts its routine only on an object that is
  // active in the hierarchy.
  gameObject().SetActive(true);
  const plat::GameObject* plane = selectplane.get();
  if (SelectMapUnit* marker = plane ? plane->GetComponent<SelectMapUnit>() : nullptr) {
    if (plat::Renderer* shown = marker->render.get()) shown->setEnabled(true);
  }
  if (SlgArmyMarch* marches = SlgArmyMarch::instance()) marches->SetTarpos(cur().key());
  GetStatus();
}

void UISelectUnit::GetStatus() {
  // The panel goes back to the slg mode before the buttons open; in that mode already, the call
  // changes nothing.
  if (Slg_View* panel = CurrentMapPanel(); panel && panel->model) panel->model->ChangeMode(SlgShowMode::slg);
  ShowOpenBtn(true);
}

void UISelectUnit::ShowOpenBtn(bool ifshow) {
  if (ifshow) {
    const GridPostion cell = cur();
    setActive(Info, Slg::instance().GridCanSee(cell.m_x, cell.m_y));
    OpenBtnClick();
  } else {
    setActive(Info, false);
  }
  ifOpenBtnVisible = ifshow;
  // Runs after OpenBtnClick, which replaces slgGrid; the other way round the avoid-war text would
  // be that of the cell selected before.
  RefreshSLGGridShow();
}

void UISelectUnit::OpenBtnClick() {
  setActive(funMenu, true);
  ShowBtn();
  const Slg& model = Slg::instance();
  const GridPostion cell = cur();
  // Off the board the record becomes null, so RefreshPos and RefreshSLGGridShow return at once
  // instead of working on the previous cell's record.
  slgGrid = model.OnBoard(cell.m_x, cell.m_y) ? model.GetGridData(cell.m_x, cell.m_y) : nullptr;
  if (slgGrid) {
    const std::string& owner = slgGrid->corps_id();
    if (model.InDrillWar()) {
      if (owner == model.selfCorpsID) {
        // Player names may hold characters that a label reads as markup, so they are escaped; the
        // localised texts go in as they are.
        setLabel(PlayerName, plat::ui::EscapeMarkup(model.selfName), kOwnColour);
      } else if (owner == model.enemyCorpsID) {
        setLabel(PlayerName, plat::ui::EscapeMarkup(model.enemyName), kEnemyColour);
      } else {
        setLabel(PlayerName, Localize("star_vagrancy"), kNeutralColour);
      }
    }
    if (const std::shared_ptr<const SlgGridConfig> row = cellRow(slgGrid->sid())) {
      setText(Lv, "LV-" + std::to_string(row->level));
    }
    // The neutral owner is handled apart, as its label comes from a localised text and not from
    // the corps list. For the others the uid finds the name, and GridIsSelf picks the colour.
    if (owner == kNeutralCorps) {
      setLabel(CorpsName, Localize("star_vagrancy"), kNeutralColour);
    } else {
      for (const OpponetCorp& corps : model.AllCorpsInWar) {
        if (corps.uid != owner) continue;
        setLabel(CorpsName, plat::ui::EscapeMarkup(corps.corpsName),
                 model.GridIsSelf(*slgGrid) ? kOwnColour : kEnemyColour);
        break;
      }
    }
    setText(Res, std::to_string(slgGrid->mineral()));
    RefreshPos();
  }
  setActive(Info, model.GridCanSee(cell.m_x, cell.m_y));
}

void UISelectUnit::ShowBtn() {
  // The list is rebuilt from empty: SetButton adds each button it shows, and Hide and PlayAni work
  // from that list alone.
  btnLst.clear();
  const GridPostion cell = cur();
  setActive(Info, Slg::instance().GridCanSee(cell.m_x, cell.m_y));
  SetButton(scanBtn.get(), canScan());
  SetButton(atkBtn.get(), CanAttack());
  SetButton(moveAtkBtn.get(), CheckNegiborGrid());
  // Kept hidden here; MoveAtk chooses MOVECOLON itself when only the colonize side can move.
  SetButton(moveColonBtn.get(), false);
  SetButton(buildBtn.get(), CanCreatFortess());
  SetButton(command.get(), CanCommad());
  SetButton(starGate.get(), CanCreatStarGate());
  SetButton(sendCorpShip.get(), CanSendShip());
  SetButton(backCorpShip.get(), CanSendShip());
  SetButton(ChongDong.get(), CanChongdong());
  SetButton(ChangeGrid.get(), CanChangeGrid());
  SetButton(spaceTP.get(), CanSpaceTP());
  SetButton(mark_fortress.get(), CanFortressMark());
  SetButton(share_pos.get(), CanSharePos());
  SetMoveBtnText();
  PlayAni();
  // Laid out once the rules have switched the buttons, so the grid arranges the set that is now
  // shown.
  if (plat::ui::Grid* layout = grid.get()) layout->Reposition();
  Messenger::Broadcast(EGameEvent::E_Selected_Plot, cell.m_x, cell.m_y);
}

bool UISelectUnit::Hide(bool state) {
  // With state false, a HUD whose buttons are already closed returns false and is left alone; with
  // state true the closing steps run in any case. The result tells whether they ran.
  if (!state && !ifOpenBtnVisible) return false;
  for (const plat::Ref<plat::GameObject>& button : btnLst) setActive(button, false);
  ShowOpenBtn(false);
  return true;
}

void UISelectUnit::RefreshPos() {
  if (!slgGrid) return;
  const Slg& model = Slg::instance();
  const std::int32_t key = cur().key();
  // Count, row and text belong together by index in these three arrays, in the order own, enemy,
  // fortress; a change of order has to be made in all three.
  const std::int64_t counts[] = {model.MyCount(key), model.EnemyCount(key), model.FortCount(key)};
  const plat::Ref<plat::GameObject>* rows[] = {&Count1, &Count2, &Count3};
  const plat::Ref<plat::ui::Label>* texts[] = {&MyCount, &EnemyCount, &FortCount};
  int running = kRowStart;
  bool anyCount = false;
  auto place = [](const plat::Ref<plat::GameObject>& row, int y) {
    if (plat::GameObject* o = row.get()) {
      plat::Vector3 p = o->transform().localPosition();
      p.y = static_cast<float>(y);
      o->transform().setLocalPosition(p);
      o->SetActive(true);
    }
  };
  for (int i = 0; i < 3; ++i) {
    if (counts[i] == 0) {
      setActive(*rows[i], false);
      continue;
    }
    // A shown own row has its fixed place, and each later row goes one step below the last one
    // placed, so a row hidden for a count of 0 leaves no gap. With no own row, the next one lands
    // at kRowStart - kRowStep.
    running = i == 0 ? kOwnRow : running - kRowStep;
    setText(*texts[i], std::to_string(counts[i]));
    place(*rows[i], running);
    anyCount = true;
  }
  // The avoid-war line is judged by the Describe text, so that text must be set before this runs,
  // as RefreshSLGGridShow does.
  const bool avoid = Describe && !Describe->text.empty();
  if (avoid) {
    running -= kAvoidStep;
    place(DesGo, running);
  } else {
    setActive(DesGo, false);
  }
  setActive(Line2, anyCount || avoid);
  // Line3 parts the counts from the avoid-war row, so it needs both; it sits 20 above that row.
  if (anyCount && avoid) {
    place(Line3, running + 20);
  } else {
    setActive(Line3, false);
  }
  // Rows run downwards, so the height grows as running falls. A running of -80 gives a height of
  // 20 + 80 = 100, and All then goes to y = 100 / 2 - 47 = 3.
  const int height = 20 - running;
  if (plat::ui::Widget* back = bg.get()) back->height = height;
  if (plat::GameObject* all = All.get()) all->transform().setLocalPosition({0.0f, static_cast<float>(height / 2 - 47), 0.0f});
}

void UISelectUnit::RefreshSLGGridShow() {
  if (!slgGrid) return;
  const std::int32_t time = slgGrid->avoid_war_time();
  // Below 1 the text becomes empty, which RefreshPos reads as no avoid-war row.
  setText(Describe, time >= 1 ? localized("voidWar", Player::getTime(time)) : std::string());
  const bool shown = activeSelf(DesGo);
  // The rows are laid out again only when the avoid-war row has to appear or vanish. While the
  // time falls from 5 to 4 only the text changes; at 0 with the row still shown, RefreshPos
  // removes it and shrinks the card.
  if ((time > 0 && !shown) || (time < 1 && shown)) RefreshPos();
}

void UISelectUnit::restartAvoidCountdown() {
  // An earlier routine is stopped first, since two of them would take 2 off each cell's time per
  // second.
  StopRoutine("RefreshAvoidWarTime");
  if (Describe && gameObject().activeInHierarchy()) StartRoutine("RefreshAvoidWarTime", RefreshAvoidWarTime());
}

void UISelectUnit::CountDownAvoidWarTime() {
  // The records of all known cells count down, not just the selected one, so a cell picked later
  // shows its current time. The loop relies on each non-null cell having its data.
  for (auto& [key, cell] : Slg::instance().SlgAllGrid) {
    if (!cell) continue;
    const std::int32_t time = cell->data->avoid_war_time();
    // Times go on below 0, where the card treats them as over; the test stops at INT32_MIN,
    // because one more subtraction would overflow.
    if (time > INT32_MIN) cell->data->set_avoid_war_time(time - 1);
  }
  RefreshSLGGridShow();
}

plat::Routine UISelectUnit::RefreshAvoidWarTime() {
  for (;;) {
    CountDownAvoidWarTime();
    co_await plat::WaitForSeconds{1.0f};
  }
}

void UISelectUnit::RefreshText(std::int32_t type, std::int32_t value) {
  plat::Ref<plat::GameObject>* plain = nullptr;
  plat::Ref<plat::GameObject>* counting = nullptr;
  plat::Ref<plat::ui::Label>* text = nullptr;
  // Type 1 stands for the scan button, 2 for the space TP and 3 for the grid change. Another type
  // returns here, before the three pointers, still null, are used.
  switch (type) {
    case 1: plain = &scanTextObj, counting = &scanTextObj2, text = &scanText; break;
    case 2: plain = &spaceTpTextObj, counting = &spaceTpTextObj2, text = &spaceTpText; break;
    case 3: plain = &changeGridTextObj, counting = &changeGridTextObj2, text = &changeGridText; break;
    default: return;
  }
  // From 1 up the counting object with its time replaces the plain one; at 0 or below the plain
  // one returns.
  const bool waiting = value >= 1;
  setActive(*plain, !waiting);
  setActive(*counting, waiting);
  if (waiting) setText(*text, Player::getTime(value));
}

// The event's value is ignored: true and false both reset the mode.
void UISelectUnit::SetCurModeNONE(bool) { curMode = OperationMode::NONE; }

void UISelectUnit::SetButton(plat::GameObject* btn, bool isActive) {
  if (!btn) return;
  btn->SetActive(isActive);
  if (!isActive) return;
  // An object already listed is not added twice, so it is hidden and animated once even when two
  // fields name it.
  for (const plat::Ref<plat::GameObject>& listed : btnLst) {
    if (listed.get() == btn) return;
  }
  btnLst.emplace_back(btn);
}

bool UISelectUnit::HasStargate() const {
  const Slg& model = Slg::instance();
  const std::int32_t key = cur().key();
  // The gate's own key() is compared, not the key it is stored under. A gate counts when it
  // belongs to the own side and its remaining time is exactly 0, so one still counting down leaves
  // the plain move texts.
  for (const auto& [gateKey, gate] : model.slgStargate) {
    if (gate && gate->key() == key && model.FleetIsSelf(gate->corpsId) && gate->remainTime() == 0.0f) {
      return true;
    }
  }
  return false;
}

void UISelectUnit::SetMoveBtnText() {
  // One test decides both texts and all four icons, so a button's text and icon cannot disagree.
  const bool gate = HasStargate();
  setText(moveAtkText, Localize(gate ? "Transport_Fleet" : "Move"));
  setText(moveColoText, Localize(gate ? "Transport_ColonialShip" : "Occupy"));
  setActive(moveAtkIcon2, gate);
  setActive(moveColoIcon2, gate);
  setActive(moveAtkIcon1, !gate);
  setActive(moveColoIcon1, !gate);
}

void UISelectUnit::PlayAni() {
  SoundKit::playSound("SE_Circle");
  for (const plat::Ref<plat::GameObject>& button : btnLst) {
    plat::GameObject* shown = button.get();
    if (!shown || !shown->activeSelf()) continue;
    for (std::size_t i = 0; i < shown->childCount(); ++i) {
      for (plat::ui::Tweener* tween : shown->GetChild(i)->GetComponents<plat::ui::Tweener>()) {
        // Reset before playing: a tween that already ran to its end would otherwise have nothing
        // left to show when the HUD opens again.
        tween->ResetToBeginning();
        tween->PlayForward();
      }
    }
  }
}

// ---- Commands ----

void UISelectUnit::openDispatch(OperationMode mode) {
  // Set before the broadcast, so a listener that reads curMode during it finds the new mode.
  curMode = mode;
  Messenger::Broadcast(EGameEvent::E_SlgFleetUi_Show, true);
}

void UISelectUnit::hideSelection() {
  const plat::GameObject* plane = selectplane.get();
  if (SelectMapUnit* marker = plane ? plane->GetComponent<SelectMapUnit>() : nullptr) marker->HideHud(true);
}

void UISelectUnit::MoveAtk() {
  SoundKit::playSound("SE_Button");
  const Slg& model = Slg::instance();
  // a and b say that some attack or colonize march is free anywhere; c that a free attack march
  // stands on another cell; d that the selected cell is the own side's.
  const bool a = CanSwith(model.slgAtkMarth);
  const bool b = CanSwith(model.slgColonMarth);
  const bool c = CanMove(model.slgAtkMarth);
  const bool d = CanMoveColon();
  const bool colonizeAttacks = BattleManager::isOpenColoAttack();
  if (colonizeAttacks && !a && !b) {
    Corvane::UI::UITopManager::popWarning(Localize("please_add_attack_formation_C") + Localize("And_SLG") +
                                 Localize("please_add_colonizeStation_C"),
                             {}, true);
    return;
  }
  if (!colonizeAttacks && !a && !d) {
    Corvane::UI::UITopManager::popWarning("please_add_attack_formation_C");
    return;
  }
  // With colonize attacks open, the colonize side needs a free march standing elsewhere; otherwise
  // owning the selected cell is enough.
  const bool m = colonizeAttacks ? CanMove(model.slgColonMarth) : d;
  if (!c && !m) {
    Corvane::UI::UITopManager::popWarning("can_not_move_in_place");
    return;
  }
  // Attack writes false to the same flag, so it has to be set anew before the dispatch panel
  // opens.
  if (SlgManager* manager = SlgManager::Find()) manager->moveorattack = true;
  BattleManager::isShowColonMove = m;
  // MOVECOLON is chosen only when no attack march can move. Say colonize attacks are closed and
  // the only attack march stands on the selected own cell: a is true, c false and d true, so m is
  // true and the colonize mode opens.
  openDispatch(m && !c ? OperationMode::MOVECOLON : OperationMode::MOVEATK);
}

void UISelectUnit::openWithFreeMarch(const Slg::MarchMap& dic, bool onCell, const char* noFree, const char* noneFit,
                                     OperationMode mode) {
  // Tested in two stages so that the warning fits: first that no march is free at all, then that
  // free ones exist but none is in the right place. onCell asks for a march on the selected cell,
  // otherwise for one standing elsewhere.
  if (!CanSwith(dic)) {
    Corvane::UI::UITopManager::popWarning(noFree);
  } else if (!(onCell ? canChongdong(dic) : CanMove(dic))) {
    Corvane::UI::UITopManager::popWarning(noneFit);
  } else {
    openDispatch(mode);
  }
}

void UISelectUnit::MoveColon() {
  SoundKit::playSound("SE_Button");
  openWithFreeMarch(Slg::instance().slgColonMarth, false, "please_add_colonizeStation_C", "can_not_move_in_place",
                    OperationMode::MOVECOLON);
}

void UISelectUnit::Attack() {
  SoundKit::playSound("SE_Button");
  const Slg& model = Slg::instance();
  // An attack starts from the selected cell itself, so a free march somewhere else is not enough.
  // Colonize marches count only while colonize attacks are open.
  const bool atk = CanSwith(model.slgAtkMarth) && CanAttackAtk();
  const bool col = BattleManager::isOpenColoAttack() && CanSwith(model.slgColonMarth) && CanAttackCol();
  if (!atk && !col) {
    Corvane::UI::UITopManager::popWarning("please_add_attack_formation_C");
    return;
  }
  if (SlgManager* manager = SlgManager::Find()) manager->moveorattack = false;
  // Attack marches take precedence; ColonAttack is used when colonize marches alone qualify.
  openDispatch(col && !atk ? OperationMode::ColonAttack : OperationMode::ATTACK);
}

void UISelectUnit::UseSpaceTP() {
  SoundKit::playSound("SE_Button");
  const Slg& model = Slg::instance();
  // While the cooldown is 1 or more the command ends after its click sound, with no warning and no
  // dispatch.
  if (model.SpaceTpCD() >= 1) return;
  openWithFreeMarch(model.slgAtkMarth, false, "please_add_attack_formation_C", "can_not_move_in_place",
                    OperationMode::TPATK);
}

void UISelectUnit::UseChongDong() {
  SoundKit::playSound("SE_Button");
  // Here the march must already stand on the cell, the opposite of UseSpaceTP, which wants one
  // from elsewhere.
  openWithFreeMarch(Slg::instance().slgAtkMarth, true, "please_add_attack_formation_C", "chongdong_move",
                    OperationMode::CHONGDONGATK);
}

void UISelectUnit::SendCorpShip() {
  SoundKit::playSound("SE_Button");
  // One ship type with a count above 0 is enough to open the dispatch; having no corps and having
  // a corps without ships end in the same warning.
  if (const std::shared_ptr<Corps> corps = CorpsManager::myCorp) {
    for (const auto& [type, ship] : corps->CorpShips) {
      if (ship && ship->Count() > 0) {
        openDispatch(OperationMode::SENDCORPSHIP);
        return;
      }
    }
  }
  Corvane::UI::UITopManager::popWarning("please_add_corps_ship_C");
}

void UISelectUnit::UseRader() {
  SoundKit::playSound("SE_Button");
  if (Slg::instance().UseRadarCD() >= 1) return;
  const GridPostion cell = cur();
  if (SlgManager* manager = SlgManager::Find()) manager->UseRader(cell.m_x, cell.m_y);
  hideSelection();
}

void UISelectUnit::CreatFortress() {
  SoundKit::playSound("SE_Button");
  hideSelection();
  const Slg& model = Slg::instance();
  std::string text;
  if (model.InDrillWar()) {
    // The cost only fills the dialog text; the request sent on confirmation carries just the cell.
    // A camp battle within a drill war shows 400000, another drill war 200000, and the remaining
    // modes the corps tech's figure.
    const std::int64_t cost = model.InCampBattle() ? kCampFortressCost : kDrillFortressCost;
    text = localized("create_fortress_D", ToolKit::GetNumberAbbreviation(cost));
  } else {
    text = localized("create_fortress_C", ToolKit::GetNumberAbbreviation(corpsFortressCost()));
  }
  // The cell is copied for the callback, so confirming acts on the one read as the dialog opened,
  // even if the selection has moved on since. The manager is looked up at that moment, as it may
  // have gone.
  const GridPostion cell = cur();
  Corvane::UI::UITopManager::popDialog(text, {}, [cell] {
    if (SlgManager* manager = SlgManager::Find()) manager->CreatFortress(cell.m_x, cell.m_y);
  }, true);
}

void UISelectUnit::CreatStargate() {
  SoundKit::playSound("SE_Button");
  const Slg& model = Slg::instance();
  bool owned = false;
  // A single gate of the own corps anywhere on the map switches to the other pair of dialog texts;
  // the request sent is the same in both cases.
  for (const auto& [key, gate] : model.slgStargate) owned = owned || (gate && gate->corpsId == model.selfCorpsID);
  const bool drill = model.InDrillWar();
  const char* key = drill ? (owned ? "create_stargate_destory_D" : "create_stargate_D")
                          : (owned ? "create_stargate_destory_C" : "create_stargate_C");
  const std::string text =
      localized(key, ToolKit::GetNumberAbbreviation(drill ? kDrillStargateCost : kCorpsStargateCost));
  const GridPostion cell = cur();
  Corvane::UI::UITopManager::popDialog(text, {}, [cell] {
    if (SlgManager* manager = SlgManager::Find()) manager->CreatStarGate(cell.m_x, cell.m_y);
  }, true);
  hideSelection();
}

void UISelectUnit::UseChangeGrid() {
  SoundKit::playSound("SE_Button");
  const Slg& model = Slg::instance();
  if (model.ChangeGridCD() > 0) return;
  const GridPostion cell = cur();
  const std::shared_ptr<Proto::SlgGrid> record =
      model.OnBoard(cell.m_x, cell.m_y) ? model.GetGridData(cell.m_x, cell.m_y) : nullptr;
  // Without a grid record there is no sid to look up, so the command ends before the dialog. A
  // missing table row does not end it: level and conversion then count as 0.
  if (!record) return;
  const std::shared_ptr<const SlgGridConfig> row = cellRow(record->sid());
  const std::int32_t level = row ? row->level : 0;
  const std::string conversion = plat::text::toText(row ? row->conversion : 0, "#,###");
  Corvane::UI::UITopManager::popDialog(localized("changeGrid_tip", level, conversion), {}, [cell] {
    if (SlgManager* manager = SlgManager::Find()) manager->SoloUseSkill(kChangeGridSkill, cell.m_x, cell.m_y, 0);
  }, true);
}

void UISelectUnit::Commad() {
  const Slg& model = Slg::instance();
  const GridPostion cell = cur();
  // Type 2 is a mark on an own cell, counted as defence; type 1 is a mark on any other cell,
  // counted as attack.
  const std::int32_t type = model.GridIsSelf(cell.m_x, cell.m_y) ? 2 : 1;
  SlgManager* manager = SlgManager::Find();
  // The same button takes an existing mark away. That branch returns before the limits, so a mark
  // can still be removed when the limit is reached.
  if (markAt(model, cell)) {
    if (manager) manager->MarkUnit(cell.m_x, cell.m_y, false, type);
    hideSelection();
    return;
  }
  int defence = 0;
  int attack = 0;
  // Marks are tallied by who owns their cell now and not by markType, so a mark passes from one
  // tally to the other when its cell changes hands.
  for (const auto& [key, mark] : model.slgMark) {
    // A mark whose cell has no record counts as an attack mark.
    if (mark && model.GridIsSelf(mark->x, mark->y)) {
      ++defence;
    } else {
      ++attack;
    }
  }
  // Only the tally of the new mark's own type counts: with the defence marks full, an attack mark
  // can still be set.
  if (type == 2 && defence >= kMaxMarks) {
    Corvane::UI::UITopManager::popWarning("Is_Three_defMark");
    return;
  }
  if (type == 1 && attack >= kMaxMarks) {
    Corvane::UI::UITopManager::popWarning("Is_Three_atkMark");
    return;
  }
  if (manager) manager->MarkUnit(cell.m_x, cell.m_y, true, type);
  hideSelection();
}

void UISelectUnit::MarkFortress() {
  const Slg& model = Slg::instance();
  const GridPostion cell = cur();
  SlgManager* manager = SlgManager::Find();
  // As in Commad, removal comes before the limit; fortress marks are sent with type 3 and have a
  // limit of their own.
  if (markAt(model, cell)) {
    if (manager) manager->MarkUnit(cell.m_x, cell.m_y, false, 3);
    hideSelection();
    return;
  }
  int fortressMarks = 0;
  // Each true adds 1. A null mark adds 0, because && stops before its markType is read.
  for (const auto& [key, mark] : model.slgMark) fortressMarks += mark && mark->markType == SlgMark::MarkType::Fortress;
  if (fortressMarks >= kMaxFortressMarks) {
    Corvane::UI::UITopManager::popWarning("Is_Two_FortressMark");
    return;
  }
  if (manager) manager->MarkUnit(cell.m_x, cell.m_y, true, 3);
  hideSelection();
}

void UISelectUnit::SharePos() {
  SoundKit::playSound("SE_Button");
  const GridPostion cell = cur();
  if (Slg::instance().OnBoard(cell.m_x, cell.m_y)) {
    Messenger::Broadcast(EGameEvent::E_SLG_SHARE_POS, cell.m_x, cell.m_y);
  } else {
    plat::log::warning("UISelectUnit: the selected cell is off the board; its position is not shared");
  }
  hideSelection();
}

bool UISelectUnit::ReceiveMessage(std::string_view method, const std::string& text) {
  // Handles messages sent by command name. The text is not used for these commands, and a name
  // outside the table goes on to the base class.
  for (const NamedHudCommand& command : kHudCommands) {
    if (command.name != method) continue;
    (this->*command.run)();
    return true;
  }
  return Behaviour::ReceiveMessage(method, text);
}

void UISelectUnit::sign(std::int32_t) {
  // The sign kinds send nothing: the buttons only close the HUD.
  Hide(true);
  SoundKit::playSound("SE_Button");
}

void UISelectUnit::SignAttack() { sign(1); }
void UISelectUnit::SignGuard() { sign(2); }
void UISelectUnit::SignMove() { sign(3); }
void UISelectUnit::SignCancle() { sign(0); }

// ---- Availability rules ----

bool UISelectUnit::CanSwith(const Slg::MarchMap& dic) const {
  // One free march anywhere is enough, whatever cell it stands on; an empty map gives false.
  for (const auto& [uid, march] : dic) {
    if (march && isFree(*march)) return true;
  }
  return false;
}

bool UISelectUnit::CanMove(const Slg::MarchMap& dic) const {
  // A march already on the selected cell does not count, as it would move nowhere. With marches at
  // keys 1005 and 1010 and 1005 selected, the second one makes the result true.
  const std::int32_t key = cur().key();
  for (const auto& [uid, march] : dic) {
    if (march && isFree(*march) && march->startKey() != key) return true;
  }
  return false;
}

bool UISelectUnit::canChongdong(const Slg::MarchMap& dic) const {
  // The counterpart of CanMove: a free march passes here exactly when it stands on the selected
  // cell.
  const std::int32_t key = cur().key();
  for (const auto& [uid, march] : dic) {
    if (march && isFree(*march) && march->startKey() == key) return true;
  }
  return false;
}

bool UISelectUnit::CanAttackAtk() const {
  const std::int32_t key = cur().key();
  for (const auto& [uid, march] : Slg::instance().slgAtkMarth) {
    // Stricter than isFree: an attack march in state 2 may move but not attack. CanAttackCol goes
    // through canChongdong and accepts state 2 as well.
    if (march && march->state == 0 && march->startKey() == key) return true;
  }
  return false;
}

bool UISelectUnit::CanAttackCol() const { return canChongdong(Slg::instance().slgColonMarth); }

bool UISelectUnit::CanMoveColon() const {
  const GridPostion cell = cur();
  // Looks at the cell alone and not at the ships; MoveAtk uses it while colonize attacks are
  // closed.
  return Slg::instance().GridIsSelf(cell.m_x, cell.m_y);
}

bool UISelectUnit::CheckPower() const {
  const Slg& model = Slg::instance();
  // In a camp battle the commander flag decides by itself. Elsewhere the corps position must lie
  // from 1 to 3, so 3 passes while 0 and 4 fail.
  if (model.InCampBattle()) return model.isCommander;
  const std::int16_t position = CorpsManager::GetMyPosition();
  return position >= 1 && position <= 3;
}

bool UISelectUnit::canScan() const { return Slg::instance().InDrillWar() || CheckPower(); }

bool UISelectUnit::CanAttack() const {
  const Slg& model = Slg::instance();
  const GridPostion cell = cur();
  if (!model.OnBoard(cell.m_x, cell.m_y)) return false;
  std::int64_t my = 0;
  std::int64_t other = 0;
  // my and other are only filled because GetCount asks for them; the returned count is what
  // matters. An own cell with nobody else on it cannot be attacked, while a cell of another side
  // can even when it stands empty.
  const std::int64_t others = model.GetCount(cell.key(), my, other);
  if (others < 1 && model.GridIsSelf(cell.m_x, cell.m_y)) return false;
  return CanAttackAtk() || CanAttackCol();
}

bool UISelectUnit::CheckNegiborGrid() const {
  const Slg& model = Slg::instance();
  const GridPostion cell = cur();
  // Coordinates off the board are skipped before a key is formed: at y = 0 the key
  // below would otherwise name row 99 of the column before.
  for (std::int64_t i = std::int64_t{cell.m_x} - 1; i <= std::int64_t{cell.m_x} + 1; ++i) {
    // The square includes the selected cell, so an own cell passes as well as one that borders own
    // ground, diagonals included.
    for (std::int64_t j = std::int64_t{cell.m_y} - 1; j <= std::int64_t{cell.m_y} + 1; ++j) {
      if (model.OnBoard(i, j) && model.GridIsSelf(GridPostion::KeyOf(i, j))) return true;
    }
  }
  return false;
}

bool UISelectUnit::CanCreatFortess() const {
  const Slg& model = Slg::instance();
  const GridPostion cell = cur();
  // r is the half-width of the ground a fortress needs: 1 asks for 3 by 3 own cells, and the 2 set
  // in a corps war asks for 5 by 5.
  std::int32_t r = 1;
  if (model.InCorpsWar()) {
    if (!CheckPower()) return false;
    if (!model.OnBoard(cell.m_x, cell.m_y) || !model.SlgAllGrid.contains(cell.key())) return false;
    r = 2;
  }
  if (Slg::GridKeyInRange(model.basePosition.m_x, model.basePosition.m_y, cell.m_x, cell.m_y, r)) return false;
  for (std::int64_t i = std::int64_t{cell.m_x} - r; i <= std::int64_t{cell.m_x} + r; ++i) {
    for (std::int64_t j = std::int64_t{cell.m_y} - r; j <= std::int64_t{cell.m_y} + r; ++j) {
      // A cell off the board counts as not owned, so a fortress needs room to the edge: with r = 1
      // and x = 0 the loop starts at -1 and refuses.
      if (!model.OnBoard(i, j) || !model.GridIsSelf(GridPostion::KeyOf(i, j))) return false;
    }
  }
  // Twice r keeps two grounds of the same size from sharing a cell. With r = 1 and centres 2
  // apart, 9 to 11 and 11 to 13 share column 11 and are refused; 3 apart, 9 to 11 and 12 to 14
  // only touch.
  return !fortressNear(model, cell.m_x, cell.m_y, 2 * r);
}

bool UISelectUnit::offerMark(SlgMark::MarkType refused, plat::ui::Label* label, std::string_view markKey) const {
  const Slg& model = Slg::instance();
  // Marks are not offered in a solo war, and in a corps war only to those who pass CheckPower.
  if (model.InSoloWar() || (model.InCorpsWar() && !CheckPower())) return false;
  const SlgMark* mark = markAt(model, cur());
  // Each of the two mark buttons passes the other's kind as refused, so a cell with a fortress
  // mark offers its removal on the fortress button alone. The label has to follow the same mark,
  // hence the text is set here.
  if (mark && mark->markType == refused) return false;
  if (label) label->text = Localize(mark ? "CancelMark" : markKey);
  return true;
}

bool UISelectUnit::CanCommad() { return offerMark(SlgMark::MarkType::Fortress, MarkOrCancel.get(), "Mark"); }

bool UISelectUnit::CanFortressMark() {
  return offerMark(SlgMark::MarkType::Normal, FortressMarkOrCancel.get(), "mark_fortress");
}

bool UISelectUnit::CanCreatStarGate() const {
  const Slg& model = Slg::instance();
  if (model.InCampBattle()) return false;
  const GridPostion cell = cur();
  if (!model.GridIsSelf(cell.m_x, cell.m_y)) return false;
  const std::int32_t key = cell.key();
  for (const auto& [gateKey, gate] : model.slgStargate) {
    // Both the key a gate is stored under and its own key are compared; a null entry still blocks
    // the cell through the first.
    if (gateKey == key || (gate && gate->key() == key)) return false;
  }
  // The distance kept from fortresses is 1 cell in a drill war and 2 otherwise, counted as a
  // square around the cell.
  if (fortressNear(model, cell.m_x, cell.m_y, model.InDrillWar() ? 1 : 2)) return false;
  const std::shared_ptr<Proto::SlgGrid> record = model.GetGridData(key);
  if (record && record->type() == kWormholeType) return false;
  if (model.basePosition.Equal(cell)) return false;
  // The rank matters in a corps war only; the other modes that get this far offer the button to
  // everyone.
  return !model.InCorpsWar() || CheckPower();
}

bool UISelectUnit::CanChongdong() const {
  const Slg& model = Slg::instance();
  if (!model.InDrillWar()) return false;
  const GridPostion cell = cur();
  if (!model.OnBoard(cell.m_x, cell.m_y)) return false;
  const std::shared_ptr<Proto::SlgGrid> record = model.GetGridData(cell.key());
  // The cell must also be the own side's: a wormhole held by another side offers no button.
  return record && record->type() == kWormholeType && model.GridIsSelf(*record);
}

bool UISelectUnit::CanChangeGrid() const {
  const Slg& model = Slg::instance();
  if (!model.InSoloWar()) return false;
  const GridPostion cell = cur();
  // An unseen cell is refused before its owner is read, so the button does not give away that a
  // hidden cell is neutral.
  if (!model.OnBoard(cell.m_x, cell.m_y) || !model.GridCanSee(cell.m_x, cell.m_y)) return false;
  const std::shared_ptr<Proto::SlgGrid> record = model.GetGridData(cell.key());
  return record && record->corps_id() == kNeutralCorps;
}

bool UISelectUnit::CanSpaceTP() const {
  const Slg& model = Slg::instance();
  const GridPostion cell = cur();
  // The cooldown is not part of this rule; UseSpaceTP tests it, so the button stays visible while
  // its time counts down.
  return model.InDrillWar() && model.GridIsSelf(cell.m_x, cell.m_y);
}

bool UISelectUnit::CanSharePos() const { return !Slg::instance().InSoloWar(); }
