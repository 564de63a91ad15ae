#pragma once
// What the warehouse turret and guard tabs share: 29 grid cells created once and
// refilled, the owned units dealt into pages of 29 from 1, the page text, the
// selection that an empty cell gives back, selection by uid, the detail area's
// common values, the new marks cleared on hiding, and the commands on the selected
// unit (upgrade pop-up, decompose dialog, upgrade cancel). The concrete tabs add
// their own values, listeners and differences. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/turrets/tabs/StorageCells.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class DelyEvent;

// The upgrade pop-up's template, opened with (the cell, kind).
inline constexpr const char* kUnitUpgradePopup = "POP_TurretOrGuardUp";

// The uid a tab's argument names, read from its text by the invariant integer rules;
// none for anything else.
std::optional<std::int32_t> UidArgument(const Corvane::UI::UIArgs& args, std::size_t index);

template <class Cell>
class UnitTab_Model : public Corvane::UI::UIModel {
 public:
  using Kind = typename Cell::UnitKind;
  using Unit = typename Cell::Unit;
  using UnitPtr = std::shared_ptr<Unit>;
  using Event = typename Cell::Event;
  static constexpr std::int32_t BGridNum = 29;

  // listName, haveName, nameName: the bound names of the grid, the page's
  // has-a-unit flag and the unit's name; tabKind the pop-up's kind (2, 6),
  // dialogKind the decompose dialog's (1, 2).
  UnitTab_Model(const char* listName, const char* haveName, const char* nameName, std::int32_t tabKind,
                std::int32_t dialogKind);
  ~UnitTab_Model() override;

  std::int32_t curPageIndex = 1;
  std::int32_t totalTurretPage = 0;
  std::map<std::int32_t, std::vector<UnitPtr>> pages;

  plat::bind::ObservableList<Cell> List;
  plat::bind::Property<std::string> PageProperty;
  plat::bind::Property<bool> HasNextPageProperty{false};
  plat::bind::Property<bool> HaveProperty{false};
  plat::bind::Property<bool> IsShowInfoProperty{false};
  plat::bind::Property<bool> IsLockDesProperty{false};
  plat::bind::Property<std::string> TurretStateProperty;
  plat::bind::Property<bool> ISMAXProperty{false};
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<float> RangeProperty{0.0f};
  plat::bind::Property<std::int32_t> EnergyProperty{0};
  plat::bind::Property<std::string> ArmorIconProperty;
  plat::bind::Property<std::string> ArmorNameProperty;

  const std::shared_ptr<Cell>& lastSelected() const { return lastSelected_; }
  // Moves the Toggle mark from the cell selected before to this one.
  void lastSelected(std::shared_ptr<Cell> cell);
  std::shared_ptr<Cell> cellAt(int index) const { return List.at(static_cast<std::size_t>(index)); }
  std::shared_ptr<Cell> selectedCell() const { return List.selectedItem(); }
  // The first cell showing the uid; -1 when none does.
  int indexOfUid(std::int32_t uid) const;

  // The tab is shown: listeners added, pages rebuilt, page 1 shown; with a second
  // argument naming a uid, that unit selected and the pop-up opened 0.1 s later.
  void ShowTab(const Corvane::UI::UIArgs& args);
  // Hidden: listeners removed, the pending pop-up dropped, with clearNew the page's new marks.
  void HideTab(bool clearNew);

  void RefreshList();
  void ShowPage(std::int32_t targetPage);
  void SetSelected(int index);
  void OnSelect();
  void SetSelectByUid(std::int32_t uid);
  void SetUpgradeState();
  void CloseNew();
  // The detail area for the unit (none: nothing); closes the pop-up with bClose,
  // else points it at the selected cell.
  void refreshInfo(const UnitPtr& unit, bool bClose);
  // TurretState from the selected cell's timer.
  void RelabelState();

  // Commands.
  void Upgrade();
  void StateClick();
  void Remove();
  void Cancel();
  void realCancel();
  void NextPage();
  // Rebuilds the pages and shows the page.
  void Refresh(std::int32_t page);

  // Reactions the tabs share.
  void OnUpgradeStarted(const std::shared_ptr<Event>& event);
  void OnSold(std::int32_t removedUid);
  // The cell showing the unit's uid shows the new object.
  void OnUnitReplaced(const UnitPtr& unit);
  void OnHourglassRefreshed();
  // A granted upgrade cancel: the selected cell drops its upgrade and the pop-up follows it.
  void OnCancelled();

 protected:
  virtual void fillInfo(const UnitPtr& unit) = 0;
  virtual void setLockDes(bool value) { IsLockDesProperty.set(value); }
  virtual void announceSelected(const UnitPtr&) {}
  virtual void subscribe(std::vector<Messenger::Subscription>& into) = 0;

  std::int32_t tabKind_;
  std::int32_t dialogKind_;

 private:
  std::shared_ptr<Cell> lastSelected_;
  std::vector<Messenger::Subscription> subscriptions_;
  plat::bind::Subscription selection_;
  std::shared_ptr<DelyEvent> pendingUpgrade_;
};

// The view of a tab: makes its model on waking, shows it once while hidden and hides
// it once while shown; ShowNew marks a show whose hiding clears the new marks.
template <class Model>
class UnitTabView : public UISubInterface {
 public:
  void Awake() override {
    m_model = std::make_shared<Model>();
    initContext(m_model);
  }
  void Clear() override {}
  void ShowMySelf(const Corvane::UI::UIArgs& args) override {
    if (!CanShow()) return;
    ShowNew = true;
    m_model->ShowTab(args);
  }
  void HideMySelf() override {
    if (!CanHide()) return;
    m_model->HideTab(ShowNew);
    ShowNew = false;
  }

  std::shared_ptr<Model> m_model;
  bool ShowNew = false;

 protected:
  UnitTabView() = default;
  UnitTabView(const UnitTabView& other) : UISubInterface(other) {}
};
