#pragma once
// What the battle session hands to the other parts of the battle: the driver's scene
// calls, the fight log's opening, the report reader, the replay upload and the
// neighbours outside the battle (map war, effects, music). Each part installs its hook;
// an empty hook does nothing (a missing report reader reads no report).
#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Net {
class ByteBuffer;
}
class BattleReport;

struct BattleSessionHooks {
  // --- Driver ------------------------------------------------------------------------
  // Spawns the sides just read into the scene and starts a new record (battleReady).
  std::function<void()> battleReady;
  // Clears the battle scene (clearBattleScene); empty: the driver's ClearScene.
  std::function<void()> clearBattleScene;
  std::function<void(bool farest)> setCameraToFarest;
  std::function<void(bool shown)> showAllFightInfo;
  // The fight information of one side shown or hidden (ShowFightInfo).
  std::function<void(bool isAttacker, bool shown)> showFightInfo;
  std::function<void()> initColonizeShipEffect;
  // Builds the defending side alone (initDefender, the star battle's start).
  std::function<void()> initDefender;
  // Shows the attacking or defending station in its editor (1542).
  std::function<void()> initAttackEditor;
  std::function<void()> initDefendEditor;

  // --- Fight log, report, replay -------------------------------------------------------
  // The lone opening of the fight log: 3006/30 with one head of kind -1.
  std::function<void()> sendFightLogOpening;
  // The battle report of an end reply's body.
  std::function<std::shared_ptr<BattleReport>(Corvane::Net::ByteBuffer& buffer)> readReport;
  // Uploads the record of the battle that ended with the report (3020/1); nothing without one.
  std::function<void(const std::shared_ptr<BattleReport>& report)> sendReplayUpload;
  // The computer side's recorded actions at the end of 4521.
  std::function<void(Corvane::Net::ByteBuffer& buffer)> readComputerActions;

  // --- Neighbours ----------------------------------------------------------------------
  // The current star's row id (StarBehaviour.currentSid).
  std::function<std::int16_t()> currentStarSid;
  // Pooled battle effects cleared (BattleEffectManager.ClearEffects).
  std::function<void()> clearEffects;
  // Automatic combat switched off.
  std::function<void()> automaticCombatOff;
  // The star map's current PvE type (StarMapManager.CurPveType).
  std::function<std::int32_t()> curPveType;
  // Camera blur off, second UI root on no layer, status bar shown.
  std::function<void()> leaveBattleUi;
};

// The process's hooks.
BattleSessionHooks& battleSessionHooks();
