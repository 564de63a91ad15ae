/*
 * Fills the rows of the upgrade panels with icon, text and button state. A precondition row keeps
 * a copy of its requirement so that a later click knows what to buy, and an unmet worker row also
 * keeps the job it waits for. Refresh prepares such a row, and RefreshRemainTime then writes its
 * changing time and price. Rows are reused, so each fill has to reset what the previous one left
 * behind.
 */
#include "base/buildings/upgrade/UpgradeItems.h"

#include <cmath>

#include <fmt/format.h>

#include "base/workers/SCVManager.h"
#include "core/Messenger.h"
#include "core/contents/GameContents.h"
#include "core/tools/NumberTexts.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/PlayerView.h"
#include "ui/shell/ShellServices.h"

using Corvane::UI::Localize;

namespace {

// Wraps the text in a colour tag that "[-]" closes.
std::string Red(const std::string& text) { return fmt::format("[EE2C2C]{0}[-]", text); }

std::int32_t RemainSeconds(TimeEvent& event) { return static_cast<std::int32_t>(std::trunc(event.RemainTime())); }

}  // namespace

UpgradeRequirementItem::UpgradeRequirementItem() {
  registerProperty("Icon", IconProperty);
  registerProperty("Describe", DescribeProperty);
  registerProperty("IsOk", IsOkProperty);
  registerProperty("UnavaliableTip", UnavaliableTipProperty);
  registerProperty("IsShowButton", IsShowButtonProperty);
  registerProperty("CoinCost", CoinCostProperty);
  registerProperty("IsCenter", IsCenterProperty);
  registerCommand("ClickButton", [this] { ClickButton(); });
  registerCommand("LookGetExpPanel", [this] { LookGetExpPanel(); });
}

// Expects Refresh to have hidden the button already, since the met case returns without touching
// it. For 300 owned of 1000 needed, only the 300 is coloured and the price covers the missing 700.
void UpgradeRequirementItem::resourceText(std::int32_t owned, const UpgradeRequirement& requirement) {
  const std::string have = NumberTexts::GetNumberAbbreviation(owned);
  const std::string need = NumberTexts::GetNumberAbbreviation(requirement.m_value);
  if (requirement.m_isOk) {
    DescribeProperty.set(fmt::format("{0}/{1}", have, need));
    return;
  }
  DescribeProperty.set(fmt::format("[EE2C2C]{0}[-]/{1}", have, need));
  IsShowButtonProperty.set(true);
  // Uses the raw amounts; the abbreviated texts above are for display alone.
  CoinCostProperty.set(GameContents::getResCost(requirement.m_value - owned));
}

void UpgradeRequirementItem::Refresh(const UpgradeRequirement& requirement) {
  IsOkProperty.set(requirement.m_isOk);
  IsShowButtonProperty.set(false);
  // Stored by value, so the row does not depend on the caller's list, which is a local in the
  // panel's refresh.
  m_requirement = requirement;
  // Without this a row that showed a worker job before would have its new text overwritten by
  // RefreshRemainTime.
  m_scvEvent.reset();
  UnavaliableTipProperty.set(Localize("condition_notok"));
  IsCenterProperty.set(false);
  const Player* player = Player::player.get();
  switch (requirement.m_errorType) {
    case UpgradeError::CRYSTAL:
      IconProperty.set("IC_6_crystal_01");
      // Without a player the stock counts as 0.
      resourceText(player ? player->Crystal() : 0, requirement);
      break;
    case UpgradeError::METAL:
      IconProperty.set("IC_6_mineral");
      resourceText(player ? player->Metal() : 0, requirement);
      break;
    case UpgradeError::COMMANDCENTER_LEVEL:
    case UpgradeError::PLAYERLEVEL:
    case UpgradeError::TURRETFACTORY_LEVEL:
    case UpgradeError::AMMOFACTORY_LEVEL:
    case UpgradeError::Formation_LEVEL: {
      IconProperty.set("IC_6_lv2");
      const std::string tip = requirement.GetTip();
      DescribeProperty.set(requirement.m_isOk ? tip : Red(tip));
      // The player level row differs from the building level rows: it is centred and carries its
      // own tip.
      if (requirement.m_errorType == UpgradeError::PLAYERLEVEL) {
        IsCenterProperty.set(true);
        UnavaliableTipProperty.set(Localize("level_up_tip"));
      }
      break;
    }
    case UpgradeError::SCV: {
      IconProperty.set("IC_6_scv");
      if (requirement.m_isOk) {
        DescribeProperty.set(Localize("scv_tip_0"));
        break;
      }
      const std::shared_ptr<ScvData> quickest = SCVManager::GetQuickestSCV();
      // With no worker job to wait for, the row gets no button and no countdown.
      if (!quickest) break;
      // Just the fixed part of the sentence is kept here; RefreshRemainTime joins it with the
      // remaining time.
      m_scvDescribe = SCVManager::GetStateText(false, quickest->m_type, quickest.get());
      m_scvEvent = quickest->m_event;
      IsShowButtonProperty.set(true);
      break;
    }
    default:
      break;
  }
}

void UpgradeRequirementItem::RefreshTime(const std::string& text) {
  IsOkProperty.set(true);
  // With no requirement stored, ClickButton does nothing on the duration row.
  m_requirement.reset();
  m_scvEvent.reset();
  DescribeProperty.set(text);
  IconProperty.set("IC_6_time_02");
  IsShowButtonProperty.set(false);
  IsCenterProperty.set(false);
}

void UpgradeRequirementItem::RefreshRemainTime() {
  // Rows without a worker job are left untouched.
  if (!m_scvEvent) return;
  const std::int32_t remain = RemainSeconds(*m_scvEvent);
  DescribeProperty.set(fmt::format("[EE2C2C]{0},{1}[-]", m_scvDescribe, Player::getRemainTime(remain)));
  // The price is taken from the exact remaining time, not from the whole seconds shown in the
  // text.
  CoinCostProperty.set(Player::getTimeCost(m_scvEvent->RemainTime()));
}

void UpgradeRequirementItem::ClickButton() {
  if (!m_requirement) return;
  const Player* player = Player::player.get();
  // The view stays null without a player, so the view checks below also protect the player
  // dereferences.
  PlayerView* view = player ? playerView().For("PopCoinBuyRes") : nullptr;
  switch (m_requirement->m_errorType) {
    case UpgradeError::CRYSTAL:
      // The shortfall is computed from the stock at the moment of the click. Crystal goes in the
      // first argument and metal in the second, with 0 for the other.
      if (view) view->PopCoinBuyRes(m_requirement->m_value - player->Crystal(), 0);
      break;
    case UpgradeError::METAL:
      if (view) view->PopCoinBuyRes(0, m_requirement->m_value - player->Metal());
      break;
    case UpgradeError::SCV:
      // The button disappears when the finish call reports success and stays for another try
      // otherwise.
      IsShowButtonProperty.set(!SCVManager::FinishQuickestSCV());
      break;
    default:
      break;
  }
}

void UpgradeRequirementItem::LookGetExpPanel() { Messenger::Broadcast(EGameEvent::E_LookGetExpPanel); }

UpgradeRewardItem::UpgradeRewardItem() {
  registerProperty("Icon", IconProperty);
  registerProperty("Describe", DescribeProperty);
}

void UpgradeRewardItem::RefreshExp(std::int32_t exp) {
  IconProperty.set("IC_6_exp");
  DescribeProperty.set(fmt::format("{0}: +{1}", Localize("EXP"), exp));
}

void UpgradeRewardItem::RefreshInfo(RewardType type, bool needPercent, const BuildingInfo& info) {
  // Other reward types leave the row unchanged, as they have their own fill methods or texts.
  if (type != RewardType::RE_BUILDINFO && type != RewardType::RE_Ammo) return;
  IconProperty.set(info.m_icon);
  // TextOnly is a marker stored in the offset, so it must be tested before the offset is printed
  // as a number.
  if (info.m_offset == BuildingInfo::TextOnly) {
    DescribeProperty.set(Localize(info.m_name));
    return;
  }
  // Percent signs apply to building attributes alone, even if needPercent is set for ammo. A value
  // of 12.5 with an offset of 2.5 gives "12.5% + 2.5%", the second part coloured.
  const bool percent = type == RewardType::RE_BUILDINFO && needPercent;
  DescribeProperty.set(percent ? fmt::format("{0}: {1}% + [F2B61B]{2}%[-]", info.m_name, info.m_value, info.m_offset)
                               : fmt::format("{0}: {1} + [F2B61B]{2}[-]", info.m_name, info.m_value, info.m_offset));
}

void UpgradeRewardItem::Refresh(const std::string& icon, const std::string& describe) {
  IconProperty.set(icon);
  DescribeProperty.set(describe);
}
