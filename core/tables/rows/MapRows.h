#pragma once
// Configuration rows: the campaign chapters and stars and the strategic map.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"
#include "core/timer/TimeEvent.h"
#include <string>
#include <memory>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// A chapter of the chapter missions. The five reward texts are entries separated by
// ";", each a sprite name, ":" and a count.
class Chapter : public Row<Chapter> {
 public:
  static constexpr std::string_view kClassName = "Chapter";

  std::string info;
  std::int32_t level = 0;
  // Rewards, shown when above 0.
  std::int32_t metal = 0;
  std::int32_t crystal = 0;
  std::int32_t coin = 0;
  std::string awardShip;
  std::string awardFort;
  std::string awardMaterial;
  std::string awradEquipment;
  std::string awradTimeHourglass;

  static const plat::refl::Fields<Chapter>& fields();
};

// A star's cooldown: while it runs the star cannot be attacked. Its end does nothing;
// it serves the remaining time and whether it is over.
class StarRefreshTimeEvent : public TimeEvent {};

// A campaign star row of "sample.fieldstar.xml"; a copy of it (getInstance) is the
// player's owned record of that star once the server reported it.
class FieldStar : public Row<FieldStar> {
 public:
  static constexpr std::string_view kClassName = "FieldStar";
  // Star kinds (`type`): an attack star fought as PvE, a defence star fought as EVP.
  static constexpr std::int32_t PVE = 1, EVP = 2;

  using PropCounts = std::map<std::int16_t, std::int32_t>;

  // What canAttack asks of the player record and the campaign shown. Installed by
  // the campaign manager; empty: no player record, so no star with previous stars.
  struct CampaignLookup {
    // A player record with its star lists exists.
    std::function<bool()> hasStarLists;
    // The list of the campaign shown holds the star; false for no campaign.
    std::function<bool(std::int16_t sid)> shownListHolds;
  };
  static inline CampaignLookup campaign;

  // Columns.
  std::int32_t chapterId = 0;
  std::int32_t showsid = 0;
  std::int32_t type = 0;
  std::int32_t field = 0;
  std::int32_t scene = 0;
  std::int32_t level = 0;
  std::string info;
  std::int32_t metalReward = 0;
  std::int32_t crystalReward = 0;
  // Previous stars: row ids separated by ","; empty for a first star.
  std::string preFieldStars;
  std::int32_t proMetal = 0;
  std::int32_t proCrystal = 0;
  // Prop lists: "row id:count" entries separated by ",".
  std::string propsAwardStr;
  std::int32_t coinAward = 0;
  // Recommended gear: prop row ids separated by ",".
  std::string recommendLineup;
  std::string counterPropsAwardStr;
  std::string collectAwardStr;
  bool needShare = false;
  // The ship row of the flagship flown at this star.
  std::int32_t starShipID = 0;
  // 1 lets the player pilot the flagship in this star's battle.
  std::int32_t starShipSwitch = 0;

  // Owned state.
  bool reoccupy = false;
  std::optional<std::vector<std::int16_t>> PrevStars;
  std::shared_ptr<StarRefreshTimeEvent> refreshEvent;
  bool _isPassed = false;
  std::optional<PropCounts> m_propsAwardSpeedDic, m_propsAwardDic, m_propsAwardDicElite;
  std::optional<std::vector<std::int16_t>> recommandList;
  std::int8_t score = 0;

  void init() override { initPrevStars(); }
  // Every field, PrevStars parsed afresh, no cooldown.
  std::shared_ptr<Sample> Clone() const override;

  bool isPassed();
  // Parses preFieldStars; an empty text leaves PrevStars as it was. A piece that is no
  // 16-bit number is skipped with a warning; a text that does not parse gives an empty
  // list (the star stays locked) with a warning.
  void initPrevStars();
  // The parsed prop lists, kept once parsed; none for an empty text (parsed again on
  // the next call). A text that does not parse gives none with a warning.
  const std::optional<PropCounts>& propsAwardDic();
  const std::optional<PropCounts>& propsAwardDicElite();
  const std::optional<PropCounts>& propsAwardSpeedDic();
  // recommendLineup as row ids, parsed once; empty for an empty text. A piece that is
  // no 16-bit number is skipped with a warning.
  const std::vector<std::int16_t>& RecommandList();
  // The star is re-occupied or its flagship switch is 1.
  bool CanPlayPlain() const { return reoccupy || starShipSwitch == 1; }
  // Some previous star is in the list of the campaign shown (not its score); a star
  // without previous stars can be attacked once a player record exists.
  bool canAttack() const;

  // The owned record after its row id: reoccupy, score, the two rewards and an
  // optional cooldown (remaining, then total seconds), which starts on reading.
  template <class Buffer>
  FieldStar& bytesRead(Buffer& buffer) {
    reoccupy = buffer.readBool();
    score = static_cast<std::int8_t>(buffer.readByte());
    metalReward = buffer.readInt();
    crystalReward = buffer.readInt();
    refreshEvent.reset();
    if (buffer.readBool()) {
      auto cooldown = std::make_shared<StarRefreshTimeEvent>();
      cooldown->bytesRead(buffer);
      refreshEvent = std::move(cooldown);
    }
    return *this;
  }
  // The row id, then the score.
  template <class Buffer>
  void bytesWrite(Buffer& buffer) const {
    buffer.writeShort(sid);
    buffer.writeByte(score);
  }

  static const plat::refl::Fields<FieldStar>& fields();

 private:
  const std::optional<PropCounts>& parsedProps(std::optional<PropCounts>& cache, const std::string& text,
                                               std::string_view column);
};

// A corps fortress kind; loaded with the tables, looked up by nothing yet.
class SlgCorpsFortress : public Row<SlgCorpsFortress> {
 public:
  static constexpr std::string_view kClassName = "SlgCorpsFortress";

  std::uint8_t baseLevel = 0;
  float speed = 0.0f;
  std::uint8_t width = 0;
  std::int16_t height = 0;
  std::int32_t crystal = 0;

  static const plat::refl::Fields<SlgCorpsFortress>& fields();
};

// A kind of map cell, named by the cell record's sid.
class SlgGridConfig : public Row<SlgGridConfig> {
 public:
  static constexpr std::string_view kClassName = "SlgGridConfig";

  std::int32_t uid = 0;
  // Shown as "LV-" and the level; the first argument of the cell-change confirmation.
  std::int32_t level = 0;
  std::int32_t Type = 0;
  // The corps fortress cost shown on a corps-war map.
  std::int32_t resource = 0;
  // The template of the cell's neutral view; empty for none.
  std::string modelName;
  // The cost of changing the cell.
  std::int32_t conversion = 0;

  static const plat::refl::Fields<SlgGridConfig>& fields();
};

// A segment (rank by score) of the match modes, "sample.soloslgsegment.xml"; shown as
// its localised name in its colour. All columns load; the client reads the name and
// the colour only.
class SoloSlgSegment : public Row<SoloSlgSegment> {
 public:
  static constexpr std::string_view kClassName = "SoloSlgSegment";

  std::int32_t level = 0;
  std::int32_t nextLevelSid = 0;
  std::int32_t minScore = 0;
  std::int32_t needScore = 0;
  std::int32_t winK = 0;
  std::int32_t failK = 0;
  // Six hexadecimal digits, RRGGBB.
  std::string color;
  std::string gearId;

  static const plat::refl::Fields<SoloSlgSegment>& fields();
};
