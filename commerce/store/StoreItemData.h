#pragma once
// One goods cell of the store screen: a goods row turned into the values of its
// widget, the sub-layout chosen by CurIndex (month card, normal, limited, skin,
// chest, blueprint), the award icons, the price area and the buttons' commands
// (buy, buy a chest, the tip). The screen refreshes cells in place, drops the
// ones that turn invisible and locks them all while a real-money payment runs.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "commerce/store/StorePropItem.h"
#include "core/tables/rows/Items.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/services/tooltip/TipBMPItem.h"

class StoreItemData : public plat::ui::ItemContext {
 public:
  // CurIndex values: the widget's sub-layouts (there is no 5).
  static constexpr std::int32_t None = 0, MoonCard = 1, Normal = 2, Box = 3, Limited = 4, Skin = 6, Material = 7,
                                BlueMap = 8;
  static constexpr const char* purple = "B975ED";
  static constexpr const char* white = "ffffff";
  static constexpr const char* yellow = "F2B61B";

  // Whether the platform payment service has reported its products; a cell refuses
  // to buy before (the store screen's model sets it when it registers).
  static inline bool paymentProductsLoaded = false;

  using BuyBoxCallback = std::function<void(const std::shared_ptr<Goods>&)>;

  StoreItemData(std::shared_ptr<Goods> goods, BuyBoxCallback buyBox);

  void refresh(std::shared_ptr<Goods> goods);
  void refreshSafeTimeCD();
  void RefreshCoinScv() { CostProperty.set(std::to_string(m_costCount)); }

  std::int32_t LimiteTime() const { return m_item ? m_item->remainTime : 0; }
  void LimiteTime(std::int32_t seconds);
  void Multiple(const std::string& text);
  void LimitedTime(const std::string& text);
  // The widget object's name read as a decimal position; when it is not one (or
  // there is no widget), the cell's place in its list; -1 without either.
  std::int32_t m_Index() const;
  // The cell's place in the list that holds it; set by that list's owner.
  std::function<std::int32_t(const StoreItemData&)> placeInList;

  void BuyAction();
  void BuyBox();
  void OpenTip();
  void CloseTip() { ShowTipProperty.set(false); }
  void PlayTween();

  static bool GoodsIsNull(Goods& goods);
  static bool IsHaveSkill(const std::string& text) { return !text.empty() && text != "??"; }
  static std::string Reverse(const std::string& text) { return text + "_01"; }

  const std::shared_ptr<Goods>& item() const { return m_item; }
  std::int32_t valueCount() const { return m_valueCount; }
  std::int32_t costCount() const { return m_costCount; }

  plat::bind::Property<std::int32_t> CurIndexProperty{Normal};
  plat::bind::Property<bool> VisiableProperty{true};
  plat::bind::Property<bool> LockThisProperty{false};
  plat::bind::Property<std::string> InfoProperty;
  plat::bind::Property<std::string> ItemIconProperty;
  // The background picture's name.
  plat::bind::Property<std::string> BGProperty;
  plat::bind::Property<std::string> CostProperty;
  plat::bind::Property<std::string> costColorProperty;
  plat::bind::Property<std::string> CostTypeProperty;
  plat::bind::Property<bool> ShowTimeProperty{false};
  plat::bind::Property<std::string> TipProperty;
  plat::bind::Property<bool> HaveTipProperty{false};
  plat::bind::Property<bool> ShowTipProperty{false};
  plat::bind::Property<std::string> ValueProperty;
  plat::bind::Property<bool> ShowGivingProperty{false};
  plat::bind::Property<std::string> MeritProperty;
  plat::bind::Property<std::string> CardNumsProperty;
  plat::bind::Property<bool> IsScvProperty{false};
  plat::bind::Property<bool> IsDoubleProperty{false};
  plat::bind::Property<bool> ShowLimitedProperty{false};
  plat::bind::Property<std::int32_t> LimitedCountProperty{0};
  plat::bind::Property<std::string> LimitedTimeProperty;
  plat::bind::Property<std::string> MultipleProperty;
  plat::bind::Property<std::string> NameColorProperty;
  plat::bind::Property<std::string> RatioColorProperty;
  plat::bind::Property<std::string> ShipIconProperty;
  plat::bind::Property<bool> IsSkinProperty{true};
  plat::bind::Property<bool> IsBMProperty{true};
  plat::bind::ObservableList<StorePropItem> GearItemList;
  plat::bind::ObservableList<TipBMPItem> BMPropertyList;
  plat::bind::Property<std::string> BMNameProperty;
  plat::bind::Property<std::string> FrameProperty;
  plat::bind::Property<std::string> BGSpriteProperty;
  plat::bind::Property<std::string> SkillNameProperty;
  plat::bind::Property<std::string> SkillSpriteProperty;
  plat::bind::Property<bool> HaveSkillProperty{false};
  plat::bind::Property<bool> IsSkillProperty{false};
  plat::bind::Property<std::string> ResearchLevelProperty;
  plat::bind::Property<bool> IsResearchProperty{false};
  // Bound, never set by the cell.
  plat::bind::Property<std::string> DesProperty;
  plat::bind::Property<bool> InTradeProperty{false};
  plat::bind::Property<bool> IsShowCostProperty{false};
  plat::bind::Property<std::string> BMNameColorProperty;

 private:
  void RefreshCost();
  void RefreshGears();
  void RefreshLimited();
  void RefreshSkinItem();
  void RefreshMonthCard();
  void InitBlueMap();
  void showCoinPrice();

  std::shared_ptr<Goods> m_item;
  std::int32_t m_valueCount = 0;
  std::int32_t m_costCount = 0;
  BuyBoxCallback m_BuyBoxCallback;
  plat::Ref<plat::ui::PlayTween> m_Tween;
};
