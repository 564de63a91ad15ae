#pragma once
// The warehouse equipment tab (EquipPanel with EquipPanel_Model): the player's
// equipment sorted by (level descending, type, uid) and dealt into pages of 29, the
// selected piece's name, attribute and top-level state, and the ways to
// strengthen, wear and decompose it. It follows the make, strengthen and
// decompose replies while shown. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/storage/StorageGrid.h"
#include "base/storage/equip/EquipStorageButton.h"
#include "base/turrets/tabs/UnitTab_Model.h"
#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "ui/shell/UIModel.h"

class EquipPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t EGridNum = 29;
  // The decompose dialog's kind of an equipment piece; the strengthen pop-up's
  // place of a warehouse piece.
  static constexpr std::int32_t Type_Equip = 3, PACKAGE = 1;

  EquipPanel_Model();

  std::int32_t curEquipPageIndex = 1;
  std::int32_t totalEquipPage = 0;
  std::map<std::int32_t, std::vector<std::int32_t>> EquipTempDic;

  StorageGrid<EquipStorageButton> grid;
  plat::bind::Property<std::string> PageProperty;
  plat::bind::Property<bool> HasNextPageProperty{false};
  plat::bind::Property<bool> IsShowInfoProperty{false};
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> DescribeIconProperty;
  plat::bind::Property<std::string> DescribeNameProperty;
  plat::bind::Property<std::string> DescribeValueProperty;
  plat::bind::Property<bool> isMaxProperty{false};

  std::shared_ptr<EquipStorageButton> cellAt(int index) const { return grid.cellAt(index); }
  std::shared_ptr<EquipStorageButton> selectedCell() const { return grid.selected(); }

  // Shown: listeners added, cells emptied, pages rebuilt, page 1 shown, cell 0 selected.
  void ShowTab(const Corvane::UI::UIArgs& args);
  // Hidden: with clearNew the page's new marks cleared; listeners and selection dropped.
  void HideTab(bool clearNew);

  void RefreshEquipList();
  // A page that does not exist shows the last one; with no pages the tab is empty.
  void ShowEquipPage(std::int32_t page);
  void Refresh() { ShowEquipPage(1); }
  void ClearEquipPage();
  // Selects the cell when it shows a piece.
  void SetSelectEquip(int index);
  // The last selected cell again while it shows a piece, else cell 0.
  void SetSelectEquip();
  void OnSelectEquip();
  void RefreshEquipInfo(const std::shared_ptr<Equipment>& piece);
  // A text of the row that does not parse is logged and leaves the value empty.
  void RefreshDes(const Equipment& piece);
  void CloseNew();
  // Higher level first, then lower type, then lower uid.
  static bool SortByID(const Equipment& a, const Equipment& b);

  // Commands.
  void NextPage() { ShowEquipPage(StorageNextPage(curEquipPageIndex, totalEquipPage)); }
  void Sort();
  void OpenUpDetailPanel();
  void InstallEquipment();
  void OpenDecomposePanel();

  // Replies.
  void OnMade(std::int32_t uid);
  void OnStrengthened(std::int32_t uid);
  void OnDecomposed();

 private:
  std::vector<Messenger::Subscription> subscriptions_;
  plat::bind::Subscription selection_;
};

class EquipPanel : public UnitTabView<EquipPanel_Model> {
 public:
  EquipPanel() = default;
  EquipPanel(const EquipPanel& other) : UnitTabView(other) {}
  // Empties the cell list; the next build makes 29 new cells.
  void Clear() override;
};
