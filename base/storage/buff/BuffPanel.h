#pragma once
// The warehouse buff tab (BuffPanel with BuffPanel_Model): one sequence of the
// held buff items, the catalogue's buff items not held and the speed-up
// hourglasses, each part by (sortid, row id), dealt 29 to a page; the selected
// entry's name, description and price; using a held buff item and buying a buff
// item or an hourglass for coin. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/storage/StorageGrid.h"
#include "base/storage/buff/BuffStorageButton.h"
#include "base/turrets/tabs/UnitTab_Model.h"
#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class BuffPanel;

class BuffPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t BGridNum = 29;

  // One entry of the sequence: a buff item or an hourglass.
  struct Entry {
    std::shared_ptr<const Props> gear;
    std::shared_ptr<const TimeHourglass> hourglass;
  };

  BuffPanel_Model();

  // The tab whose buy buttons anchor the purchase effect; none leaves it out.
  plat::Ref<BuffPanel> m_view;
  std::int32_t curBuffPageIndex = 1;
  std::int32_t totalBuffPage = 0;
  // Buff items over all pages.
  std::int32_t buffCount = 0;
  std::map<std::int32_t, std::vector<Entry>> buffTempDic;

  StorageGrid<BuffStorageButton> grid;
  plat::bind::Property<std::int32_t> PageTypeProperty{BuffStorageButton::Type_Buff};
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> DescribeProperty;
  plat::bind::Property<std::string> BuffCostProperty;
  plat::bind::Property<bool> HasThisBuffProperty{false};
  plat::bind::Property<std::string> PageProperty;
  plat::bind::Property<bool> HasNextPageProperty{false};
  plat::bind::Property<bool> IsShowInfoProperty{false};

  std::shared_ptr<BuffStorageButton> cellAt(int index) const { return grid.cellAt(index); }
  std::shared_ptr<BuffStorageButton> selectedCell() const { return grid.selected(); }

  // Shown: listener added, list built, page 1 shown; a second argument read as a
  // decimal row id (a text that is not one is ignored) selects that hourglass.
  void ShowTab(const Corvane::UI::UIArgs& args);
  void HideTab(bool clearNew);

  void RefreshBuffList();
  // A page that does not exist shows the last one.
  void ShowBuffPage(std::int32_t page);
  void Refresh() { ShowBuffPage(1); }
  void SetSelectedBuff(int index);
  void OnSelectBuff();
  // The page and cell of the hourglass, else cell 0 of the page shown.
  void SetSelectedTimeHourBySid(std::int16_t sid);
  void RefreshBuffInfo(const std::shared_ptr<const Props>& gear);
  void RefreshGlassInfo(const std::shared_ptr<const TimeHourglass>& hourglass);
  // "[C74242]X{0:N0}[-]" when the coin is short, else "[DCDCDC]X{0:N0}[-]".
  static std::string PriceText(std::int32_t price);

  // Commands.
  void UseBuff();
  // With the coin: the produce effect on the cell, the request of the entry's kind
  // and the finish effect at that kind's buy button.
  void BuyBuff();
  void NextPage() { ShowBuffPage(StorageNextPage(curBuffPageIndex, totalBuffPage)); }
  void Sort();

  // Replies.
  void OnUsed();
  void OnBought(std::int16_t sid);
  void OnHourglassesRefreshed();

 private:
  std::vector<Messenger::Subscription> subscriptions_;
  plat::bind::Subscription selection_;
};

class BuffPanel : public UnitTabView<BuffPanel_Model> {
 public:
  BuffPanel() = default;
  BuffPanel(const BuffPanel& other) : UnitTabView(other) {}

  void Awake() override;

  // The buy buttons of the buff and the hourglass info areas; either may be absent.
  plat::Ref<plat::GameObject> BuffBuyBtn, timeHourglassBtn;
};
