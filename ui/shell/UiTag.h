#pragma once
// The panel identifiers. A tag's name is also the name of the panel's object
// under the panel manager and, for most tags, of the panel's template, so the
// names are kept letter for letter ("hangar" is lower case). Values 7 and 32
// are not assigned.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::UI {

enum class UiTag : std::int32_t {
  None = 0,
  Login = 1,
  MainScreen = 2,
  Shipyard = 3,
  AmmosFactory = 4,
  Formation = 5,
  GameSetting = 6,
  Building = 8,
  ColonizeShip = 9,
  TurretFactory = 10,
  POP_Warning = 11,
  POP_Dialog = 12,
  POP_Input = 13,  // no panel in the client: nothing opens it
  POP_ServerWait = 14,
  DefendEdit = 15,
  RefineCenter = 16,  // no panel in the client: nothing opens it
  Store = 17,
  Expedition_View = 18,
  Battle = 19,
  StarMap = 20,
  RefineBuilding = 21,
  BattleResult = 22,
  ShipEdit = 23,
  CommandCenter = 24,
  Storage = 25,
  hangar = 26,
  Corps = 27,
  BattleReplay = 28,
  SLG = 29,
  CorpBase = 30,  // no panel in the client: nothing opens it
  SLGBATTLE = 31,  // no panel in the client: nothing opens it
  ColonizeFactory = 33,
  Equipment = 34,
  NoCorps = 35,
  EquipStorage = 36,
  SlgJoinWar = 37,
  SlgStartWar = 38,
  SlgEstimatedTime = 39,  // no panel in the client: nothing opens it
  SlgGetReady = 40,
  Rules = 41,
  Commander = 42,
  AllMissions = 43,
  SLGStatusBar = 44,
  SlgInfo = 45,
  SlgVictory = 46,
  SlgFailure = 47,  // no panel in the client: nothing opens it
  Chat = 48,
  SLGGuide = 49,
  CorpsGuide = 50,
  POP_RewardTip = 51,
  WeekReward = 52,
  Rank = 53,
  POP_SLG_Dialog = 54,
  MonthCardReward = 55,
  Refines = 56,
  POP_Upgrade = 57,
  TurretDeploy = 58,
  POP_Promotion = 59,
  BlueMap = 60,
  RankChallenge = 61,
  POP_ApplyList = 62,
  POP_EquipUp = 63,
  POP_EquipPro = 64,
  POP_PersonalInformation = 65,
  SlgGetReadyBar = 66,  // no panel in the client: nothing opens it
  POP_SlgEnd = 67,
  ItemCollection_View = 68,
  POP_ExtractBlueprint = 69,
  TeamIntroduction = 70,
  POP_TouristLogin = 71,
  SlgSmallMap = 72,  // no panel in the client: the map's small-map command enters it and finds no template
  MatchingInterface = 73,
  POP_GiftReminder = 74,
  SoloHistory = 75,
  POP_Report = 76,
  POP_DestroyDialog = 77,
  FestivalActivity = 78,
  POP_GetAwardSuccess = 79,
  ResetRedMap = 80,
  NoviceActivity = 81,
  POP_ChangeColoNmae = 82,
  POP_ChangeBind = 83,
  POP_Evaluation = 84,
  Matching3V3_View = 85,
  Pop_Invatation = 86,
  POP_MatchingSuccess = 87,
  Matching3V3History = 88,
  Matching3v3Result = 89,
  POP_Share = 90,
  POP_Pay_View = 91,
  SelectStarMap = 92,
  POP_StepUpProduction = 93,
  Friend = 94,
  POP_ShareAR = 95,
  POP_AIHelp = 96,
  POP_Matching3v3Ships = 97,
  POP_MatchAward_View = 98,
  POP_MatchMission_View = 99,
  POP_MatchStore_View = 100,
  POP_MatchSeasonInfo = 101,
  POP_ExtractTenBlueprint = 102,
  POP_OneBtnBuildShips = 103,
  POP_Match3V3Guide = 104,
  BattlePass_View = 105,
  ResearchRedMap = 106,
  GalaxyBattle_View = 107,
  BossView = 108,
  BossMapView = 109,
  POP_Component = 110,
};

// The tag's name; for a value no tag has, its decimal digits, so a log line
// still says what was asked for.
std::string UiTagName(UiTag tag);

// The tag of exactly that name (letter case matters); nothing for any other text.
std::optional<UiTag> ParseUiTag(std::string_view name);

// Whether the name is the name of a tag.
inline bool IsUiTagName(std::string_view name) { return ParseUiTag(name).has_value(); }

}  // namespace Corvane::UI
