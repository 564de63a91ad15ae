#pragma once
// Configuration rows: ranks, awards, missions, achievements, characters and skins.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"
#include <string>
#include <memory>
#include <cstdint>

class MilitaryRank : public Row<MilitaryRank> {
 public:
  static constexpr std::string_view kClassName = "MilitaryRank";

  std::int32_t level = 0;
  std::int16_t nextLevelSid = 0;
  std::string rankIcon;  // the rank's icon name
  std::int32_t minScore = 0;   // score at the start of the rank
  std::int32_t needScore = 0;  // score to the next rank
  float addition = 0.0f;
  // Tier 1 to 6: the colours of the rank's banner.
  std::int32_t subLevel = 0;
  // The daily reward: the military integral, and the count of its second item.
  std::int32_t dailyRewardIntegral = 0;
  std::int32_t rewardUicon = 0;
  std::int32_t newGrade = 0;
  std::string expect;
  static const plat::refl::Fields<MilitaryRank>& fields() {
    static const plat::refl::Fields<MilitaryRank> f =
        plat::refl::Fields<MilitaryRank>(std::string(kClassName)).base<Sample>()
        .field("level", &MilitaryRank::level)
        .field("nextLevelSid", &MilitaryRank::nextLevelSid)
        .field("rankIcon", &MilitaryRank::rankIcon)
        .field("minScore", &MilitaryRank::minScore)
        .field("needScore", &MilitaryRank::needScore)
        .field("addition", &MilitaryRank::addition)
        .field("subLevel", &MilitaryRank::subLevel)
        .field("dailyRewardIntegral", &MilitaryRank::dailyRewardIntegral)
        .field("rewardUicon", &MilitaryRank::rewardUicon, {.xml = "settlementReward"})
        .field("newGrade", &MilitaryRank::newGrade)
        .field("expect", &MilitaryRank::expect);
    return f;
  }
};

// One arena season reward: the award of a range of ranks in one section.
class RankAward : public Row<RankAward> {
 public:
  static constexpr std::string_view kClassName = "RankAward";

  std::uint8_t season = 0;  // the section, 1 to 4
  std::int32_t minRankValue = 0;
  std::int32_t maxRankValue = 0;  // inclusive
  std::int32_t award = 0;

  static const plat::refl::Fields<RankAward>& fields() {
    static const plat::refl::Fields<RankAward> f = plat::refl::Fields<RankAward>(std::string(kClassName))
                                                      .base<Sample>()
                                                      .field("season", &RankAward::season)
                                                      .field("minRankValue", &RankAward::minRankValue)
                                                      .field("maxRankValue", &RankAward::maxRankValue)
                                                      .field("award", &RankAward::award);
    return f;
  }
};

// One day of the seven-day login gift, found by its row id (the day number).
class DailyAward : public Row<DailyAward> {
 public:
  static constexpr std::string_view kClassName = "DailyAward";

  std::int32_t day = 0;
  std::int32_t crystal = 0;
  std::int32_t metal = 0;
  std::int32_t coin = 0;
  // Props row id and count pairs, all comma separated; empty for none.
  std::string propStr;
  std::int32_t militaryIntegral = 0;
  // Dark matter given.
  std::int32_t technologyIntegral = 0;

  static const plat::refl::Fields<DailyAward>& fields() {
    static const plat::refl::Fields<DailyAward> f = plat::refl::Fields<DailyAward>(std::string(kClassName))
                                                       .base<Sample>()
                                                       .field("day", &DailyAward::day)
                                                       .field("crystal", &DailyAward::crystal)
                                                       .field("metal", &DailyAward::metal)
                                                       .field("coin", &DailyAward::coin)
                                                       .field("propStr", &DailyAward::propStr)
                                                       .field("militaryIntegral", &DailyAward::militaryIntegral)
                                                       .field("technologyIntegral", &DailyAward::technologyIntegral);
    return f;
  }
};

// An achievement row joined with the player's progress and claimed flag; the
// player's entries are copies of the rows.
class Achievement : public Row<Achievement> {
 public:
  static constexpr std::string_view kClassName = "Achievement";

  enum class AchievementState : std::int32_t { NotFinish = 0, Finished = 1, GotAward = 2 };
  enum class AchievementType : std::uint8_t { ACHIEVE_PERSON = 1, ACHIEVE_CORPS = 2, ACHIEVE_WAR = 3 };

  std::string googlePlayID;
  // 1 personal, 2 corps, 3 war (AchievementType).
  std::uint8_t type = 0;
  std::int32_t level = 0;
  std::string info;  // localisation key of the description
  std::int32_t difficulty = 0;
  std::int32_t preAchSid = 0;
  std::int32_t exp = 0;
  std::int32_t coin = 0;
  // The item reward: a props row and its count.
  std::int16_t propSid = 0;
  std::int32_t propNums = 0;
  std::int32_t needValue = 0;
  // The reward icon of a war achievement with neither coin nor item.
  std::string iconPath;
  std::string iconName;  // the reward label's text
  // Owned state.
  std::int32_t value = 0;
  bool HasGet = false;

  // Claimed; else reached (a goal of 0 or less at once); else under way.
  AchievementState State() const {
    if (HasGet) return AchievementState::GotAward;
    return needValue >= 1 && value < needValue ? AchievementState::NotFinish : AchievementState::Finished;
  }
  // The server record: int32 progress, bool claimed (5 bytes).
  template <class Buffer>
  Achievement* bytesRead(Buffer& buffer) {
    value = buffer.readInt();
    HasGet = buffer.readBool();
    return this;
  }
  static constexpr int kRecordBytes = 5;

  static const plat::refl::Fields<Achievement>& fields() {
    static const plat::refl::Fields<Achievement> f =
        plat::refl::Fields<Achievement>(std::string(kClassName)).base<Sample>()
        .field("googlePlayID", &Achievement::googlePlayID)
        .field("type", &Achievement::type)
        .field("level", &Achievement::level)
        .field("info", &Achievement::info)
        .field("difficulty", &Achievement::difficulty)
        .field("preAchSid", &Achievement::preAchSid)
        .field("exp", &Achievement::exp)
        .field("coin", &Achievement::coin)
        .field("propSid", &Achievement::propSid)
        .field("propNums", &Achievement::propNums)
        .field("needValue", &Achievement::needValue)
        .field("iconPath", &Achievement::iconPath)
        .field("iconName", &Achievement::iconName);
    return f;
  }
};

// A mission row joined with the player's progress; the player's missions are
// copies of the rows. Kinds by type: 1 guide, 2 commander, 3 local guide,
// 4 daily, 5 chapter, any other an ordinary mission.
class Mission : public Row<Mission> {
 public:
  static constexpr std::string_view kClassName = "Mission";
  // The type of the special guide's missions, which never raise the missions alert.
  static constexpr std::int8_t SpecialGuide = 3;

  // How far a mission is: finished when its value reached its need (or it has none).
  enum class MissionState : std::int32_t { notFinish = 0, finished = 1, havemission = 2, gotAward = 3 };

  std::int8_t type = 0;
  std::int32_t level = 0;
  std::string info;  // localisation key of the description
  std::int32_t preAchSid = 0;
  std::int32_t exp = 0;
  // The rewards: coin, battle-pass coin and experience, metal, crystal and match crystal.
  std::int32_t coin = 0;
  std::int32_t battlePassCoin = 0;
  std::int32_t battlePassExp = 0;
  std::int32_t metal = 0;
  std::int32_t crystal = 0;
  // The goal the progress must reach.
  std::int32_t needValue = 0;
  // The page that lets the player work on the mission.
  std::string finishTask;
  // The mission's group within its type: 1 the match modes' daily missions.
  std::int32_t subType = 0;
  std::int32_t slgCrystal = 0;
  // Owned state, from the server.
  bool canRefresh = false;
  // The reward cell's resource: 1 metal, 2 crystal, 3 coin, 4 all of them.
  std::uint8_t resType = 0;
  std::int32_t value = 0;
  // The reward has been claimed.
  bool isPick = false;
  // Set on the client only, by SetFinished.
  bool RewardGotten = false;
  std::int32_t progress = 0;

  // Claimed; else under way while a goal of 1 or more is not reached; else finished.
  MissionState State() const {
    if (isPick) return MissionState::gotAward;
    return needValue >= 1 && value < needValue ? MissionState::notFinish : MissionState::finished;
  }
  // Marks the reward claimed and the goal reached.
  void SetFinished() {
    isPick = true;
    RewardGotten = true;
    value = needValue;
  }
  // The server record: bool canRefresh, uint8 resType, int32 value, bool isPick (7 bytes).
  template <class Buffer>
  Mission* bytesRead(Buffer& buffer) {
    canRefresh = buffer.readBool();
    resType = buffer.readByte_();
    value = buffer.readInt();
    isPick = buffer.readBool();
    return this;
  }
  static constexpr int kRecordBytes = 7;

  static const plat::refl::Fields<Mission>& fields() {
    static const plat::refl::Fields<Mission> f =
        plat::refl::Fields<Mission>(std::string(kClassName)).base<Sample>()
        .field("type", &Mission::type)
        .field("level", &Mission::level)
        .field("info", &Mission::info)
        .field("preAchSid", &Mission::preAchSid)
        .field("exp", &Mission::exp)
        .field("coin", &Mission::coin)
        .field("battlePassCoin", &Mission::battlePassCoin)
        .field("battlePassExp", &Mission::battlePassExp)
        .field("metal", &Mission::metal)
        .field("crystal", &Mission::crystal)
        .field("needValue", &Mission::needValue)
        .field("finishTask", &Mission::finishTask)
        .field("subType", &Mission::subType)
        .field("slgCrystal", &Mission::slgCrystal);
    return f;
  }
};

// A portrait a role can take.
class Character : public Row<Character> {
 public:
  static constexpr std::string_view kClassName = "Character";

  std::string describe;  // localisation key of the description
  std::string icon;      // sprite name
  std::int8_t gender = 0;

  static const plat::refl::Fields<Character>& fields() {
    static const plat::refl::Fields<Character> f = plat::refl::Fields<Character>(std::string(kClassName))
                                                      .base<Sample>()
                                                      .field("describe", &Character::describe)
                                                      .field("icon", &Character::icon)
                                                      .field("gender", &Character::gender);
    return f;
  }
};

// A colonize ship skin: the base `path` names the hull material. The manager keeps
// copies whose prices and counts the server overwrites.
class Skin : public Row<Skin> {
 public:
  static constexpr std::string_view kClassName = "Skin";

  // How a skin is obtained; the same numbers travel in the buy request and its reply.
  enum CostType : std::int32_t { NotForSale = 0, ByCoin = 1, ByMoney = 2, ByRank = 3, ByContribution = 4, Described = 5, ByOtherPanel = 6 };

  std::int8_t type = 0;
  std::int32_t useType = 0;  // the colonize station type the skin fits
  std::string skinName;
  std::int32_t needRmb = 0;
  std::int32_t needUb = 0;
  std::int32_t needrank = 0;
  std::int16_t defaultSkin = 0;  // the default skin of this skin's ship type
  std::int32_t needContribution = 0;
  std::int32_t costType = NotForSale;
  std::string des;       // localisation key of the description (cost types 5 and 6)
  std::string showIcon;
  std::string effectPath;  // template of the effect on the ship model; empty for none
  std::string jumpTo;      // panel link of cost type 6
  // Owned state, from the server.
  std::int32_t MaxCount = 0;
  std::int32_t LeftCount = 0;

  static const plat::refl::Fields<Skin>& fields() {
    static const plat::refl::Fields<Skin> f = plat::refl::Fields<Skin>(std::string(kClassName))
                                                 .base<Sample>()
                                                 .field("type", &Skin::type)
                                                 .field("useType", &Skin::useType)
                                                 .field("skinName", &Skin::skinName)
                                                 .field("needRmb", &Skin::needRmb)
                                                 .field("needUb", &Skin::needUb)
                                                 .field("needrank", &Skin::needrank, {.xml = "needRank"})
                                                 .field("defaultSkin", &Skin::defaultSkin)
                                                 .field("needContribution", &Skin::needContribution)
                                                 .field("costType", &Skin::costType)
                                                 .field("des", &Skin::des)
                                                 .field("showIcon", &Skin::showIcon)
                                                 .field("effectPath", &Skin::effectPath)
                                                 .field("jumpTo", &Skin::jumpTo);
    return f;
  }
};

class FriendConfig : public Row<FriendConfig> {
 public:
  static constexpr std::string_view kClassName = "FriendConfig";

  std::int32_t OpenLevel = 0;
  std::int32_t MaxFriend = 100;
  std::int32_t MaxApplylist = 20;
  std::int32_t MaxBlacklist = 50;
  std::int32_t MaxMessage = 20;  // chat lines kept per friend in the history file

  static const plat::refl::Fields<FriendConfig>& fields() {
    static const plat::refl::Fields<FriendConfig> f = plat::refl::Fields<FriendConfig>(std::string(kClassName))
                                                         .base<Sample>()
                                                         .field("OpenLevel", &FriendConfig::OpenLevel)
                                                         .field("MaxFriend", &FriendConfig::MaxFriend)
                                                         .field("MaxApplylist", &FriendConfig::MaxApplylist)
                                                         .field("MaxBlacklist", &FriendConfig::MaxBlacklist)
                                                         .field("MaxMessage", &FriendConfig::MaxMessage);
    return f;
  }
};
