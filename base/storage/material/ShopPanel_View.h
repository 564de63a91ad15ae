#pragma once
// The material shop, the "ShopPanel" child of the warehouse's material page:
// military integral exchanged for materials of the shop's goods table, grouped
// in four quality levels unlocked by honour level (White 1, Blue 5, Purple 9,
// Orange 13). The count to buy (0 to 999) by taps, by holding "Add" or "Reduce",
// or typed; the purchase checks, then 3037/2; the time to the server's next
// refresh of the purchase limits, counted on while shown, then 3037/1.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/items/MaterialButton.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/binding/ItemContext.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class ShopPanel_View;

// One level tab of the shop.
class MaterialLevel : public plat::ui::ItemContext {
 public:
  MaterialLevel(const std::string& name, std::int32_t level);

  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::int32_t> LevelProperty{0};
  plat::bind::Property<bool> LockedProperty{false};
  plat::bind::Property<bool> BeSelectedProperty{false};
};

class ShopPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t Shop_None = -1, Shop_White = 0, Shop_Bule = 1, Shop_Purple = 2, Shop_Orange = 3;
  static constexpr std::int32_t kMaxCount = 999;
  static constexpr const char* kShortColour = "#EF3E3E";
  static constexpr const char* kPlainColour = "#FFFFFF";

  explicit ShopPanel_Model(plat::Ref<ShopPanel_View> view);

  plat::bind::ObservableList<MaterialLevel> MaterialLevelList;
  plat::bind::ObservableList<MaterialButton> ShopList;
  plat::bind::Property<std::int32_t> PriceProperty{0};
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> DescribeProperty;
  plat::bind::Property<std::int32_t> CanBuyProperty{0};
  plat::bind::Property<std::int32_t> HaveProperty{0};
  plat::bind::Property<std::int32_t> NeedProperty{0};
  plat::bind::Property<std::string> ColorNeedProperty{kPlainColour};
  plat::bind::Property<std::int32_t> CountProperty{0};
  plat::bind::Property<bool> ShowTimeProperty{false};
  plat::bind::Property<std::string> TimeProperty;
  plat::bind::Property<bool> LockedProperty{false};
  plat::bind::Property<std::string> LockedTipProperty;
  plat::bind::Property<std::string> LockedTip2Property;
  plat::bind::Property<std::string> LockedIconProperty;

  std::int32_t shopIndex = Shop_None;
  std::shared_ptr<MaterialButton> lastShopMaterialSelected;

  void InitMaterialLevelList();
  void SelectMaterialLevel(std::int32_t index);
  void OnSelectMaterialLevel();
  void RefreshShopList(std::int32_t index);
  void SelectShopMaterial(std::int32_t position);
  void OnSelectShopMaterial();
  void ChooseShopMaterialBySid(std::int16_t sid);
  static std::int32_t ChooseSelectIndexWithSid(std::int16_t sid);
  void RefreshShopMaterialInfo(const std::shared_ptr<const MilitaryGoods>& goods);
  void refreshTime(std::int32_t seconds);
  // Clamped to 0 … 999; Need follows.
  void SetCount(std::int32_t value);
  void Need(std::int32_t value);
  // The typed count: "" reads 1, a text that is no number 0; clamped as SetCount.
  void SetCountFromText(const std::string& text);

  void AddCount();
  void ReduceCount();
  void Buy();
  void Exit();

  // The chosen material's goods row, or none.
  std::shared_ptr<const MilitaryGoods> chosenGoods() const;

 private:
  void lastSelected(std::shared_ptr<MaterialButton> cell);

  plat::Ref<ShopPanel_View> m_view;
  plat::bind::Subscription levelSelection_, shopSelection_;
};

class ShopPanel_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kRepeatStart = 0.3f;
  static constexpr float kRepeatFastest = 0.05f;
  static constexpr std::size_t kMaxHits = 10;
  static constexpr float kRefreshStep = 60.0f;

  ShopPanel_View() = default;
  ShopPanel_View(const ShopPanel_View& other) : UIInterface(other) {}

  std::shared_ptr<ShopPanel_Model> model;
  std::int32_t selectIndex = 0;
  plat::Ref<plat::ui::TextInput> inputFile;
  plat::Ref<plat::GameObject> effectPos;
  bool needBack = false;

  void Awake() override;
  void OnDestroy() override { subscriptions_.clear(); }
  // No arguments: the White level. One or two integers: that level index, and the
  // material of that row id chosen.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override { hide(); }
  void Clear() override {}

  void InputSelectStatus(bool selected);
  void OnSubmite();
  void StartQuickExchange();
  void StopQuickExchange();

 private:
  plat::Routine QuickExchange();
  plat::Routine RefreshTime();

  std::vector<Messenger::Subscription> subscriptions_;
  plat::bind::Subscription inputSubmit_;
  // The ray hits of the hold, kept for the panel's life.
  std::vector<plat::ui::UiHit> hits_;
};
