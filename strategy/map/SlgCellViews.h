#pragma once
// The views of one known map cell, by kind: its neutral view, its ownership overlay and
// the view of its building, rented from the map pool under the unit root at the cell's centre. A refresh
// adds what the cell's record calls for, the light check shows or hides the buildings by
// sight, and a removal takes the buildings off with their explosions.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/containers/OrderedMap.h"
#include "platform/core/Ref.h"
#include "player/map/GridPostion.h"
#include "strategy/map/ViewKind.h"

namespace plat {
class GameObject;
}
namespace Proto {
class SlgGrid;
}
class MapUnit;
class SlgMapunitControl;

class SlgCellViews {
 public:
  SlgCellViews(std::int32_t cellKey, SlgMapunitControl& units) : key(cellKey), units_(&units) {}

  std::int32_t key = 0;
  plat::OrderedMap<ViewKind, plat::Ref<plat::GameObject>> m_slgBuildDic;

  // In a solo war nothing is added to a cell out of sight; otherwise a kind without a
  // live view may be added.
  bool CanAddView(ViewKind kind) const;
  plat::GameObject* GetBuild(ViewKind kind) const;
  // Rents the template as the kind's view; none (the kind forgotten) when it cannot be
  // rented.
  plat::GameObject* AddModelToMapDic(std::string_view templateName, ViewKind kind);
  // Back to the pool without an explosion.
  void RemoveBuilding(ViewKind kind);
  // Every view goes (the march models excepted), each building with its explosion; the
  // cell's fortress and star-gate records go from the model.
  void RemoveAllBuilding();
  // The unit's object goes back to the pool; the cell forgets its view of the unit's kind.
  void HideALLView(MapUnit& unit);
  // A gate whose time is up: true when there is no gate view with a unit to finish;
  // otherwise the view leaves its hologram look (which stops the gate's tick) and false.
  bool StargateFinish();

  // The refresh of the cell inside the window (min, max); a base is refreshed wherever it
  // is. Null corners refresh it whatever its place.
  void RefreshMap(const GridPostion* min, const GridPostion* max);
  // The fog round the cell by its light, then the buildings shown or hidden by sight.
  void CheckLight();
  void CheckBuild();
  void CheckBase(bool cansee);

 private:
  // The view of the cell's kind (modelName of its SlgGridConfig row); none without a row
  // or a name.
  void ShowNpcView(const Proto::SlgGrid& record);
  void ShowOwnState();
  void recolourOwn();
  void ShowBaseView();
  // The record made for the cell when the model had none, else null.
  template <class Record>
  std::shared_ptr<Record> showCorpsBuilding(plat::OrderedMap<std::int32_t, std::shared_ptr<Record>>& records, ViewKind kind,
                         std::string_view own, std::string_view other);
  void ShowFortress();
  void ShowStargate();
  void ShowChongDong();
  void ShowCommonFortress();
  void showBySight(ViewKind kind, bool seen);

  SlgMapunitControl* units_;
};
