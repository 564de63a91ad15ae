#pragma once
// The equipment service: decomposing a held item, wearing an item on a
// colonize station and taking it off, and the ship modification upgrade. The
// wear, take-off and decompose replies do not name their item: each goes
// through a pending record, and a second send of a kind while one waits is
// refused. Main thread only.
//
// Events: E_EQUIP_DECOMPOSE (int32 uid, 0 when none waited);
// E_EQUIP_COL_WEAR_RSP and E_EQUIP_COL_REMOVE_RSP (int32 station uid, int32
// item uid, uint8 slot), the screen applying the change.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/items/PendingRequest.h"
#include "core/EGameEvent.h"
#include "core/IManager.h"
#include "net/ByteBuffer.h"
#include "ui/shell/UIArgs.h"

class EquipManager : public IManager {
 public:
  static constexpr std::int16_t EQUIP_DECOMPOSE_RSP = 1179, EQUIP_COL_WEAR_RSP = 1181, EQUIP_COL_REMOVE_RSP = 1183;

  // One wear or take-off: the station, the item and the position.
  struct Placement {
    std::int32_t stationUid = 0;
    std::int32_t itemUid = 0;
    std::uint8_t slot = 0;
  };
  // Opens a pop-up by its tag name with the arguments; the pop-ups install it
  // when they land (until then nothing opens and a warning is logged).
  using PopupFactory = std::function<void(const Corvane::UI::UIArgs& args)>;
  static inline PopupFactory createPOP_EquipPro, createPOP_EquipUp, createPOP_Component;

  void Initialize() override {}
  // Back at login: nothing pending.
  void UnInitialize() override;
  void RegistNetHandler() override;
  static const std::vector<std::int16_t>& HandledReplies();

  // The registered service, or none.
  static EquipManager* Find();

  // 3026/2, watched, the int32 uid. False, sending nothing, while one waits.
  bool SendDecomposeEquip(std::int32_t uid);
  // 3026/4 and 3026/6, watched: int32 station uid, int32 item uid, uint8 slot.
  // False, sending nothing, while a wear or a take-off waits.
  bool SendWearEquip(std::int32_t stationUid, std::int32_t itemUid, std::uint8_t slot);
  bool SendRemoveEquip(std::int32_t stationUid, std::int32_t itemUid, std::uint8_t slot);
  // 3026/5, not watched: uint8 ship type, int16 uniqueType of its modification item.
  static void SendEquipmentUp(std::uint8_t shipType, std::int16_t uniqueType);

  bool DecomposePending() const { return decompose_.active(); }
  bool PlacementPending() const { return wear_.active() || remove_.active(); }
  const std::optional<Placement>& PendingWear() const { return wear_.get(); }
  const std::optional<Placement>& PendingRemove() const { return remove_.get(); }

  // The pop-ups: [] for making, [item, kind, slot, station uid] for
  // strengthening, [cells, selected cell] for the components.
  static void CreatePOP_EquipPro(const Corvane::UI::UIArgs& args);
  static void CreatePOP_EquipUp(const Corvane::UI::UIArgs& args);
  static void CreatePOP_Component(const Corvane::UI::UIArgs& args);

  // Success: int32 crystal, int8 count n (a negative one reads nothing), n
  // entries of int16 material row id and int32 count, each set as sent (a held
  // count below 1 stays); the item whose uid was sent leaves the store;
  // E_EQUIP_DECOMPOSE with that uid (0 when none waited).
  void OnDecompose(Corvane::Net::ByteBuffer& b);
  // Success: E_EQUIP_COL_WEAR_RSP / E_EQUIP_COL_REMOVE_RSP with the station
  // uid, item uid and slot that were sent; nothing when none waited.
  void OnWear(Corvane::Net::ByteBuffer& b);
  void OnRemove(Corvane::Net::ByteBuffer& b);

 private:
  bool sendPlacement(std::uint8_t sub, PendingRequest<Placement>& pending, const Placement& placement);
  void onPlacement(Corvane::Net::ByteBuffer& b, PendingRequest<Placement>& pending, EGameEvent event);

  PendingRequest<std::int32_t> decompose_;
  PendingRequest<Placement> wear_, remove_;
};

// Registers the service's factory.
bool InstallEquipManager();
