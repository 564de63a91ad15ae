#pragma once
// Mineral conversion at the metal and crystal storages: the convert,
// finish-now and screen-open requests and the four replies that file,
// deliver or keep back a conversion. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IManager.h"
#include "net/ByteBuffer.h"
#include "player/PlayerTimers.h"

class StorageManager : public IManager {
 public:
  static constexpr std::int16_t STORAGE_CONVERT_RSP = 1202, STORAGE_CONVERT_FINISH_RSP = 1203,
                                STORAGE_CONVERT_EXECUTE_RSP = 1204, STORAGE_CONVERT_PUSH_RSP = 1215;
  // Conversion types, which are also the pipeline numbers.
  static constexpr std::uint8_t TYPE_METAL = 1, TYPE_CRYSATL = 2;

  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;
  static const std::vector<std::int16_t>& HandledReplies();
  // The registered instance, or null.
  static StorageManager* Find();

  // Pipeline of the conversion last sent, opened or shown.
  std::uint8_t curPipeLine = 0;
  // The conversion the storage screen shows; cleared when it hides and when a finish was handled.
  std::shared_ptr<MineConvertEvent> curEvent;
  // Conversion type of the storage screen last set up.
  std::uint8_t convertType = 0;

  // 3010/15, watched: pipeline and type (both convertType), int32 minerals.
  void SendConvert(std::int32_t minerals);
  // 3009/39, watched, with curEvent's pipeline; nothing without curEvent.
  void SendFinishNow();
  // 3016/7, watched, with the int16 value 6.
  void SendOpen();
  // The smallest k >= 0 that is a pipeline of neither conversion table.
  static std::int32_t GetOnlyPipeLine();

  // Each reply is read whole before anything changes. Public for tests.
  void OnConvert(Corvane::Net::ByteBuffer& b);
  void OnFinish(Corvane::Net::ByteBuffer& b);
  void OnExecute(Corvane::Net::ByteBuffer& b);
  void OnPush(Corvane::Net::ByteBuffer& b);
};

bool InstallStorageManager();
