#pragma once
// ActivityAwardItem: the award cell of activity and war award lists. Filled from a
// server icon record (its picture, name, count text, quality and tip), from a
// season reward (its picture, the text under it and its quality) or from a
// sprite and a count (the count abbreviated, no name, no quality), or from a
// battle pass icon record (as a server icon, its count a ready text). Refreshed in
// place, so a reused list keeps its cells. The tip goes to the tooltip holder of the
// widget's "Icon", when it has one.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/BattlePassClient.pb.h"
#include "proto/Object.pb.h"
#include "proto/SeasonClientProto.pb.h"

class ActivityAwardItem : public plat::ui::ItemContext {
 public:
  explicit ActivityAwardItem(const Proto::Icon& icon);
  explicit ActivityAwardItem(const Proto::Reward& reward);
  ActivityAwardItem(std::string iconName, std::int64_t count);
  explicit ActivityAwardItem(const Proto::BattlePassPropsIcon& icon);

  void Refresh(const Proto::Icon& icon);
  void Refresh(const Proto::Reward& reward);
  void Refresh(std::string iconName, std::int64_t count);
  void Refresh(const Proto::BattlePassPropsIcon& icon);
  void ItemObjectInit(plat::GameObject& object) override;

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> CountProperty;
  plat::bind::Property<bool> ShowQualityProperty{false};
  plat::bind::Property<std::string> QualityColorProperty;
  plat::bind::Property<std::string> TipProperty;
  // A number the cell's owner keeps on it (an exchange's count per exchange);
  // the cell never sets it.
  plat::bind::Property<std::int32_t> PriceProperty{0};
  // The server icon record of the last refresh from one; none otherwise.
  std::optional<Proto::Icon> m_actProps;

 private:
  void registerAll();
  void showIcon(const std::string& path, const std::string& name, const std::string& count, std::int32_t quality,
                const std::string& tip);
};
