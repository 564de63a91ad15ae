#pragma once
// An item of the map panel's colonize-ship list: the station and its bound
// values "colonID", "coloneName", "level", "level2", "turretCount",
// "memberCount", "colonizeIcon", "ifselect" and "selectColor", and the command
// "OnSelect". The panel model is held weakly: an item that outlives its panel
// only toggles itself.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class ColonizeStation;
class ColonData;

// The part of the map panel's model that its colonize items change.
struct ColonList {
  std::vector<std::shared_ptr<ColonData>> colonLst;
  std::weak_ptr<ColonData> curColon;
};

class ColonData : public plat::ui::ItemContext, public std::enable_shared_from_this<ColonData> {
 public:
  ColonData(std::shared_ptr<ColonizeStation> station, std::weak_ptr<ColonList> panel);

  bool ifselect() const { return ifselectProperty.get(); }
  // Also colours the item: "#000000" selected, "#dcdcdc" not.
  void ifselect(bool value);
  // Toggles the item; it becomes the panel's current one. Outside a camp battle
  // the others are deselected; in one, a selection past MaxColonFleet is refused
  // with the warning "Tip_FullColonizeInCampBattle".
  void OnSelect();

  std::shared_ptr<ColonizeStation> curStation;
  std::weak_ptr<ColonList> slgModel;

  plat::bind::Property<std::int32_t> colonIDProperty{0};
  plat::bind::Property<std::string> coloneNameProperty;
  plat::bind::Property<std::string> levelProperty;
  plat::bind::Property<std::string> level2Property;
  plat::bind::Property<std::string> turretCountProperty;
  plat::bind::Property<std::string> memberCountProperty;
  plat::bind::Property<std::string> colonizeIconProperty;
  plat::bind::Property<bool> ifselectProperty{false};
  plat::bind::Property<std::string> selectColorProperty;
};
