// The map model's answers to the map-war battles: the corps and enemy names,
// the battle's tactical weapons, the personal report and the cell a battle won.
#include <utility>

#include "battle/ammo/AmmoManager.h"
#include "battle/session/mapwar/MapWarModel.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "core/tables/rows/Combat.h"
#include "platform/log/Log.h"
#include "player/map/Slg.h"
#include "player/map/MapView.h"
#include "player/map/SlgManager.h"
#include "proto/Parse.h"
#include "proto/SlgClient.pb.h"

namespace {

void appendPersonalReport(std::span<const std::uint8_t> bytes) {
  Proto::LOGIC_CLIENT_BATTLE_END_REPORT end;
  if (!Proto::parseBounded(end, bytes.data(), bytes.size())) {
    plat::log::warning("map battle end: the report is no message; the personal report unchanged");
    return;
  }
  Slg& slg = Slg::instance();
  if (!slg.PersonalPeport) slg.PersonalPeport = std::make_shared<Proto::LOGIC_CLIENT_GET_SLG_REPORT>();
  *slg.PersonalPeport->add_battle_report() = end.battlereport();
}

// The cell passes to the player's side as a destroyed building (type 3), redrawn.
void takeCell(std::int32_t x, std::int32_t y) {
  Slg& slg = Slg::instance();
  std::shared_ptr<SlgGridInfo> cell = slg.GetGridInfo(x, y);
  if (!cell) return;
  MapView* view = mapView().For("ChangeOwnState");
  if (view) view->ChangeOwnState(*cell);
  const std::int32_t key = GridPostion::KeyOf(x, y);
  slg.slgFortress.erase(key);
  slg.slgStargate.erase(key);
  if (view) view->RemoveAllBuilding(*cell);
  cell->data->set_corps_id(slg.selfCorpsID);
  cell->data->set_type(3);
  // Only a cell that changed hands loses its mark; a lost or held fight keeps it.
  if (SlgManager* map = SlgManager::Find()) map->CancelMark(x, y);
  if (view) view->RefreshMap({key});
}

}  // namespace

void WireMapWarModel(MapWarServices& s) {
  if (!s.corpsNameInWar) {
    s.corpsNameInWar = [](const std::string& uid) -> std::optional<std::string> {
      for (const OpponetCorp& corps : Slg::instance().AllCorpsInWar) {
        if (corps.uid == uid) return corps.corpsName;
      }
      return std::nullopt;
    };
  }
  if (!s.enemyCorpsID) s.enemyCorpsID = [] { return Slg::instance().enemyCorpsID; };
  if (!s.enemyName) s.enemyName = [] { return Slg::instance().enemyName; };
  if (!s.clearAmmos) s.clearAmmos = [] { Slg::instance().Ammos.clear(); };
  if (!s.addAmmo) {
    s.addAmmo = [](std::int32_t type, std::int32_t index, std::int32_t count) {
      if (type < INT8_MIN || type > INT8_MAX) return false;
      std::shared_ptr<Ammo> ammo = AmmoManager::GetAmmoByType(static_cast<std::int8_t>(type));
      if (!ammo) return false;
      ammo->PosIndex = index;
      ammo->Count = count;
      const std::int8_t key = ammo->type;
      Slg::instance().Ammos.insert_or_assign(key, std::move(ammo));
      return true;
    };
  }
  if (!s.addPersonalReport) s.addPersonalReport = appendPersonalReport;
  if (!s.takeGrid) s.takeGrid = takeCell;
}
