/*
 * Shows the weapon techs as a list of cells, each with its level, upgrade costs and the reason
 * when it cannot be upgraded. The panel fills the list from AmmoManager::Techs on each show and
 * listens for changes only until it hides. A press on a cell's button goes to AmmoTechRules; the
 * new level comes back as an event, which redraws the cell. Changes of metal or crystal redraw
 * only the costs.
 */
#include "base/weaponfactory/AmmoTechPanel.h"

#include "base/techs/AmmoTechRules.h"
#include "base/weaponfactory/AmmoCells.h"
#include "base/weaponfactory/AmmoFactoryBehaviour.h"
#include "battle/ammo/AmmoManager.h"
#include "core/EGameEvent.h"
#include "platform/core/GameObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "ui/services/effects/UIEffectManager.h"

namespace {

// The cost as text, red when the player holds less. The pattern is ours: the number is the only argument.
std::string CostText(std::int32_t cost, std::int32_t held) {
  // Holding exactly the cost is enough: a cost of 500 turns red at 499 held and stays plain at
  // 500.
  return held < cost ? plat::text::Format("[EE2C2C]{0}[-]", cost) : std::to_string(cost);
}

}  // namespace

// The bindings are registered before the first RefreshAmmo fills the properties with the tech's
// values.
AmmoTechItem::AmmoTechItem(std::shared_ptr<AmmoTech> tech) {
  registerProperty("Icon", IconProperty);
  registerProperty("Info", InfoProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("MaxLevel", MaxLevelProperty);
  registerProperty("Max", MaxProperty);
  registerProperty("CanUpgrade", CanUpgradeProperty);
  registerProperty("Tip", TipProperty);
  registerProperty("Metal", MetalProperty);
  registerProperty("Crystal", CrystalProperty);
  registerCommand("Upgrade", [this] { Upgrade(); });
  RefreshAmmo(std::move(tech));
}

void AmmoTechItem::RefreshAmmo(std::shared_ptr<AmmoTech> tech) {
  m_tech = std::move(tech);
  // A null tech is stored, but the properties keep what they showed before.
  if (!m_tech) return;
  const AmmoTech& t = *m_tech;
  IconProperty.set(AmmoIcon(t.buildIconPath));
  InfoProperty.set(plat::ui::Localization::Get(t.des));
  LevelProperty.set(t.level);
  MaxLevelProperty.set(t.maxLevel);
  // Cells are reused for other techs, so both flags go back to their defaults before the checks
  // below change them.
  CanUpgradeProperty.set(true);
  MaxProperty.set(false);
  // At the last level there is no next cost to show, so this leaves before the costs and the
  // factory level are looked at.
  if (t.maxLevel == t.level) {
    MaxProperty.set(true);
    CanUpgradeProperty.set(false);
    TipProperty.set(plat::ui::Localization::Get("level_max"));
    return;
  }
  RefreshRes();
  const std::int32_t needed = t.GetBuildLevelLimit();
  // With a factory at level 3 and a limit of 5 the upgrade is barred and the tip is built from the
  // 5; a factory at exactly level 5 passes.
  if (AmmoTechRules::WeaponFactoryLevel() < needed) {
    CanUpgradeProperty.set(false);
    TipProperty.set(WeaponFactoryLimitTip(needed));
  }
}

void AmmoTechItem::RefreshRes() {
  if (!m_tech || m_tech->maxLevel == m_tech->level) return;
  // Without a player the holdings count as 0, so any cost above 0 shows red.
  const Player* player = Player::player.get();
  MetalProperty.set(CostText(m_tech->GetLevelUpMetal(), player ? player->Metal() : 0));
  CrystalProperty.set(CostText(m_tech->GetLevelUpCrystal(), player ? player->Crystal() : 0));
}

void AmmoTechItem::ItemObjectInit(plat::GameObject& object) {
  plat::ui::ItemContext::ItemObjectInit(object);
  upgradeButton = plat::Ref<plat::GameObject>(object.FindChild("NotMax/Upgrade"));
}

void AmmoTechItem::Upgrade() {
  // The effect plays only when the rules accept the upgrade. The level shown here does not change
  // until the response event brings the upgraded tech.
  if (!AmmoTechRules::Upgrade(m_tech.get())) return;
  UIEffectManager::ShowFinishNowAt(upgradeButton.get());
}

AmmoTechPanel_Model::AmmoTechPanel_Model() { registerCollection("TechList", TechList); }

void AmmoTechPanel_Model::AddListener() {
  listeners_.clear();
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_AMMO_TECH_UPGRADE_RSP,
      Listener<std::shared_ptr<AmmoTech>>(this, "upgrade", [this](const std::shared_ptr<AmmoTech>& tech) {
        if (!tech) return;
        for (const auto& cell : TechList.items()) {
          // Cells are matched by type, not by pointer, because the event may carry a different
          // object for the same tech; RefreshAmmo then makes the cell hold that one.
          if (cell->m_tech && cell->m_tech->type == tech->type) {
            cell->RefreshAmmo(tech);
            return;
          }
        }
      })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_ammoTechChange,
      Listener<const AmmoManager::TechMap*>(this, "techs", [this](const AmmoManager::TechMap* const&) { RefreshTechs(); })));
  // Shared by both resource events: the amount they carry is ignored, and RefreshRes reads metal
  // and crystal from the player.
  const auto recolour = [this](std::int32_t) {
    for (const auto& cell : TechList.items()) cell->RefreshRes();
  };
  listeners_.emplace_back(
      Messenger::AddListener(EGameEvent::E_Player_Crystal_Change, Listener<std::int32_t>(this, "crystal", recolour)));
  listeners_.emplace_back(
      Messenger::AddListener(EGameEvent::E_Player_Metal_Change, Listener<std::int32_t>(this, "metal", recolour)));
}

// Fills cells by position and trims the rest: four cells and three techs leave cells 0 to 2. Null
// techs take no position.
void AmmoTechPanel_Model::RefreshTechs() {
  std::size_t i = 0;
  for (const auto& [type, tech] : AmmoManager::Techs) {
    if (!tech) continue;
    if (auto cell = TechList.at(i)) {
      cell->RefreshAmmo(tech);
    } else {
      TechList.add(std::make_shared<AmmoTechItem>(tech));
    }
    ++i;
  }
  while (TechList.size() > i) TechList.removeAt(TechList.size() - 1);
}

void AmmoTechPanel::Register() { plat::ui::TemplateRegistry::Register<AmmoTechPanel>("AmmoTechPanel"); }

void AmmoTechPanel::Awake() {
  model = std::make_shared<AmmoTechPanel_Model>();
  initContext(model);
}

void AmmoTechPanel::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!CanShow()) return;
  model->AddListener();
  // Changes made while the panel was hidden reached no listener, so the list is read afresh on
  // each show.
  model->RefreshTechs();
  if (AmmoFactoryBehaviour* stage = AmmoFactoryBehaviour::Instance()) stage->ShowBlur();
}

void AmmoTechPanel::HideMySelf() {
  // A refused hide must leave the listeners and the blur as they are.
  if (!CanHide()) return;
  model->RemoveListener();
  if (AmmoFactoryBehaviour* stage = AmmoFactoryBehaviour::Instance()) stage->HideBlur();
}
