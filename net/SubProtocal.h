#pragma once
// The sub ids written as one signed byte after a request's main id. They are
// numbered per main id, so one value names different operations under
// different main ids.
#include <cstdint>
#include <span>
#include <string_view>

namespace Corvane::Net {

// X(name, value) for every sub id, grouped by the main id it is sent with.
#define CORVANE_NET_SUB_PROTOCAL_IDS(X) \
  /* sent with main id 3003 */ \
  X(FormationSelectShip_Req, 6) \
  X(SHIP_DESTROY, 9) \
  X(SHIP_SAVE, 14) \
  X(SHIP_PRODUCE, 15) \
  X(SHIP_CRAM, 16) \
  X(SHIP_GETLIST, 17) \
  X(SaveAtkFleetInfo_Req, 11) \
  X(SecondShipsConfirm, 12) \
  X(ChangeAtkFleet_Nomal_Req, 13) \
  /* sent with main id 3004 */ \
  X(SaveEVPBattleInfo, 3) \
  /* sent with main id 3005 */ \
  X(OneBtnReceiceMails, 7) \
  X(OneBtnDeleteMails, 8) \
  X(OneBtnReadMails, 9) \
  /* sent with main id 3006 */ \
  X(GET_RANDOM_PLAYER, 1) \
  X(FIGHT, 2) \
  X(OWN_SHIP_DESTORY, 3) \
  X(TARGET_SHIP_DESTORY, 4) \
  X(FLEE, 5) \
  X(RECCE_FIELDSTAR, 6) \
  X(ATTACK_PVESCENE, 7) \
  X(TARGET_COLOBUILDING_DESTORY, 8) \
  X(TARGET_FORT_DESTORY, 9) \
  X(USE_AMMO, 10) \
  X(USE_FLAGSHIP, 11) \
  X(FLAGSHIP_DESTORY, 12) \
  X(TARGET_COLOSTATION_DESTORY, 13) \
  X(SEND_FORMATION, 14) \
  X(BOMB_ACTIVE, 15) \
  X(CHOOSE_BUFF, 16) \
  X(GET_REVENGE_PLAYER, 17) \
  X(GET_STUDYFIGHT_PLAYER, 18) \
  X(MATCH_SLG_TARGET, 19) \
  X(SYNC_COLONIZESTATION_LIFE, 20) \
  X(MATCH_SLG_ATTACK_TARGET, 21) \
  X(ENEMY_SHIP_DESTORY, 22) \
  X(SELECT_AMMO, 23) \
  X(CANCEL_SELECT_AMMO, 24) \
  X(TARGET_GUARD_DESTORY, 25) \
  X(ValidateFight, 30) \
  X(BattleSerializeErr, 31) \
  X(AtkFleetDrill_Req, 33) \
  X(EditDrillAtkFleet_Req, 34) \
  X(EVP_Req, 35) \
  X(StartEVP, 36) \
  X(ShipDie, 37) \
  X(Battle_Type_Rank, 41) \
  X(Attack_Monster, 42) \
  X(Start_Atk_Monster, 43) \
  /* sent with main id 3007 */ \
  X(PaySuc_IOS, 4) \
  X(PaySuc_Google, 5) \
  X(GenerateOrderByWeChat, 6) \
  X(GenerateOrderByAliPay, 7) \
  X(QuickOrderPre, 8) \
  X(IOSOrderPre, 9) \
  X(MumuOrderPre, 10) \
  X(OrderPre_Qlm, 15) \
  X(OrderPre_Google, 16) \
  X(OrderPre_Huawei, 17) \
  X(PaySuc_Huawei, 18) \
  /* sent with main id 3009 */ \
  X(GUARD_PRODUCE_TIMEOVER, 46) \
  X(GUARD_PRODUCE_FINISH, 47) \
  X(GUARD_PRODUCE_CANCEL, 42) \
  X(GUARD_UPGRADE_TIMEOVER, 43) \
  X(GUARD_UPGRADE_FINISH, 44) \
  X(GUARD_UPGRADE_CANCEL, 45) \
  /* sent with main id 3011 */ \
  X(Turret_Produce, 1) \
  X(Turret_Sell, 2) \
  X(Turret_Upgrade, 3) \
  X(Turret_OneBtnUp, 4) \
  /* sent with main id 3012 */ \
  X(ChangeColFormation_Req, 22) \
  X(FillShip_Req, 23) \
  X(SaveColFormation_Req, 24) \
  /* sent with main id 3013 */ \
  X(Ammo_DESTROY, 2) \
  /* sent with main id 3015 */ \
  X(WeekRewardTime_Refresh, 10) \
  X(BackGame, 11) \
  X(RefreshPlayerZone_Req, 16) \
  X(PLAYER_SYNLEVEL, 9) \
  /* sent with main id 3018 */ \
  X(BUY_RES_STORE, 1) \
  X(BuySafe, 4) \
  X(BUY_SCV_STORE, 8) \
  X(BUY_UCOIN_STORE, 13) \
  X(BUY_BUFF_STORE, 15) \
  X(BUY_BUFF_STATUS, 16) \
  X(BUY_BUFF_STORAGE, 17) \
  X(GetLastInfo, 18) \
  X(GetRefreshInfo, 19) \
  X(Buy_TimeHourglass, 20) \
  /* sent with main id 3019 */ \
  X(Chat_Global, 3) \
  X(Chat_Room, 4) \
  /* sent with main id 3020 */ \
  X(REFRESH_REPORT_SHARETIME, 5) \
  X(UPLOAD, 1) \
  X(VIEW_REPLY, 2) \
  X(VIEW_CHAT_REPLY, 3) \
  X(SEND_REPORT_TO_CORPS, 4) \
  X(SLG_ATK, 5) \
  X(SLG_COLONIZE, 6) \
  /* sent with main id 3021 */ \
  X(ApplyChangeZone, 47) \
  /* sent with main id 3034 */ \
  X(RESLOVE_PROPS, 2) \
  /* sent with main id 3036 */ \
  X(ResearchBlueMap_Req, 13) \
  X(ResetResearchBlueMap_Req, 14) \
  /* sent with main id 3037 */ \
  X(RETURN_MATERIALINFO, 1) \
  X(BUY_MATERIAL, 2) \
  /* sent with main id 3039 */ \
  X(GET_VERIFICATION, 1) \
  X(PLAYER_REGISTE, 2) \
  X(GET_URL, 3) \
  X(OVERSEAS_REGISTE, 7) \
  /* sent with main id 3040 */ \
  X(CHANGE_CHANNEL, 1) \
  X(REFRESH_CHANNEL, 2) \
  /* sent with main id 3041 */ \
  X(GUARD_PRODUCE, 1) \
  X(GUARD_DESTORY, 2) \
  X(GUARD_UPGRADE, 3) \
  X(GUARD_ONEBTN_UP, 4) \
  /* sent with main id 3043 */ \
  X(RankChanllenge_GetPlayerInfo, 9) \
  X(RankChanllenge_Change_Enemy, 10) \
  X(RankChanllenge_Get_RankList, 11) \
  /* sent with main id 3048 */ \
  X(GetStartBattleCountdown, 2) \
  /* sent with main id 3052 */ \
  X(FRIEND_CHAT, 1) \
  X(ADD_FRIEND, 2) \
  X(AGREE_INVITE, 3) \
  X(REJECT_INVITE, 4) \
  X(BATCH_AGREE_INVITE, 5) \
  X(BATCH_REJECT_INVITE, 6) \
  X(DELETE_FRIEND, 7) \
  X(ADD_BLOCK_PEOPLE, 8) \
  X(REVERT_BLOCK_PEOPLE, 9) \
  X(FIND_RECOMMEND_FRIEND, 10) \
  X(FIND_FRIEND, 11) \
  X(GET_ALL_FRIEND_LIST, 12) \
  X(BATCH_SEND_INVITE, 13) \
  X(SendShielding, 14) \
  /* sent with main id 3055 */ \
  X(Match_Get_RoomState, 1) \
  X(Match_Corps_Shot, 2) \
  X(Match_Join_Room, 3) \
  X(Match_Get_FriendsList, 4) \
  X(Match_Invatation_Other, 5) \
  X(Match_Respond_Invatation, 6) \
  X(Match_Kick_Out_Member, 7) \
  X(Match_Exit_Room, 8) \
  X(Match_Start_Match, 9) \
  X(Match_Cancel_Match, 10) \
  X(Match_Confirm, 11) \
  X(Match_Countdown_Over, 12) \
  X(Match_Enter_Game, 13) \
  X(Get_Room_Playerlist, 14) \
  /* sent with main id 3060 */ \
  X(ACTIVITY_GetAllActivity, 1) \
  X(AACTIVITY_GetOneActivity, 2) \
  X(ACTIVITY_Get_Award, 3) \
  X(ACTIVITY_GetAllNoviceActivity, 4) \
  X(ACTIVITY_GetScheduleAward, 5) \
  X(RefreshBattlePass_Req, 20) \
  X(GetAwards_Req, 21) \
  X(BattlePassGoodsInfo_Req, 22) \
  X(BuyPassLevel_Req, 23) \
  X(GetBlueMapAward_Req, 24) \
  X(GetGrowUpTaskInfo, 25) \
  X(ReceiveGrowUpAward, 26) \
  X(GetGrowUpGood, 27) \
  /* sent with main id 3063 */ \
  X(Get_Boss_List, 1) \
  X(Get_Corps_Boss_Rank, 2) \
  X(Get_Contribution, 3) \
  X(Get_Map_Info, 4) \
  X(Choose_Boss, 8) \
  X(GetBossInfo, 9) \
  /* sent with main id 5500 */ \
  X(SLG_Enter, 1) \
  X(SLG_Exit, 2) \
  X(SLG_RefreshMap_Req, 3) \
  X(Judge_Player_IN_MatchGame, 17) \
  /* sent with main id 5501 */ \
  X(SLG_RefreshMineral_Req, 10) \
  X(ChangeFormationType_Req, 11) \
  X(SendRefreshAtkCount, 19) \
  X(ChangeAtkFleet_Slg_Req, 15) \
  X(SecondShipsConfirm_Slg, 16) \
  X(ChangeAtkFleet_Solo_Req, 17) \
  X(GetShipsIn3V3, 20) \
  X(GetBuildingsIn3V3, 21) \
  /* sent with main id 5502 */ \
  X(SLG_BUILD_FORTRESS, 1) \
  X(SLG_BUILD_GRATE, 2) \
  X(SLG_BUILD_MARK, 3) \
  X(SLG_BUILD_READER, 4) \
  X(SLG_BUILD_SOLO_FORTRESS, 5) \
  X(SLG_BUILD_SOLO_STARGATE, 6) \
  /* sent with main id 5504 */ \
  X(SendAllocate, 4) \
  X(UpgradeShip, 5) \
  X(AddCampBattleColonize_Req, 6) \
  /* sent with main id 9001 */ \
  X(RETRIEVE_PASSWORD, 7) \
  X(PLAYER_LOGIN_EMAIL, 8) \
  X(Login_GameCenter, 6) \
  X(Login_Quick, 9) \
  X(Relogin_Quick, 10) \
  X(UpdatePkg_Req, 11) \
  X(ModifyPwd_Req, 12) \
  X(GetVerification_ModifyPwd, 13) \
  X(Login_MuMu, 14) \
  X(Relogin_MuMu, 15) \
  X(Login_Qlm, 16) \
  X(First_Req, 17) \
  /* sent by no request as a sub id */ \
  X(SLG_REPORT_PERSONAL, 1) \
  X(SLG_REPORT_CORPS, 2) \
  X(SLG_REPORT_RANK, 3) \
  X(SLG_ADD_ATK_MARK, 1) \
  X(SLG_ADD_DEF_MARK, 2) \
  X(SLG_FORTRESS_MARK, 3) \
  /* end */

struct SubProtocal {
#define CORVANE_NET_SUB_PROTOCAL_CONSTANT(name, value) static constexpr std::int32_t name = value;
  CORVANE_NET_SUB_PROTOCAL_IDS(CORVANE_NET_SUB_PROTOCAL_CONSTANT)
#undef CORVANE_NET_SUB_PROTOCAL_CONSTANT

  struct Entry {
    std::string_view name;
    std::int32_t value;
  };
  // Every named sub id in table order.
  static std::span<const Entry> all();
};

}  // namespace Corvane::Net
