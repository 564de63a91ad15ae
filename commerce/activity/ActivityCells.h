#pragma once
// The activity screens' small cells: the left-hand list entry of one activity
// record (title, picture, selection, red dot; a blueprint-customize record asks
// for its activity again on each click) and the item-collection cell (a
// material, crystal, metal or coin amount with its fly-to-bar effect kind and
// anchor). Also the activity panel pair, which only shows and hides. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "commerce/activity/ActivityInfoItem.h"
#include "core/tables/rows/Items.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class ActivityItem : public plat::ui::ItemContext, public std::enable_shared_from_this<ActivityItem> {
 public:
  static constexpr std::int32_t Type_Task = ActivityInfoItem::Type_Task, Type_Exchange = ActivityInfoItem::Type_Exchange,
                                Type_Advert = ActivityInfoItem::Type_Advert, Type_Notice = ActivityInfoItem::Type_Notice,
                                Type_BlueMapCustomizeInfo = ActivityInfoItem::Type_BlueMapCustomizeInfo;

  explicit ActivityItem(std::shared_ptr<const ActivityInfoItem> info);
  void Refresh(std::shared_ptr<const ActivityInfoItem> info);
  // The dot: the record's HasOverTask with exchanges counted.
  void RefreshAlert();
  // A kind-6 record asks for its activity (3060/2); then E_Select_Left_Activity
  // goes out with this cell.
  void OnSelect();

  std::shared_ptr<const ActivityInfoItem> m_infoItem;
  std::int32_t m_index = 0;
  std::int32_t m_type = 0;
  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<bool> HasOverActivityProperty{false};
};

class ArcitleItem : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t TYPE_MATERIAL = 1, TYPE_CRYTAL = 2, TYPE_METAL = 3, TYPE_COIN = 4;
  static constexpr std::int32_t effectType_Metal = 1, effectType_Crystal = 2, effectType_Coin = 3;

  // prop: the material row for TYPE_MATERIAL, else unused (may be null).
  ArcitleItem(std::int32_t type, std::int32_t amount, const Props* prop);
  void Refresh(std::int32_t type, std::int32_t amount, const Props* prop);

  plat::bind::Property<std::int32_t> ArcitleTypeProperty{0};
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> CountProperty;
  plat::bind::Property<std::string> ItemIconProperty;
  plat::bind::Property<std::string> qualityProperty;
  const std::string& Quality() const { return qualityProperty.get(); }
  std::int32_t effectType = 0;
  // The widget's "Root" child, where the effect starts; none before binding.
  plat::Ref<plat::GameObject> effectTrans;

  void ItemObjectInit(plat::GameObject& object) override;
};

class Activity_Model : public Corvane::UI::UIModel {};

class Activity_View : public Corvane::UI::UIInterface {
 public:
  Activity_View() = default;
  Activity_View(const Activity_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<Activity_Model> model;

  void Awake() override;
  void show(const Corvane::UI::UIArgs&) override { Corvane::UI::UIInterface::show({}); }
  void hide() override { Corvane::UI::UIInterface::hide(); }
  void back() override {}
  void Clear() override {}
};
