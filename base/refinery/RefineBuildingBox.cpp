/*
 * Fills one refinery cell from its row, and turns the cell's buttons into requests. Refresh stores
 * the row and station uid that the other methods work with, then ends in one of three states: top
 * level, upgrade running, or next upgrade's cost. While an upgrade runs, RefreshUpProgress updates
 * the time and the coin price, and FinishNow checks the player against that price. The commands
 * send requests and leave the row as it is, so the cell shows a new state only after another
 * Refresh. InitCamera needs both the view found by ItemObjectInit and a stored row to aim at a
 * model.
 */
#include "base/refinery/RefineBuildingBox.h"

#include "base/buildings/BuildingManager.h"
#include "base/buildings/BuildingRules.h"
#include "base/buildings/ViewPortCamera.h"
#include "base/refinery/RefineBehaviour.h"
#include "base/refinery/RefineRules.h"
#include "base/refinery/RefineryScene.h"
#include "core/Messenger.h"
#include "core/ResourceDefine.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/render/Lighting.h"
#include "platform/text/Format.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/ShellServices.h"

namespace {

using Corvane::UI::Localize;
using plat::text::Format;

// Bounds the random x and z of the camera offset. The result is normalized, so the span sets no
// distance and only the ratio of x to z counts.
constexpr float kOffsetSpan = 20.0f;

// The bracketed codes are colour markup for the label. Owning exactly the cost counts as enough:
// for a cost of 500, 499 owned gives the first colour and 500 the second.
std::string costText(std::int32_t cost, std::int32_t owned) {
  return Format(owned < cost ? "[c74242]{0}[-]" : "[DCDCDC]{0}[-]", cost);
}

// Without a player the amount is 0, so every positive cost is drawn as not affordable.
std::int32_t playerCrystal() { return Player::player ? Player::player->Crystal() : 0; }
std::int32_t playerMetal() { return Player::player ? Player::player->Metal() : 0; }

}  // namespace

// The strings are the keys the properties and commands are registered under, odd spellings
// included, so renaming one means changing whatever binds to it as well. Registration comes before
// Refresh, which returns at once for a null row and leaves the properties at their defaults.
RefineBuildingBox::RefineBuildingBox(const std::shared_ptr<RefineBuilding>& row, std::int32_t colonizeUid) {
  registerProperty("Name", NameProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("ResProNow", ResProNowProperty);
  registerProperty("Capacity", CapacityProperty);
  registerProperty("CostCount", CostCountProperty);
  registerProperty("TimeCost", TimeCostProperty);
  registerProperty("ResIcon", ResIconProperty);
  registerProperty("IsMax", IsMaxProperty);
  registerProperty("InUpgrade", InUpgradeProperty);
  registerProperty("UpPercent", UpPercentProperty);
  registerProperty("UpTime", UpTimeProperty);
  registerProperty("CoinCost", CoinCostProperty);
  registerProperty("LevelLimit", LevelLimitProperty);
  registerProperty("IsLevelLimit", IsLevelLimitProperty);
  registerProperty("ResProLabel", ResProLabelProperty);
  registerProperty("repairSpeed", repairSpeedProperty);
  registerProperty("armor", armorProperty);
  registerProperty("ArmorIcon", ArmorIconProperty);
  registerCommand("Upgrade", [this] { Upgrade(); });
  registerCommand("FinishNow", [this] { FinishNow(); });
  registerCommand("StepUpProduction", [this] { StepUpProduction(); });
  registerCommand("CanelUpgrade", [this] { CanelUpgrade(); });
  registerCommand("ShowFinishNowEffect", [this] { ShowFinishNowEffect(); });
  Refresh(row, colonizeUid);
}

// Looks up only what is not held yet, so a repeated call keeps earlier finds. The sky box is taken
// from the view's own object and therefore has to come after the view. The true argument includes
// inactive children, which matters because InitCamera is what switches the view on.
void RefineBuildingBox::ItemObjectInit(plat::GameObject& object) {
  ItemContext::ItemObjectInit(object);
  if (!m_viewPort.get()) m_viewPort = object.GetComponentInChildren<ViewPortCamera>(true);
  if (!m_skybox.get() && m_viewPort.get()) m_skybox = m_viewPort->gameObject().GetComponent<plat::Skybox>();
  if (!_finishBtn.get()) _finishBtn = object.FindChild(kFinishButton);
}

void RefineBuildingBox::Refresh(const std::shared_ptr<RefineBuilding>& row, std::int32_t colonizeUid) {
  if (!row) return;
  m_refine = row;
  NameProperty.set(Localize(row->name));
  LevelProperty.set(Format("{0}{1}", Localize("LV"), row->level));
  IsMaxProperty.set(row->IsMax());
  m_colonizeUid = colonizeUid;
  InUpgradeProperty.set(row->upgradeEvent != nullptr);
  // Cleared before any branch, so a cell refreshed with another row does not keep the previous
  // row's limit.
  IsLevelLimitProperty.set(false);
  const std::string armourIcon(ResourceDefine::GetDefendAttributeIcon(row->armorType));
  // A top-level row has no next level: plain values are shown without the coloured gains, and the
  // limit check and the cost lines are skipped.
  if (row->IsMax()) {
    ResProNowProperty.set(RefineRules::GetMineRateStr(*row));
    CapacityProperty.set(Format("{0}", row->resourceCap));
    repairSpeedProperty.set(Format("{0}/{1}", row->repairValue, Localize("second")));
    armorProperty.set(Format("{0}", row->life));
    ArmorIconProperty.set(armourIcon);
    return;
  }
  const UpgradeRequirement limit = BuildingRules::BuildingUpgradeLimit(*row, nullptr, false);
  // Only the station level limit is shown in the cell. Other reasons against an upgrade are left
  // to the check in Upgrade.
  if (limit.m_errorType == UpgradeError::COLONIZELEVEL) {
    IsLevelLimitProperty.set(true);
    LevelLimitProperty.set(limit.GetTip());
  }
  // The next level's gains; 0 where no next row is found.
  ResProNowProperty.set(Format("{0}[dfab23]+{1}/{2}[-]", RefineRules::GetMineRateStr(*row),
                               RefineRules::GetMineNextAddRate(*row), Localize("hour")));
  CapacityProperty.set(Format("{0}[dfab23]+{1}[-]", row->resourceCap, RefineRules::GetNextAddResourceCap(*row)));
  repairSpeedProperty.set(Format("{0}/{1}[dfab23]+{2}/{3}[-]", row->repairValue, Localize("second"),
                                 RefineRules::GetRepairNextAdd(*row), Localize("second")));
  armorProperty.set(Format("{0}[dfab23]+{1}[-]", row->life, RefineRules::GetLifeNextAdd(*row)));
  ArmorIconProperty.set(armourIcon);
  // A running upgrade shows progress instead of a cost, so the cost properties are not updated on
  // this path.
  if (row->upgradeEvent) {
    RefreshUpProgress();
    return;
  }
  showCost();
}

// Needs m_refine, which Refresh sets before calling. Crystal is written first and metal second, so
// with a crystal cost of 200 and a metal cost of 300 the line ends as 300 with the metal icon.
void RefineBuildingBox::showCost() {
  const std::int32_t crystal = BuildingRules::GetLevelUpCrystal(*m_refine);
  const std::int32_t metal = BuildingRules::GetLevelUpMetal(*m_refine);
  if (crystal > 0) {
    CostCountProperty.set(costText(crystal, playerCrystal()));
    ResIconProperty.set("IC_crystal_01");
  }
  // A metal cost wins the single cost line.
  if (metal > 0) {
    CostCountProperty.set(costText(metal, playerMetal()));
    ResIconProperty.set("IC_mineral");
  }
  TimeCostProperty.set(Player::getRemainTime(BuildingRules::GetLevelUpTime(*m_refine)));
}

void RefineBuildingBox::RefreshUpProgress() {
  if (!m_refine || !m_refine->upgradeEvent) return;
  TimeEvent& timer = *m_refine->upgradeEvent;
  // An expired timer only ends the progress display; the row keeps its upgradeEvent. A Refresh
  // with the same row sets InUpgrade to true and comes back here to clear it again.
  if (timer.isOver()) {
    InUpgradeProperty.set(false);
    return;
  }
  UpPercentProperty.set(timer.getPercent());
  const float remain = timer.RemainTime();
  // The text drops the fraction, so 90.7 is shown as 90, while the price call is given remain
  // itself.
  UpTimeProperty.set(Player::getRemainTime(plat::Mathf::TruncateToInt(remain)));
  CoinCostProperty.set(Player::getTimeCost(remain));
}

// The new amount is passed in and not read from the player, so the colour follows the caller's
// figure. Other resource types, and a cost of 0 for the given type, leave the line alone.
void RefineBuildingBox::RefreshCost(std::int32_t amount, PlayerResType type) {
  if (!m_refine) return;
  if (type == PlayerResType::Crystal) {
    const std::int32_t cost = BuildingRules::GetLevelUpCrystal(*m_refine);
    if (cost > 0) CostCountProperty.set(costText(cost, amount));
  } else if (type == PlayerResType::Metal) {
    const std::int32_t cost = BuildingRules::GetLevelUpMetal(*m_refine);
    if (cost > 0) CostCountProperty.set(costText(cost, amount));
  }
}

void RefineBuildingBox::InitCamera(plat::ui::UiCamera* uiCamera, std::int32_t skyBoxType) {
  ViewPortCamera* view = m_viewPort.get();
  if (!view) return;
  view->gameObject().SetActive(true);
  // Runs once per view: with the port set, later calls keep the same camera offset, so the viewing
  // angle does not jump when the cell is initialised again.
  if (!view->port.get()) {
    view->port = view->gameObject().GetComponent<plat::ui::Viewport>();
    if (plat::ui::Viewport* port = view->port.get()) port->sourceCamera = uiCamera;
    // Seen only: the visual generator, never a battle one.
    plat::Random& visual = plat::Random::global();
    const float x = visual.Range(-kOffsetSpan, kOffsetSpan);
    const float z = visual.Range(-kOffsetSpan, kOffsetSpan);
    // Height is 0 and the length becomes 1, leaving a horizontal direction: x 3 and z 4 give 0.6
    // and 0.8.
    view->cameraOffset = plat::Vector3{x, 0.0f, z}.normalized();
  }
  if (plat::Skybox* sky = m_skybox.get()) {
    if (SkyBoxBehaviour* presets = SkyBoxBehaviour::Instance()) sky->material = presets->GetMaterial(skyBoxType);
  }
  RefineryScene& scene = RefineryScene::hooks();
  if (!m_refine || !scene.placedRefineries) return;
  if (auto* placed = scene.placedRefineries()) {
    for (const auto& held : *placed) {
      RefineBehaviour* refinery = held.get();
      // The cell's row and the placed object may be different row instances, so they are matched
      // by building type. The first match becomes the target; without one the view keeps the
      // target it had.
      if (refinery && refinery->refine() && refinery->refine()->type == m_refine->type) {
        view->Target(&refinery->gameObject());
        return;
      }
    }
  }
}

// The same command serves both states: during an upgrade it means finish now. Otherwise the check
// shows its own tip when it refuses, which is why the method then returns silently.
void RefineBuildingBox::Upgrade() {
  if (InUpgradeProperty.get()) {
    FinishNow();
    return;
  }
  if (!m_refine || !BuildingRules::CheckUpgradeAndPopTip(*m_refine)) return;
  SoundKit::playSound("SE_button_bld_build");
  BuildingManager::SendColonizeUpgrade(m_colonizeUid, m_refine->type);
}

// The price is the one RefreshUpProgress stored last, and 0 if it has never stored one. A failed
// coin check ends the call before anything is sent.
void RefineBuildingBox::FinishNow() {
  if (!Player::CheckPlayerRes(PlayerResType::Coin, CoinCostProperty.get()) || !m_refine) return;
  BuildingManager::SendRefineFinishNow(m_colonizeUid, m_refine->type);
}

void RefineBuildingBox::StepUpProduction() {
  if (!m_refine) return;
  // The pop-up may outlive the cell: its actions reach the cell only while it lives.
  plat::bind::Handle<plat::bind::Context> cell = handle();
  PopupOpeners::CreatePOP_StepUpProduction(
      [cell] {
        if (auto* held = static_cast<RefineBuildingBox*>(cell.get())) held->FinishNow();
      },
      [cell] {
        if (auto* held = static_cast<RefineBuildingBox*>(cell.get())) held->CanelUpgrade();
      },
      Corvane::UI::UIArgs{Type_Refine_Up, m_refine});
  // Sent after the pop-up is created, so a listener registered during its creation can receive the
  // row.
  Messenger::Broadcast(EGameEvent::E_Select_Refine, m_refine);
}

void RefineBuildingBox::CanelUpgrade() {
  if (m_refine) BuildingManager::SendColonizeCancelUpgrade(m_colonizeUid, m_refine->type);
}

void RefineBuildingBox::ShowFinishNowEffect() {
  UIEffectManager::ShowFinishNowAt(_finishBtn.get());
}
