#pragma once
// The warehouse material tab (MaterialPanel with MaterialPanel_Model): the held
// materials by (sortid, row id) in pages of 29, the selected one's name,
// description and the equipment it serves, the player's military points, and the
// resolve pop-up and material shop inside the tab. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/items/CanUpgradeItem.h"
#include "base/storage/StorageGrid.h"
#include "base/items/MaterialButton.h"
#include "base/storage/material/PropsResolve.h"
#include "base/storage/material/ShopPanel_View.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class MaterialPanel;

class MaterialPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t MGridNum = 29;

  explicit MaterialPanel_Model(MaterialPanel& view);

  std::int32_t curMaterailPageIndex = 1;
  std::int32_t totalMaterailPage = 0;
  std::map<std::int32_t, std::vector<std::int16_t>> MaterailTempDic;

  StorageGrid<MaterialButton> grid;
  plat::bind::ObservableList<CanUpgradeItem> CanUpgradeList;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> DescribeProperty;
  plat::bind::Property<std::string> PageProperty;
  plat::bind::Property<bool> HasNextPageProperty{false};
  plat::bind::Property<bool> IsShowInfoProperty{false};
  plat::bind::Property<std::int32_t> HaveJFProperty{0};

  std::shared_ptr<MaterialButton> cellAt(int index) const { return grid.cellAt(index); }
  std::shared_ptr<MaterialButton> selectedCell() const { return grid.selected(); }

  void ShowTab(const Corvane::UI::UIArgs& args);
  void HideTab(bool clearNew);

  // Pages count every held entry (count 0 included); only counts of 1 or more are placed.
  void RefreshMaterialList();
  // A page that does not exist shows the last one.
  void ShowMaterialPage(std::int32_t page);
  void Refresh() { ShowMaterialPage(1); }
  void SetSelectMaterial(int index);
  void OnSelectMaterial();
  void RefreshMaterialInfo(const std::shared_ptr<Props>& material);
  void CloseNew();

  // Commands.
  void NextPage() { ShowMaterialPage(StorageNextPage(curMaterailPageIndex, totalMaterailPage)); }
  void Sort();
  void ResolveProp();
  void BuyMaterials();

  // The pages built again and the page shown again, the selection kept by row id.
  void Redraw();

 private:
  MaterialPanel& m_view;
  std::vector<Messenger::Subscription> subscriptions_;
  plat::bind::Subscription selection_;
};

class MaterialPanel : public UISubInterface {
 public:
  MaterialPanel() = default;
  MaterialPanel(const MaterialPanel& other) : UISubInterface(other) {}
  void Awake() override;
  void Clear() override {}
  // Zero, one or two arguments: one or two open the shop with them.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;

  std::shared_ptr<MaterialPanel_Model> model;
  plat::Ref<ShopPanel_View> ShopPanel;
  plat::Ref<PropsResolve_View> propResolveView;
  bool ShowNew = false;
};
