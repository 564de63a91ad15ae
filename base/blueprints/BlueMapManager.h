#pragma once
// The blueprint feature manager: the catalogue, the research rows by ship type,
// the owned blueprints filed by ship type, the ship types with new blueprints,
// the red-blueprint settings, the blueprint requests (3036) and their replies.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/blueprints/RestMapInfo.h"
#include "core/IManager.h"
#include "core/tables/rows/Items.h"
#include "platform/containers/OrderedMap.h"

class Ship;
class TipBMPItem;
struct BlueprintTipData;

namespace Corvane::Net {
class ByteBuffer;
}
namespace Proto {
class Blueprint;
}  // namespace Proto

class BlueMapManager : public IManager {
 public:
  using BlueprintList = std::vector<std::shared_ptr<Blueprint>>;
  // Ship type → its owned blueprints in filing order; types in first-filed order.
  using OwnedMap = plat::OrderedMap<std::int16_t, BlueprintList>;
  using ResearchList = std::vector<std::shared_ptr<const BlueprintResearch>>;
  static constexpr std::int16_t kMainId = 3036;
  // An int16 row id and the shortest raw record.
  static constexpr std::int32_t kMinRecordBytes = 2 + 12;

  // None until the first settings push (1331).
  std::optional<RestMapInfo> m_restmapInfo;
  // 1 when the last tooltip attribute row built was a known attribute.
  std::int32_t isclear = 0;
  // False from a draw, purchase or sale request until its reply.
  bool hasOperator = true;

  // Groups the research table by ship type, once per process.
  void Initialize() override;
  // Back at login: no owned blueprints; hasOperator true.
  void UnInitialize() override;
  void RegistNetHandler() override;

  // The catalogue: a copy of every blueprint row in table order, built on first use.
  const BlueprintList& AllBlueMap();
  std::shared_ptr<Blueprint> GetBlueprintBySid(std::int32_t sid);
  BlueprintList GetBlueMapByShipType(std::int8_t shipType);
  std::int32_t GetNeedLevelByShipType(std::int8_t shipType);
  ResearchList GetBlueprintResearchLessLevel(std::int16_t shipType, std::int32_t level) const;
  // The research rows of a ship type in table order; none for a type without rows.
  const ResearchList* BlueprintResearchDic(std::int16_t shipType) const { return researchByType_.find(shipType); }

  const OwnedMap& hasAllBluemap() const { return owned_; }
  // Files a blueprint under its type (type and level from the catalogue first). The
  // same uid replaces its earlier copy in place; a fitted one is not filed while its
  // type already holds a fitted one.
  void AddBlueMap(const std::shared_ptr<Blueprint>& blueprint);
  // One record (ReadBlueprintRecord, player/BlueprintRecord.h), filed when canAdd.
  std::shared_ptr<Blueprint> ByteReadBlueMap(Corvane::Net::ByteBuffer& buffer, bool canAdd);
  // An int32 count and that many records, read whole before any is filed; a count
  // below 0 or past the bytes left throws.
  static BlueprintList ReadBlueprintList(Corvane::Net::ByteBuffer& buffer);
  BlueprintList BytesReadBlueMaps(Corvane::Net::ByteBuffer& buffer);

  std::shared_ptr<Blueprint> GetBlueprintByUid(std::int32_t uid) const;
  std::shared_ptr<Blueprint> GetBlueprintByUid(std::int16_t shipType, std::int32_t uid) const;
  // Removes the uid wherever it is filed; the new marks are not touched.
  void RemoveBluemap(std::int32_t uid);
  // Removes the uid from its type's list, then drops the type's new mark when due.
  void RemoveBluemap(std::int16_t shipType, std::int32_t uid);
  // A stable sort of one type's list in place.
  void SortBlueMaps(std::int16_t shipType, const std::function<bool(const Blueprint&, const Blueprint&)>& before);

  // Ship types with a new blueprint, each once, in marking order.
  const std::vector<std::int16_t>& newBPShipList() const { return newTypes_; }
  bool HasNewMark(std::int16_t shipType) const;
  void HasNewBluePrint(std::int16_t shipType);
  void RemoveNewBp(std::int16_t shipType);
  // Drops the type's new mark whatever its blueprints say (the screen has shown them).
  void ClearNewMark(std::int16_t shipType) { std::erase(newTypes_, shipType); }

  // Reads a new record, files and marks it, and asks for its reveal (with the old
  // blueprint after it) while the blueprint screen or the red reset is current.
  void PlayBlueMapAct(Corvane::Net::ByteBuffer& buffer, const std::shared_ptr<Blueprint>& old);
  // Files a new record, marks it and reveals it under the same rule.
  void FileAndReveal(const std::shared_ptr<Blueprint>& gained, const std::shared_ptr<Blueprint>& old);
  // The reveal of a gained blueprint (then the old one) while BlueMap or ResetRedMap is current.
  static void RevealIfShown(const std::shared_ptr<Blueprint>& gained, const std::shared_ptr<Blueprint>& old);

  // Requests, main id 3036.
  void SendBlueprintExtract();
  void SendBlueprintExtract(std::int32_t sid, std::int32_t num);
  void SendBlueprintBuy(std::int16_t sid);
  void SendBlueprintOpen();
  void SendBlueprintEquip(std::int32_t uid, std::uint8_t shipType);
  void SendBlueprintSell(const std::vector<std::int32_t>& uids);
  void SendBlueprintNotNew(std::int32_t uid);
  void SendResetRedMap(std::int32_t uid, std::int32_t costType);
  void SendReplaceRedMap(std::int32_t shipType, const std::vector<std::int32_t>& uids);
  void SendRefreshResetTime();
  void SendChooseMap(std::int32_t uid);
  void SendResetSkill(std::int32_t uid, std::int32_t costType);
  void ResearchBlueMap(std::int32_t researchUid, std::int32_t costUid, std::int32_t costUid2);
  void ResetResearchBlueMap(std::int32_t uid);
  // Always the fixed attribute re-roll cost kind.
  void SendResetAttr(std::int32_t uid, std::int32_t key);

  // The sale and equip asked for last, applied by their replies.
  const std::vector<std::int32_t>& pendingSale() const { return pendingSale_; }
  struct PendingEquip {
    std::int32_t uid = 0;
    std::int16_t shipType = 0;
  };
  const std::optional<PendingEquip>& pendingEquip() const { return pendingEquip_; }

  // Applied by the replies (BlueMapReplies.cpp).
  void ApplySale();
  void ApplyEquip(std::int32_t uid);
  void ClearPendingSale() { pendingSale_.clear(); }
  void ClearPendingEquip() { pendingEquip_.reset(); }

  // The tooltip of a blueprint description (BlueprintTip.cpp): fills what the
  // description names, leaving the rest as the caller set it, and three attribute rows.
  void RefreshBMP(std::string_view description, BlueprintTipData& out);
  // "??" for an empty text, else the text.
  static std::string GetProperty(std::string_view text);
  // The row of a known attribute key for the ship's colour row at the level text.
  std::shared_ptr<TipBMPItem> GetPropertys(std::int16_t key, const Ship* ship, std::string label,
                                           std::string_view levelText);
  // The grade colour of a level text; "dcdcdc" outside 1 to 8.
  static std::string GetColor(std::string_view levelText);

  static BlueMapManager* Find();

 private:
  BlueprintList* listOf(std::int16_t shipType) { return owned_.find(shipType); }
  void dropUid(std::int16_t shipType, std::int32_t uid);

  OwnedMap owned_;
  std::unordered_map<std::int32_t, std::int16_t> typeByUid_;
  std::vector<std::int16_t> newTypes_;
  std::optional<BlueprintList> catalogue_;
  plat::OrderedMap<std::int16_t, ResearchList> researchByType_;
  std::vector<std::int32_t> pendingSale_;
  std::optional<PendingEquip> pendingEquip_;
};

// Registers the manager's factory and the unit rows' filing hook. False when the
// registry was already filled.
bool InstallBlueMapManager();

// A gained blueprint (reply 1313): the copy is filled from the record, joins the owned
// blueprints and raises the new-blueprint mark of its ship type (nothing without the manager).
void GainBlueprintRecord(const std::shared_ptr<Blueprint>& copy, const Proto::Blueprint& record);
// The owned blueprints go before the snapshot's list is read again.
void ClearOwnedBlueprints();
