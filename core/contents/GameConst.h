/*
 * Gathers fixed game values as compile-time constants, plus one changeable flag for a drag in
 * progress. The constants are static constexpr members and so inline: they can be bound by
 * reference without a definition elsewhere, and a changed value reaches only code that is rebuilt.
 * limitWords mixes one-byte and three-byte characters, so it must be searched by whole character:
 * a byte-wise find_first_of would also match the full-width A (EF BC A1), which shares its first
 * two bytes with the full-width comma (EF BC 8C).
 */
#pragma once
// Game-wide constants.
#include <array>
#include <cstdint>
#include <string_view>

class GameConst {
 public:
  GameConst() = delete;

  // Set by the UI toolkit while a drag-and-drop item or a pressed scroll view drags.
  static bool isPLEXOScrollDragging() { return scrollDragging_; }
  // The flag is no counter: after two calls with true, a single call with false clears it.
  static void setIsPLEXOScrollDragging(bool dragging) { scrollDragging_ = dragging; }

  // Equipment level total that each ship model stage aims at.
  static constexpr std::array<std::int32_t, 5> EquipShipModels{0, 20, 40, 60, 80};
  // The sprite atlases the UI resource preloader loads.
  static constexpr std::array<std::string_view, 13> allAtlas{
      "Icon_Atlas",    "Icon2_Atlas",   "Icon3D_Atlas",  "Icon3D2_Atlas", "Icon3D3_Atlas", "Icon3D4_Atlas", "Icon3D5_Atlas",
      "Icon3D6_Atlas", "Icon3D7_Atlas", "Icon3D8_Atlas", "Skin_Atlas",    "Skin2_Atlas",   "Skin3_Atlas"};

  // The four layer values differ, and 14, 15 and 18 are not single bits, so code that needs a bit
  // mask has to shift: 1 << 14 is 16384.
  static constexpr std::int32_t LAYER_UI_EFFECT = 14;
  static constexpr std::int32_t LAYER_UI_2D = 8;
  static constexpr std::int32_t LAYER_UI_TOP_2D = 15;
  static constexpr std::int32_t LAYER_AR_CONTENT = 18;
  // These two are 16-bit, unlike the 32-bit constants around them, so a template that deduces one
  // type from both, such as std::max(SHIP_EQUIP_1, EQUIP_MAX_LEVEL), does not compile without a
  // cast.
  static constexpr std::int16_t SHIP_EQUIP_1 = 7;
  static constexpr std::int16_t SHIP_EQUIP_2 = 8;
  static constexpr std::int32_t EQUIP_MAX_LEVEL = 10;
  static constexpr std::int32_t SHIPFACTORY_MAX_PRODUCE = 5;
  static constexpr std::int32_t MAX_MATERIAL_Loot = 900;
  static constexpr std::int32_t MAX_BUFF_USED = 10;
  static constexpr std::int32_t MINE_CONVERT_PARM = 1;
  static constexpr float SERVER_WAITTIME = 6.0f;
  // The three join values start at 1, so a zero-initialised byte equals none of them. As 8-bit
  // values they print as characters on a standard stream unless cast to int.
  static constexpr std::uint8_t CORPS_JOIN_NOLIMIT = 1;
  static constexpr std::uint8_t CORPS_JOIN_NEEDAGREE = 2;
  static constexpr std::uint8_t CORPS_JOIN_CLOSE = 3;
  static constexpr std::int32_t CORPS_DONATE_RESMAX = 200000;
  static constexpr std::int32_t CORPS_CREATION_COST = 1000;
  static constexpr std::int32_t CORPS_ICON_LENGTH = 10;
  static constexpr std::int32_t CORPS_PRODUCE_SHIP_MAX = 6;
  static constexpr std::int32_t CORPS_SPEEDUP_BASE_COIN = 2;
  static constexpr std::int32_t CORPS_SPEEDUP_TIME_PER_COIN = 120;
  static constexpr std::int32_t CORPS_SHIP_ATTACK_BASE = 5000;
  static constexpr std::int32_t CORPS_SHIP_DEFENCE_BASE = 45000;
  static constexpr float CORPS_SHIP_SPEED_BASE = 3.6f;
  static constexpr std::int32_t CORPS_SHIP_ALLOCATE_MAX = 6;
  static constexpr std::int32_t CORPS_MAX_NOTICE = 50;
  // Keep the minimum at or below the maximum: std::clamp, for one, has undefined behaviour when
  // its lower bound exceeds the upper.
  static constexpr std::int32_t CORPS_TAX_MIN = 10;
  static constexpr std::int32_t CORPS_TAX_MAX = 100;
  static constexpr std::string_view CORPS_NO_PUBLISH = "Not_Publish_Notice";
  static constexpr std::int32_t ACTIVITY_BASE = 100;
  static constexpr std::int32_t DEFAULT_ICON_BOY = 4;
  static constexpr std::int32_t DEFAULT_ICON_GIRL = 2;
  static constexpr std::int32_t PLAYER_ICON_COUNT = 13;
  static constexpr std::int32_t PLAYER_RANK_COUNT = 13;
  static constexpr std::int32_t PLAYER_EXP_STEP = 200;
  static constexpr std::int32_t MAX_RANK_COUNT = 100;
  static constexpr std::int32_t RANK_SHOW_COUNT = 12;
  static constexpr std::int32_t GUIDE_BATTLEREPORT_TYPE = 7;
  static constexpr std::int32_t LOGIN_TIPS_EN_LIMIT = 90;
  static constexpr std::int32_t LOGIN_TIPS_CN_LIMIT = 60;
  static constexpr std::int32_t LANGUAGE_COUNT = 15;
  static constexpr std::int32_t CHAT_MAX = 50;
  static constexpr std::int32_t FRIEND_MAX_COUNT = 100;
  static constexpr std::int32_t FRIEND_MAX_INVITE_COUNT = 20;
  static constexpr std::int32_t FRIEND_MAX_BLOCK_COUNT = 50;
  static constexpr std::int32_t FRIEND_MAX_CHAT_RECORD = 20;
  // The two sides are text, not numbers: an integer side has to be converted first, as
  // std::to_string(0) gives "0", which then compares equal to ATTACKER.
  static constexpr std::string_view ATTACKER = "0";
  static constexpr std::string_view DEFENDER = "1";
  // Characters a typed name may not hold (UTF-8): 29 ASCII, then full-width
  // comma, ideographic full stop and comma, full-width question mark, colon
  // and semicolon, right and left double quotation marks.
  static constexpr std::string_view limitWords =
      "\\;:~`!@#%&()={}|'<>,/$^*+?\"[]\uFF0C\u3002\u3001\uFF1F\uFF1A\uFF1B\u201D\u201C";
  static constexpr std::string_view GAMESETTING_DEFAULT_MSG = "GameSetting_support_msg";
  static constexpr std::string_view SHIP_TIPS_RANGE = "ship_range_tips";
  static constexpr std::string_view SHIP_TIPS_SPEED = "ship_speed_tips";
  // Some of these keys end in an underscore and others do not, which matters when text is
  // appended: std::string(SHIP_TIPS_WEAPON) + "3" gives "ship_weapon_tips_3".
  static constexpr std::string_view SHIP_TIPS_WEAPON = "ship_weapon_tips_";
  static constexpr std::string_view SHIP_TIPS_DEFEND = "ship_defend_tips_";
  static constexpr std::string_view TURRET_TIPS_ENERGY = "turret_energy_tips";
  static constexpr std::string_view AMMO_TIPS_WEAPON = "ammo_weapon_tips_";
  static constexpr std::string_view AMMO_TIPS_RANGE = "ammo_range_tips";
  static constexpr std::string_view AMMO_TIPS_SPEED = "ammo_speed_tips";

  static constexpr std::int32_t Mission_ID_Login = 10;
  static constexpr std::int32_t Mission_ID_First_Formation = 50;
  // Several names share an id: Battle1, BattleFirstRound and BattlePVE are all 60, and Battle3 and
  // BattlePVP are both 210. A comparison cannot tell them apart, and a switch that lists two of
  // them as cases does not compile. The battle numbers do not follow the ids either, as Battle2 is
  // 290 and Battle3 is 210.
  static constexpr std::int32_t Mission_ID_Battle1 = 60;
  static constexpr std::int32_t Mission_ID_BattleFirstRound = 60;
  static constexpr std::int32_t Mission_ID_BattlePVE = 60;
  static constexpr std::int32_t Mission_ID_CollectionRes = 80;
  static constexpr std::int32_t Mission_ID_BattleReport = 130;
  static constexpr std::int32_t Mission_ID_TurretFactory = 140;
  static constexpr std::int32_t Mission_ID_shipsmal = 170;
  static constexpr std::int32_t Mission_ID_ship = 190;
  static constexpr std::int32_t Mission_ID_Second_Formation = 200;
  static constexpr std::int32_t Mission_ID_Battle3 = 210;
  static constexpr std::int32_t Mission_ID_BattlePVP = 210;
  static constexpr std::int32_t Mission_ID_shipequUpgrade = 230;
  static constexpr std::int32_t Mission_ID_Defend = 250;
  static constexpr std::int32_t Mission_ID_Battle2 = 290;
  static constexpr std::int32_t Mission_ID_ViewChapter = 2001;
  // Not the same mission as Mission_ID_shipequUpgrade, which is 230 and differs in name by little
  // more than letter case.
  static constexpr std::int32_t Mission_ID_ShipEquipUpgrade = 2015;
  static constexpr std::int32_t Mission_ID_CHANGEENEMY = 2016;
  static constexpr std::int32_t Mission_ID_RANKGUIDE = 2019;
  static constexpr std::int32_t Mission_ID_DriveShip = 2040;

 private:
  // A plain bool with neither lock nor atomic, so reads and writes belong on one thread.
  static inline bool scrollDragging_ = false;
};
