/*
 * Translates between panel tags and their names in both directions and supplies the list of tags
 * to walk. One constant table of pairs is the source for all three: the lookups scan it from the
 * top, and the tag list is copied out of its first column at compile time. Nothing here changes at
 * run time, so the functions need no set-up and no order of calls. A tag missing from the table
 * still compiles, but it is then printed as digits, cannot be parsed and is not walked.
 */
#include "ui/shell/UiTag.h"

#include <array>
#include <utility>

#include "ui/shell/UiTagList.h"

namespace Corvane::UI {
namespace {

// Rows stand in ascending order of value, and AllUiTags hands that order on, so a new row belongs
// at its value's place. The compiler checks the enumerator but not the text beside it: a misspelt
// string would make UiTagName return the wrong name and ParseUiTag reject the right one. Values
// and names must stay unique, because both scans stop at the first match.
constexpr std::pair<UiTag, std::string_view> kNames[] = {
    {UiTag::None, "None"},
    {UiTag::Login, "Login"},
    {UiTag::MainScreen, "MainScreen"},
    {UiTag::Shipyard, "Shipyard"},
    {UiTag::AmmosFactory, "AmmosFactory"},
    {UiTag::Formation, "Formation"},
    {UiTag::GameSetting, "GameSetting"},
    {UiTag::Building, "Building"},
    {UiTag::ColonizeShip, "ColonizeShip"},
    {UiTag::TurretFactory, "TurretFactory"},
    {UiTag::POP_Warning, "POP_Warning"},
    {UiTag::POP_Dialog, "POP_Dialog"},
    {UiTag::POP_Input, "POP_Input"},
    {UiTag::POP_ServerWait, "POP_ServerWait"},
    {UiTag::DefendEdit, "DefendEdit"},
    {UiTag::RefineCenter, "RefineCenter"},
    {UiTag::Store, "Store"},
    {UiTag::Expedition_View, "Expedition_View"},
    {UiTag::Battle, "Battle"},
    {UiTag::StarMap, "StarMap"},
    {UiTag::RefineBuilding, "RefineBuilding"},
    {UiTag::BattleResult, "BattleResult"},
    {UiTag::ShipEdit, "ShipEdit"},
    {UiTag::CommandCenter, "CommandCenter"},
    {UiTag::Storage, "Storage"},
    {UiTag::hangar, "hangar"},
    {UiTag::Corps, "Corps"},
    {UiTag::BattleReplay, "BattleReplay"},
    {UiTag::SLG, "SLG"},
    {UiTag::CorpBase, "CorpBase"},
    {UiTag::SLGBATTLE, "SLGBATTLE"},
    {UiTag::ColonizeFactory, "ColonizeFactory"},
    {UiTag::Equipment, "Equipment"},
    {UiTag::NoCorps, "NoCorps"},
    {UiTag::EquipStorage, "EquipStorage"},
    {UiTag::SlgJoinWar, "SlgJoinWar"},
    {UiTag::SlgStartWar, "SlgStartWar"},
    {UiTag::SlgEstimatedTime, "SlgEstimatedTime"},
    {UiTag::SlgGetReady, "SlgGetReady"},
    {UiTag::Rules, "Rules"},
    {UiTag::Commander, "Commander"},
    {UiTag::AllMissions, "AllMissions"},
    {UiTag::SLGStatusBar, "SLGStatusBar"},
    {UiTag::SlgInfo, "SlgInfo"},
    {UiTag::SlgVictory, "SlgVictory"},
    {UiTag::SlgFailure, "SlgFailure"},
    {UiTag::Chat, "Chat"},
    {UiTag::SLGGuide, "SLGGuide"},
    {UiTag::CorpsGuide, "CorpsGuide"},
    {UiTag::POP_RewardTip, "POP_RewardTip"},
    {UiTag::WeekReward, "WeekReward"},
    {UiTag::Rank, "Rank"},
    {UiTag::POP_SLG_Dialog, "POP_SLG_Dialog"},
    {UiTag::MonthCardReward, "MonthCardReward"},
    {UiTag::Refines, "Refines"},
    {UiTag::POP_Upgrade, "POP_Upgrade"},
    {UiTag::TurretDeploy, "TurretDeploy"},
    {UiTag::POP_Promotion, "POP_Promotion"},
    {UiTag::BlueMap, "BlueMap"},
    {UiTag::RankChallenge, "RankChallenge"},
    {UiTag::POP_ApplyList, "POP_ApplyList"},
    {UiTag::POP_EquipUp, "POP_EquipUp"},
    {UiTag::POP_EquipPro, "POP_EquipPro"},
    {UiTag::POP_PersonalInformation, "POP_PersonalInformation"},
    {UiTag::SlgGetReadyBar, "SlgGetReadyBar"},
    {UiTag::POP_SlgEnd, "POP_SlgEnd"},
    {UiTag::ItemCollection_View, "ItemCollection_View"},
    {UiTag::POP_ExtractBlueprint, "POP_ExtractBlueprint"},
    {UiTag::TeamIntroduction, "TeamIntroduction"},
    {UiTag::POP_TouristLogin, "POP_TouristLogin"},
    {UiTag::SlgSmallMap, "SlgSmallMap"},
    {UiTag::MatchingInterface, "MatchingInterface"},
    {UiTag::POP_GiftReminder, "POP_GiftReminder"},
    {UiTag::SoloHistory, "SoloHistory"},
    {UiTag::POP_Report, "POP_Report"},
    {UiTag::POP_DestroyDialog, "POP_DestroyDialog"},
    {UiTag::FestivalActivity, "FestivalActivity"},
    {UiTag::POP_GetAwardSuccess, "POP_GetAwardSuccess"},
    {UiTag::ResetRedMap, "ResetRedMap"},
    {UiTag::NoviceActivity, "NoviceActivity"},
    {UiTag::POP_ChangeColoNmae, "POP_ChangeColoNmae"},
    {UiTag::POP_ChangeBind, "POP_ChangeBind"},
    {UiTag::POP_Evaluation, "POP_Evaluation"},
    {UiTag::Matching3V3_View, "Matching3V3_View"},
    {UiTag::Pop_Invatation, "Pop_Invatation"},
    {UiTag::POP_MatchingSuccess, "POP_MatchingSuccess"},
    {UiTag::Matching3V3History, "Matching3V3History"},
    {UiTag::Matching3v3Result, "Matching3v3Result"},
    {UiTag::POP_Share, "POP_Share"},
    {UiTag::POP_Pay_View, "POP_Pay_View"},
    {UiTag::SelectStarMap, "SelectStarMap"},
    {UiTag::POP_StepUpProduction, "POP_StepUpProduction"},
    {UiTag::Friend, "Friend"},
    {UiTag::POP_ShareAR, "POP_ShareAR"},
    {UiTag::POP_AIHelp, "POP_AIHelp"},
    {UiTag::POP_Matching3v3Ships, "POP_Matching3v3Ships"},
    {UiTag::POP_MatchAward_View, "POP_MatchAward_View"},
    {UiTag::POP_MatchMission_View, "POP_MatchMission_View"},
    {UiTag::POP_MatchStore_View, "POP_MatchStore_View"},
    {UiTag::POP_MatchSeasonInfo, "POP_MatchSeasonInfo"},
    {UiTag::POP_ExtractTenBlueprint, "POP_ExtractTenBlueprint"},
    {UiTag::POP_OneBtnBuildShips, "POP_OneBtnBuildShips"},
    {UiTag::POP_Match3V3Guide, "POP_Match3V3Guide"},
    {UiTag::BattlePass_View, "BattlePass_View"},
    {UiTag::ResearchRedMap, "ResearchRedMap"},
    {UiTag::GalaxyBattle_View, "GalaxyBattle_View"},
    {UiTag::BossView, "BossView"},
    {UiTag::BossMapView, "BossMapView"},
    {UiTag::POP_Component, "POP_Component"},
};

// Built by a lambda run during compilation, with its length taken from kNames, so the two cannot
// drift apart. An index here is a row position, not a tag's value: the gap at 7 puts Building (8)
// at index 7, and after the second gap at 32 ColonizeFactory (33) sits at index 31.
constexpr auto kTags = [] {
  std::array<UiTag, std::size(kNames)> tags{};
  for (std::size_t i = 0; i < tags.size(); ++i) tags[i] = kNames[i].first;
  return tags;
}();

}  // namespace

// The span refers to an array with static lifetime, so callers may keep it without copying.
std::span<const UiTag> AllUiTags() { return kTags; }

std::string UiTagName(UiTag tag) {
  for (const auto& [value, name] : kNames)
    if (value == tag) return std::string(name);
  // Reached for the unassigned values too: a tag cast from 7 gives "7". That text does not parse
  // back, since ParseUiTag knows names only.
  return std::to_string(static_cast<std::int32_t>(tag));
}

// The comparison covers the whole text, with no trimming: "Hangar" and "hangar " both give
// nothing, while "None" succeeds and yields UiTag::None, so a result being present does not mean a
// real panel was named.
std::optional<UiTag> ParseUiTag(std::string_view name) {
  for (const auto& [value, known] : kNames)
    if (known == name) return value;
  return std::nullopt;
}

}  // namespace Corvane::UI
