#pragma once
// Configuration rows: corps levels, positions and the corps boss raid.
// The fields of each class come with the feature that reads them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/Sample.h"
#include "platform/containers/OrderedMap.h"

class CorpsShip;
class CorpsTech;

// The least of a corps member: who it is and the position row id held.
struct CorpsMember {
  std::string userId;
  std::int16_t positionSid = 0;
};

class Corps : public Row<Corps> {
 public:
  static constexpr std::string_view kClassName = "Corps";

  // Owned state of the player's corps, read from replies.
  std::string uid;
  std::string corpsName;
  std::int16_t level = 0;
  // Emblem index and emblem colour (a 32-bit colour number).
  std::uint8_t CorpsIconIndex = 0;
  std::int32_t CorpsColor = 0;
  std::vector<CorpsMember> memberList;
  std::int32_t stockCrystal = 0;
  std::int32_t stockMetal = 0;
  std::int32_t StockMineral = 0;
  std::int32_t StockCoin = 0;
  // The corps' ships by ship type and its techs by tech id.
  plat::OrderedMap<std::int8_t, std::shared_ptr<CorpsShip>> CorpShips;
  plat::OrderedMap<std::uint8_t, std::shared_ptr<CorpsTech>> techMap;

  // The position row id of the member with that user id; 0 when none is.
  std::int16_t GetMyPosition(std::string_view userId) const {
    for (const CorpsMember& member : memberList) {
      if (member.userId == userId) return member.positionSid;
    }
    return 0;
  }
};

class CorpsPosition : public Row<CorpsPosition> {
 public:
  static constexpr std::string_view kClassName = "CorpsPosition";
  // The corps master's position id.
  static constexpr std::int16_t MASTER = 1;

  // The position's title icon: "Icon_corps_lv" and the id for ids 0 to 4, else that of 0.
  static std::string GetTitleIcon(std::int16_t positionSid) {
    const int shown = positionSid >= 0 && positionSid <= 4 ? positionSid : 0;
    return "Icon_corps_lv" + std::to_string(shown);
  }

  // Sort weight of the position, higher first in the sign-up list.
  std::int32_t sortid = 0;
  static const plat::refl::Fields<CorpsPosition>& fields() {
    static const plat::refl::Fields<CorpsPosition> f =
        plat::refl::Fields<CorpsPosition>(std::string(kClassName)).base<Sample>().field("sortid", &CorpsPosition::sortid);
    return f;
  }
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
