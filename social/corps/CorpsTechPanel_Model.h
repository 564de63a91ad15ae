#pragma once
// The corps tech tab's model: the personal and the map tech lists, the tab
// shown, and the upgrade detail of one tech against the corps stock. It hears
// the tech replies and pushes, the buff times and purchases, and the buffs'
// ends only while the tab is shown. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "social/corps/CorpsTechButton.h"
#include "ui/shell/UIModel.h"

class CorpsTechPanel;

class CorpsTechPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t TECH_PERSON = CorpsTechButton::TAB_PERSON, TECH_SLG = CorpsTechButton::TAB_SLG;
  // The effect over an item whose tech changed level.
  static constexpr const char* kTechUpEffect = "UI_Eff_Tech_up";

  explicit CorpsTechPanel_Model(CorpsTechPanel& view);

  plat::bind::ObservableList<CorpsTechButton> TechList;
  plat::bind::ObservableList<CorpsTechButton> SLGTechList;
  plat::bind::Property<std::int32_t> TechTabProperty{0};
  plat::bind::Property<bool> IsShowDetail_UPProperty{false};
  plat::bind::Property<std::string> TechDescribeProperty;
  plat::bind::Property<std::string> CoinValueProperty;
  plat::bind::Property<bool> CoinIsOkProperty{false};
  plat::bind::Property<std::string> MineralValueProperty;
  plat::bind::Property<bool> MineralIsOkProperty{false};
  plat::bind::Property<bool> CanLevelUpProperty{false};
  // Nothing sets it.
  plat::bind::Property<bool> InUpgradingProperty{false};

  // The tech of the upgrade detail; none before the first.
  std::shared_ptr<CorpsTech> curCorpsTech;

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

  void PersonTechClick();
  void SLGTechClick();
  void CloseDetailPanel() { IsShowDetail_UPProperty.set(false); }
  // Sends the upgrade of the detail's tech when the corps stock covers it.
  void Upgrade();

  // Refreshes the items whose tech type the corps still has, then appends an item
  // for every other tech of the corps, in the corps' order.
  void RefreshTech();
  // The detail's texts and flags for the tech against the corps stock; a null
  // tech changes nothing.
  void RefreshDetailpanel(const std::shared_ptr<CorpsTech>& tech);
  // The first item of the kind's list whose tech has the type; null for none.
  std::shared_ptr<CorpsTechButton> findTechButtonByKind(std::int8_t kind, std::uint8_t type) const;
  void ManulClear();

 private:
  void onTechUpgraded(const std::shared_ptr<CorpsTech>& tech);
  void onTechChanged(const std::shared_ptr<CorpsTech>& tech);
  void onBuffBought(std::int32_t buffSid);
  void onBuffOver(std::int16_t techSid);

  CorpsTechPanel& m_view;
  std::vector<Messenger::Subscription> subscriptions_;
};
