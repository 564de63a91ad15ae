#pragma once
// The tactical weapons of the battle in their least form: the player's stock by type,
// the weapon being aimed, the stock taken into the current battle, the report of a use
// and its reply. Process-wide like the battle session; main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/IManager.h"
#include "core/tables/rows/Combat.h"
#include "platform/containers/OrderedMap.h"

namespace Corvane::Net {
class ByteBuffer;
}

class AmmoManager : public IManager {
 public:
  using AmmoMap = plat::OrderedMap<std::int8_t, std::shared_ptr<Ammo>>;

  // The player's stock, by ammunition type.
  static inline AmmoMap ammos;
  // The ammunition being aimed in the current battle, or none.
  static inline std::shared_ptr<Ammo> battleUseAmmo;
  // The ammunition taken into the current battle, by type.
  static inline AmmoMap RealBattleAmmo;

  // The 3v3 map war's own ammunition rows while that war is current (the map installs
  // it); none, or an empty hook, outside it.
  static inline std::function<AmmoMap*()> warAmmos;
  // The solo war's ammunition slot request (5504/1, installed with the map schema).
  static inline std::function<void(std::int8_t type, std::int8_t slot)> sendSoloAmmo;

  // Sends the use of one ammunition of the type (the ammunition feature installs it).
  static inline std::function<void(std::int8_t type)> sendUse;
  // Told of every confirmed use (automatic combat's AMMO_USE_RSP).
  static inline std::function<void(std::int8_t type)> useConfirmed;

  void Initialize() override {}
  // Stock, selection and battle stock forgotten.
  void UnInitialize() override;
  void RegistNetHandler() override;

  // A copy of the player's ammunition of the type, or none.
  static std::shared_ptr<Ammo> GetAmmoByType(std::int8_t type);
  // Reports one use of the type while the player's stock of it is not negative.
  static void UseAmmo(std::int8_t type);
  // 1270: ok; the cool-downs of the other types and of the type used, and the type byte;
  // one use fewer in the battle, automatic combat told, E_AMMO_USE_RSP broadcast with
  // the two cool-downs and the type. Refused: the warning, then the type byte and a
  // 32-bit count broadcast as E_AMMO_USE_Err_RSP.
  static void AMMO_USE_RSP(Corvane::Net::ByteBuffer& buffer);

  // The loadout in force: the 3v3 war's rows during that war, else the player's.
  static AmmoMap& RealAmmos();
  // Open ammunition slots: 3 in the 3v3 war, else the weapon building's slot count, 0
  // without it.
  static std::int32_t battleUseTypeNum();
  // Flips the row's loadout state and adds it to or removes it from RealBattleAmmo;
  // nothing for a type the loadout lacks.
  static void ReverseAmmoState(std::int8_t type);
  // 3006/23: the type and its slot (from 1), one signed byte each, not watched.
  static void SendSelectAmmo(std::int8_t type, std::int8_t slot);
  // The solo war's slot request; without the map schema only a warning is logged.
  static void SetSoloAmmo(std::int8_t type, std::int8_t slot);
  // 1271: ok, a 16-bit and a 32-bit value skipped, E_AMMO_SELECT_RSP; refused: the
  // server's text as a warning.
  static void AMMO_SELECT_RSP(Corvane::Net::ByteBuffer& buffer);

  static void ResetForTests();
};

// Registers the manager's factory and points the units' aim test at it.
void InstallAmmoManager();
