#pragma once
// The 3v3 ships pop-up (POP_Matching3v3Ships, 97): the loadout's ships as a selectable
// list, the selected ship's details and upgrade price, the unspent points, and the
// upgrade of the selected ship. The map panel keeps the view and shows it again; hiding
// clears the selection and stops listening. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "social/matching/MatchShipItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_Matching3v3Ships_View;

class POP_Matching3v3Ships_Model : public Corvane::UI::UIModel {
 public:
  // The price of a ship whose first piece has no next level.
  static constexpr std::int32_t kNoNextLevel = 2147483647;
  // The guide's blueprint page.
  static constexpr std::int32_t kGuideBlueprintPage = 11;

  explicit POP_Matching3v3Ships_Model(plat::Ref<POP_Matching3v3Ships_View> view);

  plat::Ref<POP_Matching3v3Ships_View> m_view;
  plat::bind::ObservableList<MatchShipItem> ShipList;
  plat::bind::Property<std::int32_t> TotalUpgradePointProperty{0};
  plat::bind::Property<std::int32_t> UpgradePointProperty{0};
  plat::bind::Property<std::string> ShipNameProperty;
  plat::bind::Property<std::string> ShipLevelProperty;
  plat::bind::Property<std::string> EnergyPointProperty;
  plat::bind::Property<std::string> WeaponIconProperty;
  plat::bind::Property<float> WeaponValueProperty{0.0f};
  plat::bind::Property<std::string> DefendIconProperty;
  plat::bind::Property<float> DefendValueProperty{0.0f};
  plat::bind::Property<float> RangeValueProperty{0.0f};
  plat::bind::Property<float> SpeedValueProperty{0.0f};
  plat::bind::Property<std::string> BluePrintIconProperty;
  plat::bind::Property<std::string> BluePrintNameProperty;

  const std::shared_ptr<MatchShipItem>& lastSelect() const { return lastSelect_; }
  // Moves the highlight (Troggle) from the item held before to this one.
  void lastSelect(std::shared_ptr<MatchShipItem> item);

  // Rebuilds the list from the manager's ships by ascending sortid and selects the
  // position selected before: min(index, count - 1), none for an empty list.
  void RefreshShips();
  // The details of lastSelect's ship; nothing without one.
  void RefreshShipInfo();
  // The list's pick becomes lastSelect and fills the details; a pick of nothing changes nothing.
  void OnSelectChange();
  // The selected ship's upgrade (5504/5) unless it has no next level.
  void Upgrade();
  void Close();
  // The 3v3 guide opened at the blueprint page.
  void Explanation();
  void AddListener();
  void RemoveListener();

 private:
  std::shared_ptr<MatchShipItem> lastSelect_;
  std::vector<Messenger::Subscription> subscriptions_;
  plat::bind::Subscription selection_;
};

class POP_Matching3v3Ships_View : public Corvane::UI::UIInterface {
 public:
  POP_Matching3v3Ships_View() = default;
  POP_Matching3v3Ships_View(const POP_Matching3v3Ships_View& other) : UIInterface(other) {}

  std::shared_ptr<POP_Matching3v3Ships_Model> m_model;

  void Awake() override;
  void OnDestroy() override;
  // Asks for the ships (5501/20), listens, refreshes from what the manager holds, shows.
  void show(const Corvane::UI::UIArgs& args) override;
  // Hides, clears the selection and stops listening; the view is kept.
  void hide() override;
  void back() override {}
  void Clear() override {}
};
