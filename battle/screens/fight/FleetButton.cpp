/*
 * Turns one formation into the values of its button: ships left, picked or not, blueprint skill
 * and buff icons. The constructor reads the formation and the player's ship row and ends in
 * setState, which looks up the skill through the blueprint, weapon and effect tables. HPPercent
 * gates the later steps: it stays 0 when the constructor stops early, and setState then offers no
 * skill. ReleaseBlueMap turns a click into a battle action, while RefreshBuff collects sort ids
 * from the ships and finds their icons through a BuffSortIndex.
 */
#include "battle/screens/fight/FleetButton.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "battle/buffs/BattleBuff.h"
#include "battle/buffs/BattleBuffMgr.h"
#include "battle/screens/BattleScreenHooks.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/record/RecordActions.h"
#include "battle/units/ShipBehaviour.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "platform/ui/tween/Tweens.h"
#include "player/fleets/Formation.h"

namespace {

// The effect row behind a blueprint's skill weapon (GetBattleEffect), or none.
std::shared_ptr<const BattleEffect> fleetSkillEffect(const Blueprint& blueprint) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // The lookup goes from blueprint to weapon to effect, and a gap at any step gives none. A
  // weaponSid of 0 means there is no weapon to look up.
  if (!tables || blueprint.weaponSid == 0) return nullptr;
  const std::shared_ptr<const Weapon> weapon = tables->weaponSample.get(blueprint.weaponSid);
  if (!weapon) return nullptr;
  // The weapon row holds the effect id as text; text that does not parse as a 16-bit number gives
  // none.
  const std::optional<std::int16_t> id = plat::text::TryParse<std::int16_t>(weapon->buffsids);
  return id ? tables->battleEffectSample.get(*id) : nullptr;
}

bool fleetShipIsSphere(std::int8_t shipType) {
  const std::shared_ptr<Ship> ship = callHook(battleScreenHooks().ownShip, std::shared_ptr<Ship>(), shipType);
  // A ship type that is not found counts as no sphere, so its skill is not held back.
  if (!ship) return false;
  const auto& effects = ship->SelfAttribs();
  return std::any_of(effects.begin(), effects.end(),
                     [](const auto& e) { return e && e->type == FleetButton::kSphereShipEffect; });
}

// Adds the sort id of a shown buff row once.
void collectFleetBuff(const BattleEffect* row, std::vector<std::int8_t>& ids) {
  if (!row || row->buffShowIcon.empty()) return;
  // Two effects with sort id 4 leave a single 4 in the list and so share one icon.
  if (std::find(ids.begin(), ids.end(), row->sortId) == ids.end()) ids.push_back(row->sortId);
}

void collectFleetBuffSet(const BattleBuffMgr::BuffSet& set, std::vector<std::int8_t>& ids) {
  for (const auto& entry : set) {
    // Only the first buff of each entry is read, so several buffs stacked in one entry count once.
    if (!entry.list || entry.list->empty() || !entry.list->front()) continue;
    collectFleetBuff(entry.list->front()->buffData.get(), ids);
  }
}

}  // namespace

// ---- BuffSortIndex ---------------------------------------------------------------------

BuffSortIndex BuffSortIndex::Build() {
  BuffSortIndex index;
  // The index keeps a share in the tables because rows_ points straight into them; without it the
  // pointers could dangle once the tables are replaced.
  index.tables_ = SampleFactoryComponent::Tables();
  if (!index.tables_) return index;
  for (const BattleEffect& row : index.tables_->battleEffectSample) {
    // Adding 128 moves ids from -128 to 127 onto slots 0 to 255, so id 5 lands in slot 133. The
    // shift must stay the same as in find.
    const BattleEffect*& slot = index.rows_[std::size_t(row.sortId + 128)];
    if (!slot) slot = &row;
  }
  return index;
}

// ---- BuffItem --------------------------------------------------------------------------

BuffItem::BuffItem(const std::string& icon) {
  registerProperty("Icon", IconProperty);
  Refresh(icon);
}

void BuffItem::Refresh(const std::string& icon) { IconProperty.set(icon); }

// ---- FleetButton -----------------------------------------------------------------------

FleetButton::FleetButton(std::shared_ptr<Formation> formation) : m_fleet(std::move(formation)) {
  registerProperty("Name", NameProperty);
  registerProperty("ShipIcon", ShipIconProperty);
  registerProperty("FleetCount", FleetCountProperty);
  registerProperty("MaxFleetCount", MaxFleetCountProperty);
  registerProperty("FleetCurCount", FleetCurCountProperty);
  registerProperty("HPPercent", HPPercentProperty);
  registerProperty("IsMasterMode", IsMasterModeProperty);
  registerProperty("Toggle", ToggleProperty);
  registerProperty("Color", ColorProperty);
  registerProperty("ShipDied", ShipDiedProperty);
  registerProperty("Death", DeathProperty);
  registerProperty("NoneShip", NoneShipProperty);
  registerProperty("ShowBlueMap", ShowBlueMapProperty);
  registerProperty("HasBlueMap", HasBlueMapProperty);
  registerProperty("CanUseBlueMap", CanUseBlueMapProperty);
  registerProperty("UseBlueMap", UseBlueMapProperty);
  registerProperty("ShowEffect", ShowEffectProperty);
  registerProperty("BlueMapIcon", BlueMapIconProperty);
  registerProperty("BlueMapName", BlueMapNameProperty);
  registerCollection("BuffList", BuffList);
  registerCommand("ReleaseBlueMap", [this] { ReleaseBlueMap(); });

  // An early return comes after the registrations, so the layout's names still resolve, to default
  // values.
  if (!m_fleet) return;
  const std::shared_ptr<Ship> row = callHook(battleScreenHooks().realShip, std::shared_ptr<Ship>(), m_fleet->useShipType);
  if (!row) return;
  ShipIconProperty.set(row->buildIconPath());
  ShipDiedProperty.set(kWhite);
  NameProperty.set(plat::ui::Localization::Get(row->name));
  const std::int32_t count = m_fleet->getUnitCount();
  FleetCount(count);
  MaxFleetCountProperty.set(count);
  FleetCurCountProperty.set(static_cast<float>(count));
  // This has to precede SetReadyBattle and setState: both test HPPercent, and at 0 the idle colour
  // and the skill would not be set.
  HPPercentProperty.set(1.0f);
  UseBlueMapProperty.set(kWhite);
  ShowEffectProperty.set(true);
  SetReadyBattle(false);
  // A formation that starts with no units is disabled from the outset, which can offer its
  // blueprint skill at once.
  setState(FleetCountProperty.get() == 0);
}

void FleetButton::IsMasterMode(bool value) {
  IsMasterModeProperty.set(value);
  if (m_fleet) BattleManager::SetFormationMasterMode(m_fleet->index, value);
}

void FleetButton::FleetCount(std::int32_t value) {
  FleetCountProperty.set(value);
  NoneShipProperty.set(value == 0);
  ShowBlueMapProperty.set(value == 0);
}

void FleetButton::SetReadyBattle(bool ready) {
  ToggleProperty.set(ready);
  // Picking always recolours the button, but unpicking does so only while HPPercent is above 0; at
  // 0 the button keeps the colour it had.
  if (ready || HPPercentProperty.get() > 0.0f) ColorProperty.set(ready ? kSelectedColor : kIdleColor);
}

void FleetButton::setState(bool disabled) {
  if (HPPercentProperty.get() > 0.0f) {
    const std::shared_ptr<Blueprint> blueprint = m_fleet ? m_fleet->useBluemap : nullptr;
    // The skill is looked up only when the button is being disabled and has a blueprint.
    // setState(false) restores the idle colour but does not withdraw a skill offered earlier.
    const std::shared_ptr<const BattleEffect> skill = disabled && blueprint ? fleetSkillEffect(*blueprint) : nullptr;
    if (skill && skill->triggerType == kReleasedSkillTrigger) {
      CanUseBlueMapProperty.set(true);
      // A sphere ship's skill waits until its small ships have burst out.
      if (fleetShipIsSphere(m_fleet->useShipType)) {
        // Overrides the value set just above. The skill still appears with icon and name, but
        // dimmed, and ReleaseBlueMap refuses it until CanUseBlueMap becomes true.
        CanUseBlueMapProperty.set(false);
        UseBlueMapProperty.set(kDimmed);
      }
      HasBlueMapProperty.set(true);
      BlueMapIconProperty.set(skill->icon);
      BlueMapNameProperty.set(plat::ui::Localization::Get(skill->name));
    }
    ColorProperty.set(kIdleColor);
  }
  if (disabled) ToggleProperty.set(false);
}

void FleetButton::ReleaseBlueMap() {
  if (!CanUseBlueMapProperty.get() || !m_fleet) return;
  // In a replay no action is created, but the dimming below still runs, so the button looks the
  // same as in a live battle.
  if (!BattleSceneBehaviour::inReplayMode) {
    auto action = std::make_shared<ReleaseBlueMapAction>(m_fleet->bindBldType);
    // The same action object goes to the record, if there is one, and to the scene's current
    // actions.
    if (BattleSceneBehaviour::record) BattleSceneBehaviour::record->addReAction(action);
    BattleSceneBehaviour::AddCurAcion(action);
  }
  dimming_.start(kReleaseDimDelay, [this] {
    UseBlueMapProperty.set(kDimmed);
    ShowEffectProperty.set(false);
  });
}

void FleetButton::PlayTween() {
  plat::GameObject* widget = itemObject.get();
  plat::GameObject* animation = widget ? widget->FindChild("Animation") : nullptr;
  // A missing widget, child or tween simply means no flash.
  plat::ui::TweenAlpha* tween = animation ? animation->GetComponent<plat::ui::TweenAlpha>() : nullptr;
  if (!tween) return;
  // Rewinding first lets a flash that is still running start over from its beginning.
  tween->ResetToBeginning();
  tween->PlayForward();
}

// Building the index walks the whole effect table, so a caller with several buttons to refresh
// should build it once and use the overload.
void FleetButton::RefreshBuff() { RefreshBuff(BuffSortIndex::Build()); }

void FleetButton::RefreshBuff(const BuffSortIndex& index) {
  std::vector<std::int8_t> ids;
  if (m_fleet) {
    for (const plat::Ref<ShipBehaviour>& ref : m_fleet->m_ships) {
      // A ship that fails to read ends its own part only.
      try {
        ShipBehaviour* ship = ref.get();
        if (!ship) continue;
        if (ship->mBuffMgr) {
          // Both sets feed the same id list, so a buff found in each of them, or on several ships,
          // still gives one icon.
          collectFleetBuffSet(ship->mBuffMgr->mBuffs, ids);
          collectFleetBuffSet(ship->mBuffMgr->guardBuffs, ids);
        }
        for (const auto& buff : ship->mSelfAttrib) {
          // The ship's own attributes count only while active; entries of the buff manager are
          // taken without that test.
          if (buff && buff->IsActive()) collectFleetBuff(buff->buffData.get(), ids);
        }
      } catch (const std::exception& e) {
        // Ids gathered from this ship before the failure stay in the list, and the loop goes on
        // with the next ship.
        plat::log::warning(std::string("fleet buff list: a ship could not be read: ") + e.what());
      }
    }
  }
  std::vector<const BattleEffect*> rows;
  rows.reserve(ids.size());
  for (std::int8_t id : ids) {
    // The icon comes from the index's row for the id, which need not be the effect it was
    // collected from. Ids without a row are dropped, and with an empty index that is all of them.
    if (const BattleEffect* row = index.find(id)) rows.push_back(row);
  }
  // The ids arrive in the order the ships were read; sorting keeps the icons in place whichever
  // ship carries the buff.
  std::stable_sort(rows.begin(), rows.end(), [](const BattleEffect* a, const BattleEffect* b) { return a->sortId < b->sortId; });
  // Existing items are refreshed in place, missing ones added and surplus ones removed from the
  // end. With 3 items and 2 rows, the first two get new icons and the third goes.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i < BuffList.size()) {
      BuffList.at(i)->Refresh(rows[i]->buffShowIcon);
    } else {
      BuffList.add(std::make_shared<BuffItem>(rows[i]->buffShowIcon));
    }
  }
  while (BuffList.size() > rows.size()) BuffList.removeAt(BuffList.size() - 1);
}
