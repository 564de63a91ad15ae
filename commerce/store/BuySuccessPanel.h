#pragma once
// The sub-panel the store opens over itself after a gift package was bought
// (its "BuySuccess" child): the package's name, its gift chest dropped and
// opened on the chest stage in the sub-panel's own rectangle, then one gift
// cell per content entry. The home scene is hidden while it shows. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commerce/store/GiftItem.h"
#include "core/tables/rows/Items.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class BuySuccessPanel;

class BuySuccessPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr const char* kChest = "Box_5";

  explicit BuySuccessPanel_Model(plat::Ref<BuySuccessPanel> view);

  std::shared_ptr<Goods> goods;
  std::vector<std::shared_ptr<Props>> gearList;
  plat::bind::Property<std::string> GiftPackageNameProperty;
  plat::bind::ObservableList<GiftItem> GiftList;

  // The package's goods from the store's cached tabs and its contents; none, nothing.
  void GetGears(std::int16_t sid);
  // The name, then the chest drops; it opens on landing and the cells fill once it opened.
  void RefreshPage();
  void OnDropHandler();
  void OpenChestHandle() { RefreshGiftList(); }
  void RefreshGiftList();

 private:
  plat::Ref<BuySuccessPanel> m_view;
};

class BuySuccessPanel : public UISubInterface {
 public:
  BuySuccessPanel() = default;
  BuySuccessPanel(const BuySuccessPanel& other) : UISubInterface(other) {}

  std::shared_ptr<BuySuccessPanel_Model> m_model;
  std::int16_t giftSid = 0;
  // The corners of the sub-panel's chest rectangle ("Chest3D/TL_Anchor", "Chest3D/BR_Anchor").
  plat::Ref<plat::GameObject> viewPort_tl, viewPort_br;

  void Awake() override;
  // Element 0 the package's goods row id (any value whose text is a 16-bit number);
  // a second show without a hide does nothing.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;
  void Clear() override;
};
