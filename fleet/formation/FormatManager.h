#pragma once
// The player's attack fleet: the formations per transport track, the two drill
// sets, the marching fleets' formations (through the strategic map) and the named
// fleet presets, kept in step with the server. It sends the formation screen's
// requests and applies the replies that carry formations. Main thread only.
//
// Replies read into scratch records and commit on success: a cut record, a
// duplicate track, negative dimensions, or a track or drill set the manager does
// not hold throw out of the handler (the pump logs it) and change nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/IManager.h"
#include "platform/refl/Fields.h"
#include "player/fleets/Formation.h"

namespace Corvane::Net {
class ByteBuffer;
}
namespace Proto {
class ATKFLEETINFO;
}
class AtkFleet;

// Which fleet the formation screen edits when it is a marching one. Process-wide;
// the strategic map sets them before it opens the screen and the screen clears
// ifslg when it hides. The preview's FormationBehaviour names these two.
struct FormationEditTarget {
  static inline bool ifslg = false;
  static inline std::int32_t slgFleetUID = 0;
  static void ResetForTests() {
    ifslg = false;
    slgFleetUID = 0;
  }
};

// One fleet preset: a number, a name, a formation type and a ship type per track.
class AtkFleetInfo {
 public:
  AtkFleetInfo() = default;
  AtkFleetInfo(std::int32_t index, std::string name) : m_index(index), m_name(std::move(name)) {}
  AtkFleetInfo(std::int32_t index, std::string name, std::int32_t formationType, std::map<std::int32_t, std::int32_t> dic)
      : m_index(index), m_name(std::move(name)), m_formationType(formationType), m_formationDic(std::move(dic)) {}

  void Refresh(std::int32_t index, std::string name, std::int32_t formationType, std::map<std::int32_t, std::int32_t> dic);
  // Number, name and formation type from the record; the track map stays.
  void Refresh(const Proto::ATKFLEETINFO& record);

  std::int32_t m_index = 0;
  std::string m_name;
  std::int32_t m_formationType = 0;
  std::map<std::int32_t, std::int32_t> m_formationDic;
};

// One item of a shared attack fleet: a track and what stands on it.
struct ShareShipItem {
  std::int32_t trackType = 0;
  std::int32_t shipType = 0;
  std::int32_t blueprintWeaponEffectSid = 0;
  std::int32_t blueprintLevel = 0;
  std::int32_t shipStage = 0;
  static const plat::refl::Fields<ShareShipItem>& fields();
};

// The attack-fleet share record, written to chat as compact JSON in this field
// order (share_text::Write), lists as arrays, an empty one as [].
struct ShareMsg {
  // One entry per formation slot.
  static constexpr std::size_t kMaxShips = 6;

  std::string corpsName{};
  std::int32_t deployType = 0;
  std::vector<ShareShipItem> buildingShipType{};
  std::int32_t playerLevel = 0;
  static const plat::refl::Fields<ShareMsg>& fields();

  std::string ToJson() const;
  // Reads a fleet shared by another player. None, with the reason in `error`, for
  // text that is not such a record (share_text::Parse), more than kMaxShips entries,
  // or a field of the wrong type or range. Entries whose ship type knownShip refuses
  // are left out (all are kept without a check). Never throws.
  static std::optional<ShareMsg> Read(std::string_view text, const std::function<bool(std::int32_t)>& knownShip,
                                      std::string* error = nullptr);
};

class FormatManager : public IManager {
 public:
  // The track building types of formation positions 0 to 5.
  static constexpr std::array<std::uint8_t, 6> BindBuildings{52, 53, 54, 55, 56, 58};

  // Puts the presets "1", "2", "3" into an empty preset list (a list the server
  // already sent is kept) and makes two empty drill sets.
  void Initialize() override;
  // Empties the drill sets and the presets; no preset selected.
  void UnInitialize() override;
  void RegistNetHandler() override;

  std::shared_ptr<Formation> currentFormation;
  std::int32_t m_curAtkFleetIndex = 0;
  std::int8_t drillFleetIndex = 0;
  std::vector<FormationMap> DrillFleets;
  std::vector<std::shared_ptr<AtkFleetInfo>> m_atkFleetListCache;

  FormationMap& Fleets() { return fleets; }
  // The set the screen edits: the normal formations, or drill set drillFleetIndex.
  // Throws std::out_of_range when that drill set is not held.
  FormationMap& GetFleets();
  std::shared_ptr<Formation> GetFormation(std::uint8_t track) const;
  std::shared_ptr<Formation> GetFormationByIndex(int position) const;
  // The formation the screen works on: the marching fleet's when ifslg is set
  // (null without that march or formation), else the edited set's.
  std::shared_ptr<Formation> GetRealFormationByIndex(int position);
  bool HasFormation(int position) const;
  bool HasShipInFleet() const;
  // The preset at the list position with its track map rebuilt from the current set; null past the list.
  std::shared_ptr<AtkFleetInfo> GetAtkFleetInfo(int position);
  // The preset of that number with the formation type stored; null when there is none.
  std::shared_ptr<AtkFleetInfo> GetAtkFleetInfo(std::int32_t number, std::int32_t formationType);

  // A formation list into the normal set (d = 0) or drill set |d|, replacing it.
  void bytesReadFleets(Corvane::Net::ByteBuffer& buffer, std::int8_t drillIndex);

  // Requests.
  void SendChangeAtkFleet_Req(bool mapFleet, std::int32_t fleetUid);
  void SendSecondShipsConfirm(std::int32_t index, bool fill);
  void SendSecondShipsConfirm_Slg(std::int32_t index, bool fill, std::int32_t uid);
  // Saves the selected preset with the formation type and name; nothing, with a
  // warning, when no preset is selected.
  void SendSaveAtkFleet(std::int32_t formationType, const std::string& name);
  // Saves a shared fleet into the preset at the 0-based list position (a slot's own
  // position, in every path of the share card); without a preset there, the wire
  // number is position + 1 with an empty name.
  void SendSaveAtkFleet(int position, const ShareMsg& share);
  // Nothing, with the warning "cannot_share_a_empty_formation", when a held formation has no ship type.
  void SendShareAtkFleet(std::int32_t formationType, std::uint8_t chatType);
  void sendSelectShip(std::int8_t shipType, std::int8_t track);
  void SendSlgBuyShip(std::int8_t track);
  void SendBuyShip(std::int8_t track);
  void BuyShip(std::int32_t presetIndex, std::int32_t cost, std::int32_t fleetUid, bool mapFleet);

  // The share record of the fleet the screen works on; none after the empty-formation warning.
  std::optional<ShareMsg> BuildShare(std::int32_t formationType) const;

  // Reply handlers (by reply id). The events carry the changed formation as a
  // std::shared_ptr<Formation>; E_RefreshAtkFleetName carries (std::int32_t position,
  // Proto::ATKFLEETINFO).
  void FORMATION_REFRESH_RSP(Corvane::Net::ByteBuffer& buffer);       // 1048
  void FORMATION_CHANGESHIP_RSP(Corvane::Net::ByteBuffer& buffer);    // 1143
  void FORMATION_FINISH_RSP(Corvane::Net::ByteBuffer& buffer);        // 1144
  void SaveAtkFleetInfo_Rsp(Corvane::Net::ByteBuffer& buffer);        // 1326
  void ChangeAtkFleet_Rsp(Corvane::Net::ByteBuffer& buffer);          // 1327
  void RefreshAkFleetInfo(Corvane::Net::ByteBuffer& buffer);          // 1328
  void RefreshAtkFleetListCache(Corvane::Net::ByteBuffer& buffer);    // 1329
  void ChangeAtkFleet_Slg_Rsp(Corvane::Net::ByteBuffer& buffer);      // 1330
  void RefreshDrillFleetInfo(Corvane::Net::ByteBuffer& buffer);       // 1361
  void SLG_UPDATE_ATK_RSP(Corvane::Net::ByteBuffer& buffer);          // 4003
  void SLG_BUYSHIP_RSP(Corvane::Net::ByteBuffer& buffer);             // 4004

  // The registered manager, or none.
  static FormatManager* Find();

  // What the manager shows and plays; the fleet wiring points them at the overlay,
  // the store and the sound kit. Empty: nothing is shown.
  struct Hooks {
    // A confirmation dialog: the text (already localised or a key), and the confirm action.
    std::function<void(const std::string& text, bool localized, std::function<void()> confirm)> popDialog;
    std::function<void()> toStoreCoin;
    std::function<void(const std::string& sound)> playSound;
    // The player's corps name; empty without a corps.
    std::function<std::string()> corpsName;
  };
  static inline Hooks hooks;

 private:
  // The owned ships block of a preset switch: replaces the shipyard's owned ships.
  static void readOwnedShips(Corvane::Net::ByteBuffer& buffer);
  // The fill dialog of a preset switch; confirming buys the missing ships.
  static void offerFill(const std::string& text, std::int32_t cost, std::int32_t fleetUid, bool mapFleet);

  FormationMap fleets;
};

// Registers the manager's factory, the snapshot's attack-fleet section reader and
// the population of the formations in the shipyard's count. False when the
// registry was already filled.
bool InstallFormatManager();
