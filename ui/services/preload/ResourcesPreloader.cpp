/*
 * Fills the template pools from a fixed list, spread over frames so that the loading does not fall
 * into a single one. initResources() walks the list and writes its progress to a static value,
 * which GetPercent() hands to whoever polls it. The two share nothing else, so a reader needs no
 * access to the running routine.
 */
#include "ui/services/preload/ResourcesPreloader.h"

#include "ui/services/ResourcesLoader.h"

namespace {

// Keeps its last value between runs: a second run shows the old figure until its first write.
float& preloadPercent() {
  static float p = 0.0f;
  return p;
}

}  // namespace

// A flat list in load order: the path of template k is at 2 * k, its count text right after, so
// the last path (k = 142) is at 284. Change kTemplateCount along with the list: surplus entries do
// not compile, while missing ones leave empty paths at the end that would still be passed to the
// loader.
const std::array<std::string_view, 2 * ResourcesPreloader::kTemplateCount> ResourcesPreloader::res{
    "flagship_1", "1", "flagship_2", "1", "flagship_3", "1", "s_ship_01", "1", "s_ship_02", "1",
    "CorpsShip_1", "1", "CorpsShip_2", "1", "CorpsShip_3", "1", "ColonizeShip_01", "1",
    "ColonizeShip_02", "1", "ColonizeShip_03", "1", "turret_c51", "1", "turret_c54", "1", "turret_l53", "1",
    "turret_l59", "1", "turret_m52", "1", "turret_m58", "1", "destroy_s", "1", "destroy_m", "1",
    "destroy_l", "1", "destroy_xl", "1", "destroy_xxl", "1", "jumpIn", "1", "EXP-S-1", "1", "EXP-M-1", "1",
    "EXP-L-1", "1", "EXP-XL-1", "1", "EXP-XXL-1", "1", "laser-hit-blue-1", "1", "laser-hit-blue-2", "1",
    "laser-hit-blue-3", "1", "laser-hit-l53", "1", "laser-hit-l59", "1", "laser-hit-red-1", "1",
    "laser-hit-red-2", "1", "laser-hit-red-3", "1", "hit-cannon-m", "1", "hit-laser-m", "1", "hit-m", "1",
    "hit-m-shackle", "1", "hit-c10", "1", "hit-ammoex-m3", "1", "ammo-c6-hit", "1", "ammo-c1", "1",
    "ammo-c2", "1", "ammo-c3", "1", "ammo-c4", "1", "ammo-c5", "1", "ammo-c6", "1", "ammo-c10", "1",
    "ammo-c51", "1", "ammo-c54", "1", "ammo-c57", "1", "ammo-l1", "1", "ammo-l2", "1", "ammo-l3", "1",
    "ammo-l4", "1", "ammo-l5", "1", "ammo-l53", "1", "ammo-l56", "1", "ammo-l59", "1", "ammo-m1", "1",
    "ammo-m2", "1", "ammo-m3", "1", "ammo-m4", "1", "ammo-m5", "1", "ammo-m52", "1", "ammo-m55", "1",
    "ammo-m58", "1", "missile-ex-1", "1", "ammoex_m1", "1", "ammoex_m2", "1", "ammoex_m3", "1",
    "EXP_CCS", "1", "C_m_ship_05_hit", "1", "C_AMMO_m_ship_03", "1", "laser_m_ship_04", "1",
    "M_l_ship_06", "1", "C_AMMO_l_ship_08", "1", "laser_l_ship_07", "1", "C_AMMO_xl_ship_10", "1",
    "M_xl_ship_11", "1", "laser_xxl_ship_12", "1", "C_m_ship_03_hit", "1", "L_m_ship_04_hit", "1",
    "M_l_ship_06_hit", "1", "C_l_ship_08_hit", "1", "L_l_ship_07_hit", "1", "L_xl_ship_09_hit", "1",
    "C_xl_ship_10_hit", "1", "M_xl_ship_11_hit", "1", "L_xxl_ship_12_hit", "1", "C_AMMO_turret_c54", "1",
    "M_turret_m52", "1", "laser_turret_l53", "1", "C_AMMO_turret_c51", "1", "M_turret_m58", "1",
    "laser_xl_ship_09", "1", "laser_turret_l59", "1", "C_turret_c54_hit", "1", "M_turret_m52_hit", "1",
    "L_turret_l53_hit", "1", "C_turret_c51_hit", "1", "M_turret_m58_hit", "1", "L_turret_l59_hit", "1",
    "C_AMMO_corpsShip_01", "1", "L_AMMO_corpsShip_02", "1", "M_AMMO_corpsShip_03", "1",
    "C_corpsShip_01_hit", "1", "L_corpsShip_02_hit", "1", "M_corpsShip_03_hit", "1", "SlgCorpBase_enemy", "1",
    "SlgCorpBase", "1", "SLG_CS_01", "1", "SLG_CS_02", "1", "SLG_CS_03", "1", "RedOwn", "1", "BlueOwn", "1",
    "Empty", "1", "radar", "1", "endPoint", "1", "starPoint", "1", "MarchCircle", "1", "Drawer", "1",
    "DrawerLink", "1", "ColonizeShip_low_1", "1", "ColonizeShip_low_2", "1", "ColonizeShip_low_3", "1",
    "RadarInfo", "1", "Fortress", "1", "EnemyFortress", "1", "StarGate", "1", "EnemyStarGate", "1",
    "Gate_Teleport_AttackTeam", "1", "Gate_Teleport_DeffenceTeam", "1", "SLG_attack_mark", "1",
    "SLG_move_mark", "1", "SLG_defence_mark", "1", "attackSign", "1", "SLG_attack_markUI", "1",
    "SLG_defence_markUI", "1", "SLG_move_markUI", "1", "SlgSmallMap", "1"};

plat::Routine ResourcesPreloader::initResources() {
  if (ResourcesLoader::HasLoaded()) {
    preloadPercent() = 1.0f;
    // Gives up one frame here too, so a caller sees the routine take at least a frame on either
    // path.
    co_await plat::NextFrame{};
    co_return;
  }
  for (std::size_t k = 0; k < kTemplateCount; ++k) {
    ResourcesLoader::addObjectToPool(res[2 * k], 1);
    // Written after the template is added, hence k + 1: the first gives 1 / 143, about 0.007, and
    // the last exactly 1. The casts keep this from being an integer division, which would stay 0
    // until the end.
    preloadPercent() = static_cast<float>(k + 1) / static_cast<float>(kTemplateCount);
    co_await plat::NextFrame{};
  }
  co_await plat::NextFrame{};
}

// A value of 1 means the last template has been handed over; the routine itself may still have
// frames to wait.
float ResourcesPreloader::GetPercent() { return preloadPercent(); }

void ResourcesPreloader::ResetForTests() { preloadPercent() = 0.0f; }
