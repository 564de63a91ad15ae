/*
 * Lets the player pick an ammunition type for one slot of the ready panel. ShowMySelf turns the
 * slot argument into editSlot, subscribes the model and rebuilds the list; a selection is
 * remembered in lastSelected, and Choose acts on that row rather than on the list. Outside the
 * drill war the choice changes PosIndex and the equipped state in the AmmoManager tables shared
 * with the ready panel, broadcasts the end of the selection and sends it. The panel then hides
 * after a short delay.
 */
#include "battle/screens/ready/AmmoSelectPanel.h"

#include "battle/ammo/AmmoManager.h"
#include "battle/screens/BattleScreenHooks.h"
#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "core/timer/TimeEventManager.h"
#include "core/tools/NumberTexts.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/map/Slg.h"
#include "ui/shell/UITopManager.h"

namespace {

bool choiceInDrillWar() { return Slg::instance().InDrillWar(); }
// Priced by metal: a map battle of the solo war or the camp battle.
bool choiceSoloPriced() {
  // Both conditions are needed: in a solo war or camp battle that is not fought on the map, items
  // show their stock and not a price.
  const Slg& map = Slg::instance();
  return (map.InSoloWar() || map.InCampBattle()) && BattleManager::InSlg();
}
std::string choiceEnergyText() { return NumberTexts::GetNumberAbbreviation(Slg::instance().EnergyCount()); }

}  // namespace

std::string AmmoIcon(const Ammo& row) { return row.buildIconPath.empty() ? kDefaultAmmoIcon : row.buildIconPath; }

// ---- AmmoSelectButton ------------------------------------------------------------------

AmmoSelectButton::AmmoSelectButton() : AmmoBattleButton(nullptr, plat::Vector3()) {
  registerProperty("Avaliable", AvaliableProperty);
  registerProperty("Index", IndexProperty);
}

// Avaliable means that the slot is empty: true for a null row, false once a row fills it.
void AmmoSelectButton::Refresh(const std::shared_ptr<Ammo>& row) {
  AmmoBattleButton::Refresh(row);
  AvaliableProperty.set(!row);
}

// Sets Avaliable whatever the slot held, so a caller that unlocks and fills a slot must call
// Refresh after Unlock.
void AmmoSelectButton::Unlock() {
  AmmoBattleButton::Unlock();
  AvaliableProperty.set(true);
}

// ---- BattleAmmoItem --------------------------------------------------------------------

BattleAmmoItem::BattleAmmoItem() {
  registerProperty("Name", NameProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("Carry", CarryProperty);
  registerProperty("Stored", StoredProperty);
  registerProperty("BeSolo", BeSoloProperty);
  registerProperty("IsLock", IsLockProperty);
  registerProperty("Toggle", ToggleProperty);
  registerProperty("Index", IndexProperty);
  registerCommand("Info", [this] { Info(); });
}

// The row is stored before the null test, so a null argument empties the row but leaves the
// earlier texts in place. Outside solo pricing a stock of 2 against a carry count of 5 is written
// as "[ef3e3e]2", and a stock of 5 as plain "5".
void BattleAmmoItem::Refresh(std::shared_ptr<Ammo> ammo) {
  row = std::move(ammo);
  if (!row) return;
  const bool solo = choiceSoloPriced();
  NameProperty.set(plat::ui::Localization::Get(row->name));
  IconProperty.set(AmmoIcon(*row));
  CarryProperty.set(row->CarryCount());
  BeSoloProperty.set(solo);
  IsLockProperty.set(AmmoManager::isLocked(*row));
  if (solo) {
    StoredProperty.set(std::to_string(row->useMetal));
  } else {
    // Red while the stock is below what a battle carries.
    StoredProperty.set((row->Count < row->CarryCount() ? "[ef3e3e]" : "") + std::to_string(row->Count));
  }
}

void BattleAmmoItem::Info() { Messenger::Broadcast(EGameEvent::E_ShowBattleAmmoInfo, row); }

// ---- AmmoSelectPanel_Model -------------------------------------------------------------

AmmoSelectPanel_Model::AmmoSelectPanel_Model(plat::Ref<AmmoSelectPanel> view) : m_view(std::move(view)) {
  registerCollection("BattleAmmoList", BattleAmmoList);
  registerProperty("IsShowAmmoInfo", IsShowAmmoInfoProperty);
  registerProperty("Name", NameProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("Info", InfoProperty);
  registerProperty("BeSolo", BeSoloProperty);
  registerProperty("Energy", EnergyProperty);
  registerCommand("Choose", [this] { Choose(); });
  registerCommand("Close", [this] { Close(); });
  registerCommand("CloseInfo", [this] { IsShowAmmoInfoProperty.set(false); });
  // Selecting an entry runs OnSelectItem, also when RefreshList makes the selection itself.
  selection_ = BattleAmmoList.onSelectionChanged([this] { OnSelectItem(); });
}

void AmmoSelectPanel_Model::AddListener() {
  using AmmoPtr = std::shared_ptr<Ammo>;
  // Dropping the old subscriptions first keeps a second opening from handling each event twice.
  listeners_.clear();
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_ShowBattleAmmoInfo, Listener<AmmoPtr>(this, "info", [this](const AmmoPtr& row) { ShowInfo(row); })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_SOLO_ENERGY_CHANGE, Listener<std::int32_t>(this, "energy", [this](const std::int32_t& energy) {
        // The energy text is kept up only while the panel shows it; RefreshList writes the first
        // value.
        if (BeSoloProperty.get()) EnergyProperty.set(NumberTexts::GetNumberAbbreviation(energy));
      })));
}

void AmmoSelectPanel_Model::RemoveListener() { listeners_.clear(); }

void AmmoSelectPanel_Model::RefreshList() {
  // This flag asks for InDrillWar(), while the flag of the items comes from choiceSoloPriced();
  // the two are separate tests.
  BeSoloProperty.set(choiceInDrillWar() && BattleManager::InSlg());
  if (BeSoloProperty.get()) EnergyProperty.set(choiceEnergyText());
  IsShowAmmoInfoProperty.set(false);
  // Counts the entries in use. Existing items are refilled in place and new ones are made only
  // past the end: with 5 old items and 3 unlocked types, three are refreshed and the last two are
  // removed.
  std::size_t used = 0;
  for (const auto& [type, row] : AmmoManager::RealAmmos()) {
    if (!row || AmmoManager::isLocked(*row)) continue;
    std::shared_ptr<BattleAmmoItem> item;
    if (used < BattleAmmoList.size()) {
      item = BattleAmmoList.at(used);
    } else {
      item = std::make_shared<BattleAmmoItem>();
      BattleAmmoList.add(item);
    }
    item->Refresh(row);
    // The item whose type already sits in the edited slot starts toggled on.
    item->ToggleProperty.set(row->PosIndex == editSlot);
    ++used;
  }
  while (BattleAmmoList.size() > used) BattleAmmoList.removeAt(BattleAmmoList.size() - 1);
  // A lone type is selected at once, which puts it into lastSelected for Choose.
  if (BattleAmmoList.size() == 1) BattleAmmoList.SelectItem(0);
}

void AmmoSelectPanel_Model::OnSelectItem() {
  Messenger::Broadcast(EGameEvent::E_WhenChangeAmmo);
  const auto selected = BattleAmmoList.selectedItem();
  if (!selected) return;
  // Remembered before the lock test, and not cleared when the selection goes away, because the
  // early return above leaves it alone.
  lastSelected = selected->row;
  if (selected->row && AmmoManager::isLocked(*selected->row)) return;
  ClearToggles();
  selected->ToggleProperty.set(true);
}

void AmmoSelectPanel_Model::ShowInfo(const std::shared_ptr<Ammo>& row) {
  if (!row) return;
  IsShowAmmoInfoProperty.set(true);
  NameProperty.set(plat::ui::Localization::Get(row->name));
  LevelProperty.set(std::to_string(row->level));
  IconProperty.set(AmmoIcon(*row));
  InfoProperty.set(plat::ui::Localization::Get(row->info));
}

void AmmoSelectPanel_Model::ClearToggles() {
  for (const auto& item : BattleAmmoList.items()) item->ToggleProperty.set(false);
}

void AmmoSelectPanel_Model::Close() { closeLater(); }

void AmmoSelectPanel_Model::closeLater() {
  // The delayed action holds a copy of the view handle and not the model, and looks the panel up
  // again when it runs, since the panel may be gone by then.
  plat::Ref<AmmoSelectPanel> view = m_view;
  TimeEventManager::Instance().DelyAction(AmmoSelectPanel::kCloseDelay, [view] {
    if (AmmoSelectPanel* panel = view.get()) panel->HideMySelf();
  });
}

void AmmoSelectPanel_Model::Choose() {
  const std::shared_ptr<Ammo> chosen = lastSelected;
  if (!chosen) return closeLater();
  const bool war = choiceInDrillWar();
  // An empty stock only warns and leaves the panel open for another pick. The drill war skips this
  // test.
  if (chosen->Count == 0 && !war) {
    Corvane::UI::UITopManager::popWarning("Ammos_Not_Enough");
    return;
  }
  // No slot is being edited: there is nothing to put the type into.
  if (editSlot < 1) {
    plat::log::warning("ammunition choice: no slot being edited, nothing chosen");
    return closeLater();
  }
  const auto slot = static_cast<std::int8_t>(editSlot);
  if (war) {
    // In the drill war the type and slot go to SetSoloAmmo alone; PosIndex and the equipped state
    // of the normal loadout stay untouched here.
    AmmoManager::SetSoloAmmo(chosen->type, slot);
    return closeLater();
  }
  // Finds the type that now occupies the edited slot. If it is the chosen type itself, nothing is
  // moved, but the broadcast and the send below still happen.
  std::shared_ptr<Ammo> holder;
  for (const auto& [type, row] : AmmoManager::ammos) {
    if (row && row->PosIndex == editSlot) holder = row;
  }
  if (!holder) {
    place(chosen);
  } else if (holder->type != chosen->type) {
    // The old type must leave the slot before the new one enters, or two rows would share a
    // PosIndex. With type A in slot 2 and B chosen, A gets PosIndex 0 and its equipped state is
    // flipped, then B gets PosIndex 2.
    holder->PosIndex = 0;
    AmmoManager::ReverseAmmoState(holder->type);
    place(chosen);
  }
  Messenger::Broadcast(EGameEvent::E_WhenSelectAmmoFinish);
  // Sent after place(), because the slot number is read from the row that place() has just
  // updated.
  AmmoManager::SendSelectAmmo(chosen->type, static_cast<std::int8_t>(chosen->PosIndex));
  closeLater();
}

void AmmoSelectPanel_Model::place(const std::shared_ptr<Ammo>& row) {
  // A type already in the loadout (from another slot) stays in it.
  if (!row->isEquiped) AmmoManager::ReverseAmmoState(row->type);
  if (const auto selected = BattleAmmoList.selectedItem()) selected->Refresh(AmmoManager::GetAmmoByType(row->type));
  // Overwriting PosIndex also frees the former slot: a type moved from slot 1 to slot 3 is no
  // longer found in slot 1.
  row->PosIndex = editSlot;
}

// ---- AmmoSelectPanel -------------------------------------------------------------------

void AmmoSelectPanel::Awake() {
  m_model = std::make_shared<AmmoSelectPanel_Model>(plat::Ref<AmmoSelectPanel>(*this));
  initContext(m_model);
}

void AmmoSelectPanel::OnDestroy() {
  if (m_model) m_model->RemoveListener();
}

void AmmoSelectPanel::ShowMySelf(const Corvane::UI::UIArgs& args) {
  if (!m_model) return;
  // Reset before CanShow(), so that a refused opening leaves no slot for Choose to write to.
  m_model->editSlot = -1;
  if (!CanShow()) return;
  m_model->AddListener();
  // The argument counts from 0 and PosIndex from 1, so the first slot, 0, becomes 1. It must be
  // set before RefreshList, which compares it with each row.
  if (const auto* slot = Corvane::UI::ArgAt<std::int32_t>(args, 0)) m_model->editSlot = *slot + 1;
  m_model->RefreshList();
  if (auto* tween = gameObject().GetComponent<plat::ui::PlayTween>()) tween->Play(true);
}

void AmmoSelectPanel::HideMySelf() {
  if (!m_model || !CanHide()) return;
  m_model->RemoveListener();
  m_model->ClearToggles();
}

void AmmoSelectPanel::Register() {
  if (!plat::ui::TemplateRegistry::Has("AmmoSelectPanel")) {
    plat::ui::TemplateRegistry::Register<AmmoSelectPanel>("AmmoSelectPanel");
  }
}
