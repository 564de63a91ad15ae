#pragma once
// The tactical-weapon service: the player's weapons by type (in display order), the
// battle loadout, the weapon techs, the weapon factory queue and the running count
// that the factory's capacity limits; its requests, the replies and pushes they
// bring, and the weapon blocks of the snapshot and the building refresh 1062.
// Process-wide like the battle session; main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "battle/ammo/AmmoFactoryPipeline.h"
#include "core/IManager.h"
#include "core/tables/rows/Combat.h"
#include "core/tables/rows/Techs.h"
#include "platform/containers/OrderedMap.h"
#include "player/SnapshotSections.h"

namespace Corvane::Net {
class ByteBuffer;
}

class AmmoManager : public IManager {
 public:
  using AmmoMap = plat::OrderedMap<std::int8_t, std::shared_ptr<Ammo>>;
  using TechMap = plat::OrderedMap<std::uint8_t, std::shared_ptr<AmmoTech>>;

  static constexpr std::int16_t AMMO_BUY_RSP = 1056, AMMO_BUILD_CANCEL_RSP = 1057, AMMO_BUILD_DONE_RSP = 1058,
                                AMMO_FINISH_RSP = 1059, AMMO_FLAGSHIP_REFRESH_RSP = 1062, FLAGSHIP_SELECT_RSP = 1064,
                                FLAGSHIP_FINISH_RSP = 1065, FLAGSHIP_REPAIR_RSP = 1079,
                                FLAGSHIP_REPAIR_EVENT_ADD = 1080, AMMO_USE_RSP_ID = 1270,
                                AMMO_SELECT_RSP_ID = 1271, AMMO_CANCEL_SELECT_RSP = 1272,
                                AMMO_WEAPON_REFRESH_PUSH = 1274, AMMO_TECH_UPGRADE_RSP = 1275,
                                AMMO_TECH_REFRESH_PUSH = 1276, SET_SOLO_AMMO = 4517;

  // The player's weapons (Ammos), by type in ascending sortId (ties by type); replaced
  // whole by every owned-weapon block (SetAmmos).
  static inline AmmoMap ammos;
  // The ammunition being aimed in the current battle, or none.
  static inline std::shared_ptr<Ammo> battleUseAmmo;
  // The battle loadout (battleAmmo): the owned weapons with a slot, the same objects
  // as in ammos; emptied and refilled by every owned-weapon block outside a 3v3 war,
  // whose own rows fill it while it is current.
  static inline AmmoMap RealBattleAmmo;
  // The weapon techs by type, in the server's order.
  static inline TechMap Techs;
  // Units owned plus units queued, against the weapon factory's capacity.
  static inline std::int32_t currentCount = 0;

  // The 3v3 map war's own ammunition rows while that war is current (the map installs
  // it); none, or an empty hook, outside it.
  static inline std::function<AmmoMap*()> warAmmos;
  // Told of every confirmed use (automatic combat's AMMO_USE_RSP).
  static inline std::function<void(std::int8_t type)> useConfirmed;

  void Initialize() override {}
  // currentCount 0; techs, weapons, selection and loadout emptied; the queue stopped
  // and dropped. The hooks stay.
  void UnInitialize() override;
  // Binds 1056, 1057, 1058, 1059, 1271, 1270, 4517, 1272, 1065, 1079, 1064, 1080,
  // 1275, 1276, 1274 in that order.
  void RegistNetHandler() override;

  // ---- state ----
  // Replaces the weapons, then E_ammosChange (const AmmoMap*) and E_AMMO_SELECT_RSP.
  static void SetAmmos(AmmoMap map);
  // Replaces the techs, then E_ammoTechChange (const TechMap*).
  static void SetTechs(TechMap map);
  // The weapon factory queue; an empty one is made on first access.
  static AmmoFactoryPipeline& ammoPipeline();
  // Makes the queue (a new one when none is given) the service's: the old one stops.
  static void ReplacePipeline(std::shared_ptr<AmmoFactoryPipeline> queue);
  // Takes back units queued and paid locally that the server will not build: up to
  // count units of the type leave the queue, their metal and crystal and their
  // share of currentCount are given back, and the resources are asked for anew (3010/18).
  static void UndoBuy(std::int8_t type, std::int32_t count);
  // Recounts currentCount: owned counts above 0 plus queued units of 1 or more.
  static std::int32_t GetAllAmmoCount();
  // The weapon factory's capacity; 0 without one.
  static std::int32_t GetMaxAmmoCapcity();

  // The flagship dock's weapons: one per type, in weapon-table order at each type's
  // first row, a copy of the player's weapon of the type or else of the row.
  static std::vector<std::shared_ptr<Ammo>> getAllAmmos();

  // ---- rows ----
  // The player's tech of the weapon's type, or none.
  static std::shared_ptr<AmmoTech> ammoTech(const Ammo& ammo);
  // The tech is at its top level (or has no next row); false without a tech.
  static bool isMax(const Ammo& ammo);
  // The experience of the tech's next level; 0 without a tech or at the top.
  static std::int32_t GetEXP(const Ammo& ammo);

  // ---- blocks ----
  // An owned-weapon block: int8 n, then (int16 sid, int32 count, bool equipped, int8
  // slot). Read whole, then applied: weapons sorted by (sortId, type), loadout and
  // currentCount built and committed. Unknown rows are logged and skipped (their units
  // still count); a second weapon of a type keeps the first, logged. With reset the
  // count starts from the queued units, else from currentCount.
  static void bytesReadAmmos(Corvane::Net::ByteBuffer& buffer, bool clear);
  // A weapon-tech block: uint8 n, then int16 tech row ids; read whole, then Techs
  // replaced. Unknown or non-weapon rows are logged and skipped; a second tech of a
  // type keeps the first, logged.
  static void bytesReadAmmoTechs(Corvane::Net::ByteBuffer& buffer);
  // A queue block into a new queue that replaces ammoPipeline (whose read adds its
  // units to currentCount); a block cut short throws and changes nothing.
  static void bytesReadPipelines(Corvane::Net::ByteBuffer& buffer);

  // ---- battle ----
  // A copy of the player's ammunition of the type (the war's own row in the 3v3 war), or none.
  static std::shared_ptr<Ammo> GetAmmoByType(std::int8_t type);
  // Sends the use of the type while its stock is not negative; an unowned type is
  // logged and ignored.
  static void UseAmmo(std::int8_t type);
  // 1270: ok; the cool-downs of the other types and of the type used, and the type byte;
  // one use fewer in the battle, automatic combat told, E_AMMO_USE_RSP broadcast with
  // the two cool-downs and the type, E_AMMO_SELECT_RSP, and outside the study battle
  // currentCount one less. Refused: the text as a warning, then the type byte and the
  // 32-bit count broadcast as E_AMMO_USE_Err_RSP.
  static void AMMO_USE_RSP(Corvane::Net::ByteBuffer& buffer);
  // The loadout in force: the 3v3 war's rows during that war, else the player's.
  static AmmoMap& RealAmmos();
  // Open ammunition slots: 3 in the 3v3 war, else the weapon building's slot count, 0
  // without it.
  static std::int32_t battleUseTypeNum();
  // The weapon is locked: outside the 3v3 war the player has the weapon building and
  // its level is below the row's needLevel; never without that building or in 3v3.
  static bool isLocked(const Ammo& ammo);
  // Flips the row's loadout state and adds it to or removes it from RealBattleAmmo;
  // nothing for a type the loadout lacks.
  static void ReverseAmmoState(std::int8_t type);
  // The slot request of the map wars but the corps war: 5504/1 (watched), the sized
  // CLIENT_LOGIC_SOLO_SET_AMMO {type, index}.
  static void SetSoloAmmo(std::int8_t type, std::int8_t slot);
  // 4517, the loadout of those wars (LOGIC_CLIENT_SOLO_SET_AMMO). Refused: the text as a
  // warning. Accepted: the map's energy set and its loadout rebuilt from the list in
  // order (types the player does not hold skipped), then E_AMMO_SELECT_RSP. A body that
  // is no message, or one without its status record, throws (logged by the dispatch)
  // and changes nothing.
  static void SET_SOLO_AMMO_RSP(Corvane::Net::ByteBuffer& buffer);
  // 1271: ok, a 16-bit and a 32-bit value skipped, E_AMMO_SELECT_RSP; refused: the
  // server's text as a warning.
  static void AMMO_SELECT_RSP(Corvane::Net::ByteBuffer& buffer);

  // ---- requests (AmmoRequests.cpp) ----
  // 3013/5, watched; remembered until its reply 1056. queuedLocally: the units were
  // queued and paid for on the client already, and a refusal takes them back (UndoBuy).
  static void SendBuyAmmo(std::int8_t ammoType, std::int32_t count, bool queuedLocally = false);
  static void SendCancelBuild(std::int8_t type, std::int32_t count);     // 3009/49, watched
  static void SendFinishNow();                                           // 3009/40, watched
  static void SendAmmoBuildDone(std::int8_t type);                       // 3009/34, type as int32
  static void SendAmmoTechUpgrade(std::uint8_t type);                    // 3008/2, watched
  static void SendSelectAmmo(std::int8_t type, std::int8_t slot);        // 3006/23
  static void SendCancelSelectAmmo(std::int8_t type);                    // 3006/24
  static void SendUseAmmo(std::int8_t type);                             // 3006/10
  static void SendFinishRepairFlagShip(std::int8_t type);                // 3009/23, watched
  static void sendSelectFlagship(std::int8_t flagshipType);              // 3013/3, watched

  // ---- replies (AmmoReplies.cpp) ----
  static void AMMO_BUY(Corvane::Net::ByteBuffer& buffer);
  static void AMMO_BUILD_CANCEL(Corvane::Net::ByteBuffer& buffer);
  static void AMMO_BUILD_DONE(Corvane::Net::ByteBuffer& buffer);
  static void AMMO_FINISH_OVER_RSP(Corvane::Net::ByteBuffer& buffer);
  static void AMMO_CANCEL_SELECT(Corvane::Net::ByteBuffer& buffer);
  static void FLAGSHIP_FINISH(Corvane::Net::ByteBuffer& buffer);
  static void FLAGSHIP_REPAIR(Corvane::Net::ByteBuffer& buffer);
  static void FLAGSHIP_SELECT(Corvane::Net::ByteBuffer& buffer);
  static void FLAGSHIP_REPAIR_ADD(Corvane::Net::ByteBuffer& buffer);
  static void AMMO_TECH_UPGRADE(Corvane::Net::ByteBuffer& buffer);
  static void AMMO_TECH_REFRESH(Corvane::Net::ByteBuffer& buffer);
  static void AMMO_WEAPON_REFRESH(Corvane::Net::ByteBuffer& buffer);
  // 1062 (bound by the building service): techs, weapons with reset, flagships, the
  // flagship type in use, the flagship techs (read, not kept); read whole, then applied.
  static void AMMO_FLAGSHIP_REFRESH(Corvane::Net::ByteBuffer& buffer);

  static void ResetForTests();

 private:
  // The application halves of the two block readers, for replies read whole first.
  static void ApplyAmmos(const std::vector<OwnedWeaponRecord>& records, bool clear);
  static void ApplyTechs(const std::vector<std::int16_t>& sids);

  static inline std::shared_ptr<AmmoFactoryPipeline> pipeline_;
  struct PendingBuy {
    std::int8_t type = 0;
    std::int32_t count = 0;
    bool queuedLocally = false;
  };
  // Buys sent and not yet answered, oldest first.
  static inline std::deque<PendingBuy> pendingBuys_;
};

// Registers the manager's factory, its snapshot section readers and points the units'
// aim test at it.
void InstallAmmoManager();
