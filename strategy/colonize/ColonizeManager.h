#pragma once
// The colonize ship service: the requests that produce, upgrade, repair,
// destroy and rename colonize stations and collect space hulks, and the
// replies that change them. Each reply is read whole before anything changes;
// a reply that cannot be read or names a station the player lacks (where that
// is an error) throws a BufferFormatError, which the network pump reports.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "core/tables/rows/ColonizeStation.h"
#include "net/ByteBuffer.h"
#include "ui/shell/UIArgs.h"

class DebrisBehaviour;

class ColonizeManager final : public IManager {
 public:
  static constexpr std::int16_t COLONIZE_ALL_REQ = 3012, BUILD_ALL_REQ = 3009;
  static constexpr std::int16_t COLONIZE_UP_RSP = 1075, COLONIZE_FINISH_RSP = 1076, COLONIZE_UPOVER_RSP = 1077,
                                COLONIZE_UPCANCEL_RSP = 1078, REFRESH_RES_COLLECT_RSP = 1101,
                                COLLECT_HULK_RSP = 1111, COLONIZE_PRODUCE_RSP = 1137,
                                COLONIZE_PRODUCE_EXECUTE = 1138, COLONIZE_PRODUCE_CANCEL = 1139,
                                COLONIZE_PRODUCE_FINISH = 1140, COLONIZE_DELETE_RSP = 1141,
                                COLONIZE_PRODUCED = 1142, COLONIZE_CHANGE = 1158, COLONIZE_FIX = 1159,
                                COLONIZE_FIX_EXECUTE = 1160, COLONIZE_FIX_FINISH = 1161,
                                COLONIZE_FIX_CANCEL = 1162, COLONIZE_TURRET_FIX_RSP = 1302,
                                COLONIZE_REFINE_FIX_RSP = 1303, COLONIZE_CHANGENAME_RSP = 1366,
                                COLONIZE_CHANGE_Editor = 1544;
  // Every reply id this manager handles, in id order.
  static const std::vector<std::int16_t>& HandledReplies();

  using StationPtr = std::shared_ptr<ColonizeStation>;

  // The defence layout editor is open: stations send no resource refresh.
  static inline bool defendEditIsShow = false;
  // Hulk collection is switched on (the colonize ship screen sets it).
  static inline bool m_incollect = false;
  static inline std::int32_t m_hunkSum = 0;
  static inline std::int32_t m_collectCount = 0;

  // What the manager asks of the home scene, the shell and the map. Empty: no
  // planet model released, the shared banner and success pop-up, no sound.
  struct Hooks {
    // Returns the model of the selected planet to its pool (on UnInitialize;
    // installed with the home scene).
    std::function<void()> releasePlanetModel;
    std::function<void(const std::string& text)> warning;
    std::function<void(const std::string& text)> success;
    std::function<void(const std::string& name)> playSound;
    // Frees the worker of a station's upgrade; empty: the worker pool's.
    std::function<void(std::int32_t uid)> freeUpgradeWorker;
    // The strategic map's stations of the player's colonize marches.
    std::function<std::vector<StationPtr>()> marchStations;
  };
  // Pop-ups asked for whose template or view is missing (logged too).
  static inline std::vector<std::string> openedPages;
  static inline Hooks hooks;

  void Initialize() override {}
  void UnInitialize() override;
  void RegistNetHandler() override;

  // ---- requests ----
  static void SendProduceColonize(std::int16_t shipSid);       // 3012/16
  static void SendFinishProduce(std::int32_t shipUid);         // 3009/32
  static void SendCancelProduce(std::int32_t shipUid);         // 3009/33
  static void sendUpgarde(std::int32_t uid);                   // 3012/8
  static void sendFinishUpgrade(std::int32_t shipUid);         // 3009/20
  static void sendCancelUpgrade(std::int32_t shipUID);         // 3009/22
  static void SendFixColoize(std::int32_t shipUid);            // 3012/18
  static void SendFinishFix(std::int32_t shipUid);             // 3009/36
  static void SendCancelFix(std::int32_t shipUid);             // 3009/37
  static void SendFixTurret(std::int32_t colonizeUid, bool isSlg);  // 3012/20
  static void SendFixRefine(std::int32_t colonizeUid, bool isSlg);  // 3012/21
  static void SendDelete(std::int32_t uid);                    // 3012/19, after "SE_DestroyCol"
  static void SendChangeName(std::int32_t colonizeUid, const std::string& colonizeName);  // 3012/25
  static void sendCollectSpaceHulk();                          // 3012/13

  // ---- other operations ----
  // A new list of all the player's stations in list order; none without a player.
  static std::shared_ptr<std::vector<StationPtr>> GetColonizeInColonizeFactory();
  // The stations the factory screen lists. Off the map (isSlg false): the
  // marches' stations (none when the first has map use 1), then the player's
  // list, each SLGMAP one first set FREE. On the map: the stations of the
  // marches that started from the base cell or a fortress cell, then those of
  // the broken marches.
  static std::vector<StationPtr> GetColonizeShipShow(bool isSlg);
  // A dredger emptied the hulk: it leaves the shown 3D ship's hulks (none: only
  // counted) and m_collectCount rises by 1.
  static void CollectHulk(DebrisBehaviour* hulk);
  // Loads the rename pop-up "POP_ChangeColoNmae" by name under the panel
  // manager at scale 1 and shows it with args; without its template or view
  // (or a panel manager) the load is logged and recorded in openedPages.
  static void CreateChangeNamePage(const Corvane::UI::UIArgs& args);
  // Repair completion of a station: FREE, everything repaired, the repair timer
  // stopped and cleared. False (nothing changed) when the player lacks it.
  static bool ColonizeFixOver(std::int32_t uid);

  // ---- replies (public for tests and fuzzing) ----
  static void OnProduce(Corvane::Net::ByteBuffer& b);          // 1137
  static void OnProduceExecute(Corvane::Net::ByteBuffer& b);   // 1138
  static void OnProduceCancel(Corvane::Net::ByteBuffer& b);    // 1139
  static void OnProduceFinish(Corvane::Net::ByteBuffer& b);    // 1140
  static void OnProduced(Corvane::Net::ByteBuffer& b);         // 1142
  static void OnUpgrade(Corvane::Net::ByteBuffer& b);          // 1075
  static void OnUpgradeOver(Corvane::Net::ByteBuffer& b);      // 1077
  static void OnFinishUpgrade(Corvane::Net::ByteBuffer& b);    // 1076
  static void OnCancelUpgrade(Corvane::Net::ByteBuffer& b);    // 1078
  static void OnDelete(Corvane::Net::ByteBuffer& b);           // 1141
  static void OnFix(Corvane::Net::ByteBuffer& b);              // 1159
  static void OnFixExecute(Corvane::Net::ByteBuffer& b);       // 1160
  static void OnFixFinish(Corvane::Net::ByteBuffer& b);        // 1161
  static void OnFixCancel(Corvane::Net::ByteBuffer& b);        // 1162
  static void OnTurretFix(Corvane::Net::ByteBuffer& b);        // 1302
  static void OnRefineFix(Corvane::Net::ByteBuffer& b);        // 1303
  static void OnResCollect(Corvane::Net::ByteBuffer& b);       // 1101
  static void OnCollectHulk(Corvane::Net::ByteBuffer& b);      // 1111
  static void OnChange(Corvane::Net::ByteBuffer& b);           // 1158
  static void OnChangeEditor(Corvane::Net::ByteBuffer& b);     // 1544
  static void OnChangeName(Corvane::Net::ByteBuffer& b);       // 1366
};
