#pragma once
// Configuration rows: corps levels with the corps record, and the corps boss raid.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/Sample.h"
#include "core/tables/rows/CorpsMember.h"
#include "platform/containers/OrderedMap.h"

class CorpsShip;
class CorpsTech;

// One notice line of a corps.
struct NoticeData {
  // The id the delete-notice request names.
  std::int32_t uid = 0;
  std::int32_t noticeType = 0;
  std::int32_t timeInteger = 0;
  std::string msg;
};

// A corps: the row of one corps level ("sample.corps.xml") and, as a copy of that row,
// the run-time record of a corps read from the server. The readers fill copies of the
// level rows, whose collections start empty; the table's rows never change.
class Corps : public Row<Corps> {
 public:
  static constexpr std::string_view kClassName = "Corps";
  // The creation cost the create and edit view shows.
  static constexpr std::int32_t COST = 250;
  // The most notice lines kept.
  static constexpr std::size_t kMaxNotices = 51;

  // Level row.
  std::int16_t level = 0;
  std::int32_t levelUpNeedExp = 0;
  std::int32_t maxStockCoin = 0;
  std::int32_t maintainCoin = 0, maintainCrystal = 0, maintainMetal = 0;

  // Run-time record.
  std::string uid;
  std::string corpsName;
  std::string corpsInfo;
  std::string notice;
  // Emblem index and emblem colour (a 32-bit colour number).
  std::uint8_t CorpsIconIndex = 0;
  std::int32_t CorpsColor = 0;
  // Language index.
  std::uint8_t Location = 0;
  // 1 open to all, 2 needs approval, 3 closed.
  std::uint8_t conditionType = 0;
  std::int32_t levelLimit = 0;
  std::int32_t honorLimit = 1;
  std::int16_t count = 0;
  bool hasApplied = false;
  std::int32_t currentExp = 0;
  std::int32_t currentHonorPoints = 0;
  std::int32_t stockCrystal = 0;
  std::int32_t stockMetal = 0;
  std::int32_t StockMineral = 0;
  std::int32_t StockCoin = 0;
  std::uint8_t taxRatio = 0;
  std::uint8_t debtTimes = 0;
  std::string leaderUserName;
  std::string leaderRoleName;
  std::uint8_t slgInfo = 0;
  std::int32_t SLGStar = 0;
  std::int32_t slgRank = 0;
  std::int32_t allTechLevel = 0;
  std::int32_t corpsZoneIndex = 0;
  std::string corpsZoneName;

  CorpsMemberList memberList;
  CorpsMemberList applyList;
  // The techs at their current level by tech type.
  plat::OrderedMap<std::uint8_t, std::shared_ptr<CorpsTech>> techMap;
  // The ship stock by ship type.
  plat::OrderedMap<std::int8_t, std::shared_ptr<CorpsShip>> CorpShips;
  // The production queue, by enter time and then the longer remaining time first; its
  // head is producingShip.
  std::vector<std::shared_ptr<CorpsShip>> produceColonShip;
  std::shared_ptr<CorpsShip> producingShip;
  plat::OrderedMap<std::int16_t, std::shared_ptr<PositionStock>> positionStocks;
  // Newest first, at most kMaxNotices.
  std::vector<std::shared_ptr<NoticeData>> noticeMsgList;
  bool hasCloseNotice = false;

  const std::string& LeaderUserName() const { return leaderUserName; }
  const std::string& LeaderRoleName() const { return leaderRoleName; }
  std::int32_t CorpsZoneIndex() const { return corpsZoneIndex; }
  // Also sets corpsZoneName.
  void CorpsZoneIndex(std::int32_t index);

  // Readers (core/tables/rows/CorpsReaders.h). Each leaves the buffer after the body.
  // A full body; none when its level row is unknown (the rest left unread). A tech or
  // ship row that is unknown throws CorpsRowError and leaves no timer running.
  template <class Buffer>
  static std::shared_ptr<Corps> DoBytesReadCorps(Buffer& buffer);
  // A list row; none when its level row is unknown (the row still consumed).
  template <class Buffer>
  static std::shared_ptr<Corps> showBytesReadCorps(Buffer& buffer);
  // Reads one notice line and files it.
  template <class Buffer>
  std::shared_ptr<NoticeData> BytesReadChatMsg(Buffer& buffer);
  // Files a notice newest first; when the list is full the oldest line goes first.
  void FileNotice(std::shared_ptr<NoticeData> line);

  std::shared_ptr<CorpsMember> getMember(std::string_view userId) const;
  std::shared_ptr<CorpsMember> GetMyMemberData() const;
  // The position id of the member with that user id; 0 when none is.
  std::int16_t GetMyPosition(std::string_view userId) const;
  // The local player's position id; 0 when the player is not a member.
  std::int16_t GetMyPosition() const;
  std::shared_ptr<CorpsPosition> GetPosition(std::int16_t positionSid) const;
  std::shared_ptr<PositionStock> GetPositionStock(std::int16_t positionSid) const;
  std::shared_ptr<PositionStock> GetMyPositionStock() const;
  void ModifyPositionStock(std::int16_t positionSid, std::int32_t crystal, std::int32_t metal, std::int32_t coin);
  void AddMember(std::shared_ptr<CorpsMember> member);
  void RemoveMember(std::string_view userId);
  std::shared_ptr<CorpsMember> RemoveApplyMember(std::string_view userId);
  std::shared_ptr<CorpsMember> ChangeMemberPosition(std::string_view userId, std::int16_t positionSid);
  void refreshWeekContribution(std::string_view userId, std::int32_t value);
  void replaceTech(std::shared_ptr<CorpsTech> tech);
  // The number of members whose position row has that id.
  std::int32_t getTitleCount(std::int16_t positionSid) const;

  // Star 0 below 200, then one more each 200 up to 5 from 1000.
  static std::int32_t StarOfServerNumber(std::int32_t number);
  void TranslateSLGStar(std::int32_t number) { SLGStar = StarOfServerNumber(number); }

  // The stock cap of each: the effect value of tech 19 without its fraction; 0 (logged
  // once for the record) without that tech.
  std::int32_t maxStockMetal() const { return maxStock(); }
  std::int32_t maxStockCrystal() const { return maxStock(); }
  std::int32_t maxStockMineral() const { return maxStock(); }

  // Production queue (the body readers in CorpsReaders.h).
  template <class Buffer>
  void AddProduceShip(Buffer& buffer);
  template <class Buffer>
  void RefreshProduceShip(Buffer& buffer);
  // Returns the finished ship's type, 0 when nothing was in production.
  template <class Buffer>
  std::int8_t OnShipProduced(Buffer& buffer);
  template <class Buffer>
  void OnCanelShipProduce(Buffer& buffer, const std::shared_ptr<CorpsShip>& ship);
  template <class Buffer>
  void BuyProduceShipCDHandler(Buffer& buffer);
  void SortProduceShip();
  void OnAllocateShip(std::int8_t shipType, std::int16_t count);
  // The remaining production time as text; empty with nothing in production.
  std::string GetProducingRemainTime() const;
  // Takes every production timer of the queue off the timer service (the record is
  // being replaced or its body failed).
  void StopProduceTimers();

  static const plat::refl::Fields<Corps>& fields();

 private:
  std::int32_t maxStock() const;
  void removeQueued(const std::shared_ptr<CorpsShip>& ship);
  void resetMyCdTime();
  mutable bool loggedNoStockTech_ = false;
};

// A tech or ship row of a corps body that the tables do not hold.
class CorpsRowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Props;
class ColonizeStation;

// A monster row of a boss map; its colonize-station row gives its model, icon and
// background.
class CorpsBossMonster : public Row<CorpsBossMonster> {
 public:
  static constexpr std::string_view kClassName = "CorpsBossMonster";

  std::string tips;
  // The monster is the boss itself.
  bool isBoss = false;
  std::int32_t coloSid = 0;
  std::int16_t coloSkinSid = 0;
  std::string killAwardStr;

  static const plat::refl::Fields<CorpsBossMonster>& fields();
};

// A boss row of the raid, copied for each boss received and carrying its live state.
class CorpsBoss : public Row<CorpsBoss> {
 public:
  static constexpr std::string_view kClassName = "CorpsBoss";

  static constexpr std::int32_t State_None = -2, State_Ready = -1, State_Atk = 0, State_Die = 1;

  std::string tips;
  // Locked while this is at or above the corps's unlocked level.
  std::int32_t prelevel = 0;
  // "propSid:count" entries separated by ",".
  std::string awardStr;
  // Monster row ids separated by ",".
  std::string monsterSidStr;
  // Further groups separated by ";", ids by ","; only counted.
  std::string monsterArrSidStr;
  // Caches: 0 or empty until first asked for.
  std::int32_t monsterCount = 0;
  std::vector<std::shared_ptr<Props>> awardList;
  std::vector<std::shared_ptr<CorpsBossMonster>> monsterList;

  // Live state from the boss status record.
  std::int32_t m_State = State_None;
  std::string m_BestCorpsName;
  std::int32_t m_Contribution = 0;

  // The number of monster ids of both id texts, empty pieces included.
  std::int32_t MonsterCount();
  // Copies of the award props with their counts; bad entries and unknown props skipped.
  const std::vector<std::shared_ptr<Props>>& AwardList();
  // Copies of the monster rows of monsterSidStr in order; unknown ids skipped.
  const std::vector<std::shared_ptr<CorpsBossMonster>>& MonsterList();
  // The shared colonize-station row of the first boss monster, or none.
  std::shared_ptr<const ColonizeStation> GetBoss();
  // The boss station's icon and background names; empty without one.
  std::string GetIcon();
  std::string GetBG();

  // Reads state and best corps from a status record (Proto::CorpsBoss), and the
  // contribution only when asked.
  template <class Record>
  void ByteRead(const Record& record, bool readContribution) {
    m_State = record.state();
    m_BestCorpsName = record.best_corps_name();
    if (readContribution) m_Contribution = record.contribution();
  }

  static const plat::refl::Fields<CorpsBoss>& fields();
};
