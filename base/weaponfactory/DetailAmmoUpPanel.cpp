/*
 * Shows one weapon's tech and keeps it current: the view resolves the weapon to its tech on show,
 * and the model turns that tech into a level text, a name, requirement rows and reward rows. Metal
 * and crystal changes redo just the requirement rows, while the upgrade reply swaps in the replied
 * tech and redraws everything. The upgrade command sends the tech's type and leaves the shown tech
 * alone, so a new level appears with the reply. Listeners last from show to hide, and hiding also
 * empties both lists.
 */
#include "base/weaponfactory/DetailAmmoUpPanel.h"

#include <fmt/format.h>

#include "base/buildings/list/Building_Model.h"
#include "base/techs/AmmoTechRules.h"
#include "base/weaponfactory/AmmoCells.h"
#include "battle/ammo/AmmoManager.h"
#include "core/EGameEvent.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UiTagField.h"

namespace {

// Existing rows are reused, and at most one is added per call, so callers must fill rows in order
// from 0; a skipped row would index past the end.
template <class Item>
Item& DetailRowAt(plat::bind::ObservableList<Item>& list, std::size_t row) {
  if (row >= list.size()) list.add(std::make_shared<Item>());
  return *list.at(row);
}

// Drops rows left over from a longer earlier fill: with 5 rows and 3 refilled, index 4 goes, then
// 3.
template <class Item>
void DetailTrimTo(plat::bind::ObservableList<Item>& list, std::size_t rows) {
  while (list.size() > rows) list.removeAt(list.size() - 1);
}

}  // namespace

DetailAmmoUpPanel_Model::DetailAmmoUpPanel_Model(plat::Ref<DetailAmmoUpPanel_View> view) : m_view(std::move(view)) {
  registerProperty("Level", LevelProperty);
  registerProperty("Name", NameProperty);
  registerProperty("CanUpgrade", CanUpgradeProperty);
  registerProperty("isShowFinish", isShowFinishProperty);
  registerCollection("Requirements", Requirements);
  registerCollection("Rewards", Rewards);
  registerCommand("Upgrade", [this] { Upgrade(); });
  registerCommand("Close", [this] { Close(); });
}

void DetailAmmoUpPanel_Model::AddListener() {
  // Dropping the old subscriptions first keeps a second show without a hide from handling each
  // event twice.
  listeners_.clear();
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Player_Crystal_Change,
      Listener<std::int32_t>(this, "crystal", [this](std::int32_t) { RefreshRequirement(); })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Player_Metal_Change, Listener<std::int32_t>(this, "metal", [this](std::int32_t) { RefreshRequirement(); })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_AMMO_TECH_UPGRADE_RSP,
      Listener<std::shared_ptr<AmmoTech>>(this, "upgrade", [this](const std::shared_ptr<AmmoTech>& tech) {
        m_curammo = tech;
        RefreshAll();
      })));
}

void DetailAmmoUpPanel_Model::RefreshAll() {
  if (!m_curammo) return;
  LevelProperty.set(AmmoLevelText(m_curammo->level));
  NameProperty.set(plat::ui::Localization::Get(m_curammo->name));
  RefreshRequirement();
  RefreshRewards();
}

void DetailAmmoUpPanel_Model::RefreshRequirement() {
  if (!m_curammo) return;
  const RequirementList list = AmmoTechRules::GetUpgradeDetail(*m_curammo);
  // Starts true, so a tech with no requirements at all can be upgraded; one unmet row is enough to
  // disable the command.
  bool allMet = true;
  std::size_t row = 0;
  for (const UpgradeRequirement& requirement : list) {
    DetailRowAt(Requirements, row++).Refresh(requirement);
    if (!requirement.m_isOk) allMet = false;
  }
  DetailTrimTo(Requirements, row);
  CanUpgradeProperty.set(allMet);
}

void DetailAmmoUpPanel_Model::RefreshRewards() {
  std::size_t row = 0;
  if (m_curammo) {
    for (const BuildingInfo& info : AmmoTechRules::getInfo(*m_curammo)) {
      // Skipped before the row counter moves, so the shown rows stay contiguous.
      if (info.m_offset == 0.0f) continue;
      DetailRowAt(Rewards, row++).RefreshInfo(UpgradeRewardItem::RewardType::RE_BUILDINFO, false, info);
    }
  }
  // Runs even without a tech: the row count is then 0 and the list ends up empty.
  DetailTrimTo(Rewards, row);
}

void DetailAmmoUpPanel_Model::Clear() {
  Requirements.clear();
  Rewards.clear();
}

void DetailAmmoUpPanel_Model::Upgrade() {
  // The flag is the result of the last requirement refresh; a refused press gives the button sound
  // and sends nothing.
  if (!CanUpgradeProperty.get() || !m_curammo) {
    SoundKit::playSound("SE_Button");
    return;
  }
  UIEffectManager::ShowFinishNowAt(m_view ? m_view->finishButton.get() : nullptr);
  AmmoManager::SendAmmoTechUpgrade(m_curammo->type);
}

void DetailAmmoUpPanel_Model::Close() {
  if (m_view) m_view->HideMySelf();
}

void DetailAmmoUpPanel_View::Register() {
  plat::ui::TemplateRegistry::Register<DetailAmmoUpPanel_View>(
      "DetailAmmoUpPanel_View",
      [](DetailAmmoUpPanel_View& view, plat::ui::FieldReader& f) { Corvane::UI::ReadUiTag(f, "pre", view.pre); });
}

void DetailAmmoUpPanel_View::Awake() {
  model = std::make_shared<DetailAmmoUpPanel_Model>(plat::Ref<DetailAmmoUpPanel_View>(*this));
  initContext(model);
  finishButton = plat::Ref<plat::GameObject>(gameObject().FindChild("UpgradePanel/UpgradeButton"));
}

void DetailAmmoUpPanel_View::ShowMySelf(const Corvane::UI::UIArgs& args) {
  if (!CanShow()) return;
  model->AddListener();
  const auto* ammo = Corvane::UI::ArgAt<std::shared_ptr<Ammo>>(args, 0);
  // Covers both a missing argument and a null weapon pointer; either leaves no tech, and the
  // refresh below then returns at once.
  model->m_curammo = ammo && *ammo ? AmmoManager::ammoTech(**ammo) : nullptr;
  if (!model->m_curammo) plat::log::error("战术武器为空");
  model->RefreshAll();
}

void DetailAmmoUpPanel_View::HideMySelf() {
  if (!CanHide()) return;
  Building_Model::isInDetailPanel = false;
  model->RemoveListener();
  model->Clear();
  if (pre == Corvane::UI::UiTag::MainScreen) Messenger::Broadcast(EGameEvent::E_ShowBuilding_Toggle);
}

void DetailAmmoUpPanel_View::show(const Corvane::UI::UIArgs& args) {
  model->isShowFinishProperty.set(true);
  UISubInterface::show(args);
}
