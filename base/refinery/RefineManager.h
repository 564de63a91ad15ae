#pragma once
// The refinery service: the upgrade, cancel, finish-now and collect requests
// of the refineries on colonize stations and the five replies that install
// the server's refinery records (the collect's answer is the colonize
// manager's). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/IManager.h"
#include "core/tables/rows/Refinery.h"
#include "net/ByteBuffer.h"

class RefineManager : public IManager {
 public:
  static constexpr std::int16_t REFINE_BLD_ERRO = 1083, REFINE_BLD_UP_RSP = 1084, REFINE_BLD_CANCEL_RSP = 1085,
                                REFINE_BLD_UPOVER_RSP = 1086, REFINE_BLD_FINISH_RSP = 1087;

  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;
  static const std::vector<std::int16_t>& HandledReplies();

  // 3012/10, watched.
  static void SendColonizeUpgrade(std::int32_t stationUid, std::int8_t type);
  // 3009/25, watched; the refinery's upgrade timer stops first.
  static void SendColonizeCancelUpgrade(std::int32_t stationUid, std::int8_t type);
  // 3009/26, watched.
  static void SendRefineFinishNow(std::int32_t stationUid, std::int8_t type);
  // 3010/12, watched: empties the local stock at once and announces it.
  static void SendCollect(std::int32_t stationUid, RefineBuilding& refine);

  // Each reply reads its whole body before it changes anything. Public for tests.
  static void OnRefineError(Corvane::Net::ByteBuffer& b);
  static void OnUpgrade(Corvane::Net::ByteBuffer& b);
  static void OnCancel(Corvane::Net::ByteBuffer& b);
  static void OnUpgradeOver(Corvane::Net::ByteBuffer& b);
  static void OnFinish(Corvane::Net::ByteBuffer& b);

  // Frees the worker of a refinery job (station uid, building type); the
  // worker pool installs it. Empty: nothing.
  static inline std::function<void(std::int32_t, std::int8_t)> releaseWorker;

  // Reads a station list block and makes it the player's, stopping the timers
  // of the refineries it replaces.
  static void ReplaceStationList(Corvane::Net::ByteBuffer& b);
};

// Installs the refinery service's factory with the manager registry.
bool InstallRefineManager();
