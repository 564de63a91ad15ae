#pragma once
// The one-button build pop-up "POP_OneBtnBuildShips": the plan cards with their
// needs, the selected plan, and a ship page that picks a ship type and a count for a
// slot of the plan being edited. It is opened beside the panels by the ship factory
// service and not kept in the panel history; closing it destroys it. After a plan is
// produced the refreshed list selects the plan of that number. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/shipyard/plans/ProgramItem.h"
#include "base/shipyard/plans/ProgramShipItem.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/TextInput.h"
#include "proto/Client.pb.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_OneBtnBuildShips_View;

class POP_OneBtnBuildShips_Model : public Corvane::UI::UIModel {
 public:
  // The ship page's count stays within these.
  static constexpr std::int32_t kMinCount = 1, kMaxCount = 99999;

  explicit POP_OneBtnBuildShips_Model(plat::Ref<POP_OneBtnBuildShips_View> view);

  plat::Ref<POP_OneBtnBuildShips_View> m_view;
  // The type of the entry the ship page edits; -1 when it adds to an empty slot.
  std::int32_t editShipType = -1;
  // The number of the plan last produced; none yet: the first plan is selected.
  std::optional<std::int32_t> selectedNum;

  plat::bind::ObservableList<ProgramItem> ProgramList;
  plat::bind::ObservableList<ProgramShipItem> SelectShipList;
  plat::bind::Property<bool> ShowSelectShipProperty{false};
  plat::bind::Property<std::string> HangarPopulationProperty;
  plat::bind::Property<std::int32_t> AddShipCountProperty{1};

  const std::shared_ptr<ProgramItem>& lastSelectPrograItem() const { return lastSelectPrograItem_; }
  // Untoggles the previous card, discarding its edit, then toggles the new one.
  void lastSelectPrograItem(const std::shared_ptr<ProgramItem>& item);
  const std::shared_ptr<ProgramShipItem>& lastSelectShip() const { return lastSelectShip_; }
  void lastSelectShip(const std::shared_ptr<ProgramShipItem>& item);

  // What showing does after the panel shows: asks for the plans, listens, fills.
  void Open();
  // What hiding does before the panel hides.
  void Close();

  void RefreshHangarPopulation();
  void RefreshProgramList();
  void OpenSelectShipPage(std::int32_t shipType);
  void RefreshSelectShipList();
  // Stores the count clamped to [kMinCount, kMaxCount].
  void SetCount(std::int64_t count);
  // A typed count: an empty text or one that is no whole number is ignored; one past
  // 32 bits counts as past the bounds.
  void CountTyped(const std::string& text);
  void RemoveShip(std::int32_t shipType);
  void ProduceResult(const Proto::LOGIC_CLIENT_ONE_POINT_PRODUCE_FORMATION& reply);

  // Commands.
  void Exitpage();
  void CloseSelectShipPage() { ShowSelectShipProperty.set(false); }
  void AddCount() { SetCount(static_cast<std::int64_t>(AddShipCountProperty.get()) + 1); }
  void ReduceCount() { SetCount(static_cast<std::int64_t>(AddShipCountProperty.get()) - 1); }
  void AddTenCount() { SetCount(static_cast<std::int64_t>(AddShipCountProperty.get()) + 10); }
  void ReduceTenCount() { SetCount(static_cast<std::int64_t>(AddShipCountProperty.get()) - 10); }
  void DelecteSelect();
  void SureSelect();

  void AddListener();
  void RemoveListener() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

 private:
  std::shared_ptr<ProgramItem> lastSelectPrograItem_;
  std::shared_ptr<ProgramShipItem> lastSelectShip_;
  std::vector<Messenger::Subscription> listeners_;
  std::vector<plat::bind::Subscription> selections_;
};

class POP_OneBtnBuildShips_View : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kPanel = "POP_OneBtnBuildShips";

  POP_OneBtnBuildShips_View() = default;
  POP_OneBtnBuildShips_View(const POP_OneBtnBuildShips_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_OneBtnBuildShips_Model> m_model;
  // "SelectShipsPage/Input"; its changes are the typed counts.
  plat::Ref<plat::ui::TextInput> countInput;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  // Hides the pop-up and destroys its object.
  void Close();
  void SetCountText(const std::string& text);

  static void Register();

 private:
  plat::ui::Connection countChanged_;
};
