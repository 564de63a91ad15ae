#pragma once
// One corps tech of the tech tab's lists: its level values, whether the player
// may upgrade it for the corps, and for a personal tech its contribution price
// and the player's running buff. The item keeps the tech record it shows; the
// tab refreshes it in place with the record the corps holds now.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/Techs.h"
#include "platform/bind/Property.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"

class CorpsTechButton : public plat::ui::ItemContext {
 public:
  // The two values of TechTab.
  static constexpr std::int32_t TAB_PERSON = 1, TAB_SLG = 2;
  // Where the buy button sits below the item's widget.
  static constexpr const char* kBuyButtonPath = "PersonScience/ZeroLevel/Buy";

  explicit CorpsTechButton(std::shared_ptr<CorpsTech> tech);

  // Kinds 5 and 6 are map techs, every other kind a personal one.
  static bool IsMapKind(std::int8_t kind) { return kind == 5 || kind == 6; }

  std::shared_ptr<CorpsTech> m_tech;
  std::int16_t m_sid = 0;
  plat::Ref<plat::GameObject> buyButton;

  plat::bind::Property<bool> IsZeroLevelProperty{false};
  plat::bind::Property<bool> BoughtProperty{false};
  plat::bind::Property<std::string> TimeLeftProperty;
  plat::bind::Property<bool> IsMaxProperty{false};
  plat::bind::Property<bool> CanLevelUpProperty{false};
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> MarkProperty;
  plat::bind::Property<std::int32_t> LevelProperty{0};
  plat::bind::Property<std::string> TechNameProperty;
  plat::bind::Property<std::string> InfoProperty;
  plat::bind::Property<std::int32_t> TechTabProperty{0};
  plat::bind::Property<std::string> ContributionCostProperty;
  // Nothing sets these.
  plat::bind::Property<std::string> ExpLabelProperty;
  plat::bind::Property<float> ExpPercentProperty{0.0f};
  plat::bind::Property<std::string> DesProperty;

  // Takes the tech (a null one changes nothing) and fills every value. When the
  // item leaves another record for this one, the buff timer of the one it left
  // is stopped: the record is gone from the corps and its buff is written anew
  // on this one.
  void refresh(std::shared_ptr<CorpsTech> tech);
  // Marks the buff running for the seconds: restarts the tech's buff timer and
  // shows its whole seconds left.
  void ChangeBought(std::int32_t seconds);
  // The buff has ended: not bought, and the record's remaining time spent, so a
  // later refresh without new times from the server does not start it again.
  void BuffOver();

  void ItemObjectInit(plat::GameObject& object) override;

  // Broadcasts E_ShowTechUpPanel with the tech; nothing without one.
  void Upgrade();
  // Warns "Insufficient_Contribution" when the player's contribution is short,
  // else sends the purchase and plays the finish effect at the buy button.
  void BuyPersonScience();
  void RefreshCost() {}

 private:
  void stopBuffOf(const std::shared_ptr<CorpsTech>& tech);
  // The remaining time this item last started the buff from, on m_tech.
  std::int32_t startedFrom_ = 0;
};
