#pragma once
// One plan card of the one-button build pop-up: the plan (shared with the plan
// table, edited in place), its six ship slots, its population and metal needs in
// their colours, the selected look and edit mode. Edit records copies of the
// entries; leaving the edit without saving puts those copies back, so changes made
// to an entry in place are undone too. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/shipyard/plans/ProgramShipItem.h"
#include "base/shipyard/plans/ShipFactoryPrograms.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/Collider.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/Object.pb.h"

class ProgramItem : public plat::ui::ItemContext {
 public:
  static constexpr std::size_t kSlots = 6;

  explicit ProgramItem(const ShipFactoryPrograms::PlanPtr& plan);

  ShipFactoryPrograms::PlanPtr m_data;
  std::int32_t needPopulation = 0;
  std::int32_t needMetalValue = 0;
  plat::Ref<plat::ui::Collider> boxCollider;
  std::vector<Proto::formation> initFormations;

  plat::bind::Property<bool> ShowEditBtnProperty{false};
  plat::bind::Property<std::string> MakeBtnTextProperty;
  plat::bind::Property<std::string> MakeBtnColorProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> NeedPopulationProperty;
  plat::bind::Property<std::string> NeedMetalValueProperty;
  plat::bind::ObservableList<ProgramShipItem> ShipList;

  bool Toggle() const { return toggle_.get(); }
  // The selected look; the card's collider is off while selected.
  void Toggle(bool value);
  bool ShowEdit() const { return showEdit_.get(); }
  // Edit mode, on the card and its six slots.
  void ShowEdit(bool value);

  // Shows the plan (null changes nothing): name, edit button, not selected, not editing.
  void Refresh(const ShipFactoryPrograms::PlanPtr& plan);
  void InitShipList();
  // Puts each entry of an owned ship type into the next slot (renumbering its index)
  // and totals their needs in 64 bits, saturated to 32.
  void RefreshShipList();
  void RecordListData();
  // Leaves edit mode and puts the recorded copies back as the plan's entries.
  void ReduceListData();

  // Commands.
  void Edit();
  void Make();

  void ItemObjectInit(plat::GameObject& object) override;

 private:
  plat::bind::Property<bool> toggle_{false};
  plat::bind::Property<bool> showEdit_{false};
};
