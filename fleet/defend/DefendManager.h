#pragma once
// The defence layout service of colonize stations: the requests that save a
// layout, switch, fill and save named layouts, remove a placed ship, change the
// defending station and share a layout; the replies that apply them to the
// station, the ship stock and the guard list; the cache of saved layouts; and
// the edit mode of a tapped placed unit. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IManager.h"
#include "core/tables/rows/Buildings.h"
#include "fleet/defend/ColFormationInfo.h"
#include "fleet/defend/ShareColoMsg.h"
#include "base/guards/OwnedUnits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace Corvane::Net {
class ByteBuffer;
}
class ShipBehaviour;
class GuardBehaviour;
class RefineBehaviour;
class CombatUnit;
class ColonizeShipBehaviour;

// The placed units of the scene editor a save writes.
struct DefendUnitLists {
  const std::vector<plat::Ref<ShipBehaviour>>& ships;
  const std::vector<plat::Ref<RefineBehaviour>>& refines;
  const std::vector<plat::Ref<GuardBehaviour>>& guards;
};

// The fighting units of a station model, held by the lists.
struct FightUnitLists {
  std::vector<plat::Ref<ShipBehaviour>> ships;
  std::vector<plat::Ref<RefineBehaviour>> refines;
  std::vector<plat::Ref<GuardBehaviour>> guards;
};

class DefendManager : public IManager {
 public:
  static constexpr std::int16_t COLONIZE_ALL_REQ = 3012, BATTLE_ALL = 3006, SEND_SHARE_RESULT = 3044;
  static constexpr std::uint8_t SUB_SAVE_DEPLOYMENT = 3, SUB_ADD_SHIP = 5, SUB_REMOVE_SHIP = 6, SUB_ADD_BUILDING = 11,
                                SUB_REFRESH_SHIP = 12, SUB_CHANGE_COLONIZE = 17, ChangeColFormation_Req = 22,
                                FillShip_Req_Sub = 23, SaveColFormation_Req_Sub = 24, SUB_SAVE_EDITOR_PANEL = 39,
                                SUB_SHARE = 2;
  static constexpr std::int16_t DEFEND_EDIT_ADD_RSP = 1067, ChangeColFormation_Rsp = 1355, FillShip_Rsp = 1356,
                                SaveColFormation_Rsp = 1357, RefreshColFormationInfo = 1358;
  // The kind of share a colonize layout is.
  static constexpr std::int32_t kShareKindLayout = 2;

  // No field is reset by a snapshot or by the return to login.
  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;
  static const std::vector<std::int16_t>& HandledReplies();

  // ---- shared state (process-wide; Reset for the test rigs) ----
  static inline std::vector<ColFormationInfo> m_colFormationInfoListCache;
  // The chosen saved layout, from 1; 0 for none.
  static inline std::int32_t m_curColFormationIndex = 0;
  // Which side of a colonize drill the editor edits.
  static inline bool isAttack = false;
  // The editor left a drill for the turret screen.
  static inline bool isTurret = false;
  static inline std::shared_ptr<ColonizeStation> attackStation;
  static inline std::shared_ptr<ColonizeStation> defendStation;
  // The layout another player shared that is being looked at, or none.
  static inline std::shared_ptr<ShareColoMsg> shareColoMsg;
  // The station the last switch request named (its reply applies to it).
  static inline std::int32_t lastChangeStationUid = 0;
  static void Reset();

  // What the service shows and opens; each empty entry does nothing.
  struct Notices {
    std::function<void(const std::string& text)> warning;  // the text as it stands
    std::function<void(const std::string& text)> success;
    // An empty cancel does nothing when the dialog is declined.
    std::function<void(const std::string& text, std::function<void()> confirm, std::function<void()> cancel)> dialog;
    std::function<void()> openTurretFactory;
    std::function<void()> toStoreCoin;
    // The player's corps name; empty without a corps.
    std::function<std::string()> corpsName;
  };
  // The panel shell's pop-ups and panels.
  static Notices DefaultNotices();
  static inline Notices notices = DefaultNotices();
  // The dialog with its confirm alone (declining does nothing); nothing without a dialog entry.
  static void Confirm(const std::string& text, std::function<void()> confirm);

  // ---- requests ----
  // 3012/3: the layout of the colonize ship in view. False (with a warning,
  // nothing sent) without one, or when a count does not fit its field.
  static bool SendSaveDefendDeployment(const DefendUnitLists& units, std::int32_t shipState);
  // 3006/39: the drill layout of that station model.
  static bool SendSaveEditorPanel(ColonizeShipBehaviour& colonizeShip, const DefendUnitLists& units);
  static void sendAddShip(const CombatUnit& unit);
  static void sendRefreshShip(const CombatUnit& unit);
  static void sendAddBuilding(std::int8_t type, const plat::Vector3& pos);
  static void RemoveDefendShip(std::int32_t colonizeUid, std::int32_t formatUnitUid);
  static void SendChangeColonize(std::int32_t shipUid, bool ischangeDefend);
  static void SendChangeColFormation_Req(std::int32_t index, std::int32_t uid);
  static void FillShip_Req(std::int32_t index, std::int32_t uid, bool fill);
  // 3012/24 from the editor's lists, or from the shown share's fighting lists.
  static void SaveColFormation_Req(std::int32_t index, const std::string& name, const DefendUnitLists& units);
  // 3012/24 of the shown shared layout: the fighting units of the colonize ship in view.
  // Nothing is sent (a warning) while those units are unknown.
  static void SaveSharedColFormation(std::int32_t index, const std::string& name);
  // The fighting units (fightShips, fightBuildings, fightGuards) of the colonize ship
  // in view, which the colonize model gives once it keeps them; empty or none: unknown.
  static inline std::function<std::optional<FightUnitLists>()> fightUnits;
  // 3044/2 with the layout of the colonize ship in view as JSON.
  static void SendShareCol(std::int32_t shipState, std::int16_t skinSid, std::uint8_t index, const DefendUnitLists& units);
  // The record SendShareCol writes.
  static ShareColoMsg BuildShareColoMsg(std::int32_t shipState, std::int16_t skinSid, const DefendUnitLists& units);

  // Coin enough: 3012/23 for the chosen layout; else the "not_enough_ucoin" dialog.
  static void TryFillShip(std::int32_t cost);

  // Puts a tapped placed unit into the editor's edit mode: any edit in progress is
  // cancelled, the unit becomes the selected one, CanDel = canDel.
  static void EnterEditMode(plat::GameObject& target, bool canDel);
  // The ship and guard forms may be removed and show their info; a refinery may not.
  static void EnterEditMode(ShipBehaviour& ship);
  static void EnterEditMode(GuardBehaviour& guard);
  static void EnterEditMode(RefineBehaviour& refine);

  // The first cached layout of that slot and colonize ship type, or null.
  static const ColFormationInfo* GetColFormationInfo(std::int32_t index, std::int32_t type);

  // ---- replies (public for tests) ----
  static void OnDefendEditAdd(Corvane::Net::ByteBuffer& b);
  static void OnChangeColFormation(Corvane::Net::ByteBuffer& b);
  static void OnFillShip(Corvane::Net::ByteBuffer& b);
  static void OnSaveColFormation(Corvane::Net::ByteBuffer& b);
  static void OnRefreshColFormationInfo(Corvane::Net::ByteBuffer& b);

  // The readers of 1067's guard and turret lists, each replacing its service's idle
  // list once the whole list was read.
  static void ReadGuardListIntoService(Corvane::Net::ByteBuffer& b);
  static void ReadFortListIntoService(Corvane::Net::ByteBuffer& b);
  static inline std::function<void(Corvane::Net::ByteBuffer&)> readGuardList = &ReadGuardListIntoService;
  static inline std::function<void(Corvane::Net::ByteBuffer&)> readFortList = &ReadFortListIntoService;

  // The station of the colonize ship in view, or none.
  static std::shared_ptr<ColonizeStation> CurrentStation();
};

// Registers the service's factory, the guard service it needs and the battle
// units' hooks into the defence editor.
bool InstallDefendManager();
