/*
 * Fills one award cell from four kinds of source. Each constructor registers the bindable
 * properties once and then runs the matching Refresh, which can be called again on a reused cell.
 * The two icon records share showIcon, which also hands the tip to the widget; the reward and the
 * sprite set the properties themselves.
 */
#include "ui/cells/ActivityAwardItem.h"

#include <string_view>
#include <utility>

#include "core/ResourceDefine.h"
#include "core/tools/NumberTexts.h"
#include "ui/services/widgets/BMTip.h"

ActivityAwardItem::ActivityAwardItem(const Proto::Icon& icon) {
  registerAll();
  Refresh(icon);
}

ActivityAwardItem::ActivityAwardItem(const Proto::Reward& reward) {
  registerAll();
  Refresh(reward);
}

ActivityAwardItem::ActivityAwardItem(std::string iconName, std::int64_t count) {
  registerAll();
  Refresh(std::move(iconName), count);
}

ActivityAwardItem::ActivityAwardItem(const Proto::BattlePassPropsIcon& icon) {
  registerAll();
  Refresh(icon);
}

void ActivityAwardItem::registerAll() {
  registerProperty("Icon", IconProperty);
  registerProperty("Name", NameProperty);
  registerProperty("Count", CountProperty);
  registerProperty("ShowQuality", ShowQualityProperty);
  registerProperty("QualityColor", QualityColorProperty);
  registerProperty("Tip", TipProperty);
  registerProperty("Price", PriceProperty);
}

// Quality 0 turns the quality mark off and any other value turns it on; a quality without a colour
// gives an empty colour string.
void ActivityAwardItem::showIcon(const std::string& path, const std::string& name, const std::string& count,
                                 std::int32_t quality, const std::string& tip) {
  IconProperty.set(path);
  NameProperty.set(name);
  CountProperty.set(count);
  ShowQualityProperty.set(quality != 0);
  QualityColorProperty.set(std::string(ResourceDefine::GetEquipQulityCololr(quality).value_or(std::string_view{})));
  TipProperty.set(tip);
  HandTipToIcon(itemObject.get(), "Icon", tip);
}

// A cell filled before it had its widget hands over here the tip kept in TipProperty.
void ActivityAwardItem::ItemObjectInit(plat::GameObject& object) {
  plat::ui::ItemContext::ItemObjectInit(object);
  HandTipToIcon(&object, "Icon", TipProperty.get());
}

void ActivityAwardItem::Refresh(const Proto::Icon& icon) {
  // Keeps a copy, so the record does not depend on the caller's; the other overloads reset it, so
  // no earlier record stays behind.
  m_actProps = icon;
  showIcon(icon.path(), icon.name(), icon.counttip(), icon.quality(), icon.tip());
}

void ActivityAwardItem::Refresh(const Proto::BattlePassPropsIcon& icon) {
  m_actProps.reset();
  showIcon(icon.path(), icon.name(), icon.count(), icon.quality(), icon.tip());
}

// The name is emptied, or a reused cell would keep the one from its last record.
void ActivityAwardItem::Refresh(const Proto::Reward& reward) {
  m_actProps.reset();
  IconProperty.set(reward.path());
  NameProperty.set(std::string{});
  CountProperty.set(reward.foot_mark());
  ShowQualityProperty.set(reward.quality() != 0);
  QualityColorProperty.set(std::string(ResourceDefine::GetEquipQulityCololr(reward.quality()).value_or(std::string_view{})));
  TipProperty.set(std::string{});
}

void ActivityAwardItem::Refresh(std::string iconName, std::int64_t count) {
  m_actProps.reset();
  IconProperty.set(std::move(iconName));
  NameProperty.set(std::string{});
  CountProperty.set(NumberTexts::GetNumberAbbreviation(count));
  ShowQualityProperty.set(false);
  QualityColorProperty.set(std::string{});
  TipProperty.set(std::string{});
}
