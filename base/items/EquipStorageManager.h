#pragma once
// The least of the warehouse service: using a buff item (3034/1) and the two
// replies that follow, the item count (1218) and the whole buff table (1219).
#include <cstdint>
#include <vector>

#include "core/IManager.h"
#include "net/ByteBuffer.h"

class EquipStorageManager : public IManager {
 public:
  static constexpr std::int16_t USE_PROPERTY_RSP = 1218, STORAGE_BUFF_REFRESH_RSP = 1219;

  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;
  static const std::vector<std::int16_t>& HandledReplies();

  // USE_PROPERTY_REQ 3034/1, watched, with the int16 item row id.
  static void SendUseBuff(std::int16_t gearSid);

  // Success flag; on failure a text shown as a warning; else int16 item row
  // id and int32 count, set on the player's items.
  static void OnUseProperty(Corvane::Net::ByteBuffer& b);
  // The whole buff table anew.
  static void OnBuffRefresh(Corvane::Net::ByteBuffer& b);
};

bool InstallEquipStorageManager();
