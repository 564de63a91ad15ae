#pragma once
// The rows of every upgrade panel: a precondition row (met or unmet, with a
// button that buys the missing resource or finishes the quickest worker job),
// the duration row, and the reward rows of the next level. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/buildings/BuildingRules.h"
#include "core/timer/TimeEvent.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class UpgradeRequirementItem : public plat::bind::Context {
 public:
  UpgradeRequirementItem();

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> DescribeProperty;
  plat::bind::Property<bool> IsOkProperty{false};
  plat::bind::Property<std::string> UnavaliableTipProperty;
  plat::bind::Property<bool> IsShowButtonProperty{false};
  plat::bind::Property<std::int32_t> CoinCostProperty{0};
  plat::bind::Property<bool> IsCenterProperty{false};

  // The precondition shown; none on the duration row.
  std::optional<UpgradeRequirement> m_requirement;
  std::shared_ptr<TimeEvent> m_scvEvent;
  std::string m_scvDescribe;

  void Refresh(const UpgradeRequirement& requirement);
  // The duration row.
  void RefreshTime(const std::string& text);
  // The worker row's time and price, once a second.
  void RefreshRemainTime();

  // Commands.
  void ClickButton();
  void LookGetExpPanel();

 private:
  void resourceText(std::int32_t owned, const UpgradeRequirement& requirement);
};

class UpgradeRewardItem : public plat::bind::Context {
 public:
  enum class RewardType : std::int32_t { RE_EXP = 1, RE_BUILDINFO = 2, RE_SHIP = 3, RE_Ammo = 4 };

  UpgradeRewardItem();

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> DescribeProperty;

  // RE_EXP takes the experience; RE_BUILDINFO and RE_Ammo one attribute line.
  void RefreshExp(std::int32_t exp);
  void RefreshInfo(RewardType type, bool needPercent, const BuildingInfo& info);
  void Refresh(const std::string& icon, const std::string& describe);
};
