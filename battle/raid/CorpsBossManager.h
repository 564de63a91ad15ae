#pragma once
// The corps boss raid: its requests, the boss rows with their live state, the
// boss map's cells, the challenge counters and the current phase's countdown.
// Replies are read whole before anything changes. Below the battle screens so
// that the ready panel's start reaches StartAttack; the raid's pop-ups are the
// screens' and open through a hook. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "battle/raid/BossTimeEvent.h"
#include "core/GeneralManager.h"
#include "core/tables/rows/Corps.h"
#include "net/ByteBuffer.h"
#include "platform/containers/OrderedMap.h"
#include "proto/Object.pb.h"
#include "ui/shell/UIArgs.h"

class CorpsBossManager final : public IManager {
 public:
  static constexpr std::int16_t CORPS_BOSS_SEND = 3063, BATTLE_ALL = 3006;
  static constexpr std::uint8_t Get_Boss_List = 1, Get_Corps_Boss_Rank = 2, Get_Contribution = 3, Get_Map_Info = 4,
                                Choose_Boss = 8, GetBossInfo_Sub = 9, Attack_Monster = 42, Start_Atk_Monster = 43;
  static constexpr std::int16_t CORPS_BOSS_START_ATK_BOSS = 7071, CORPS_BOSS_GET_BOSSLIST_RSP = 7072,
                                CORPS_BOSS_GET_MAP_RSP = 7073, CORPS_BOSS_GET_CORPS_BOSS_RANK_RSP = 7074,
                                CORPS_BOSS_GET_ATTACK_CORPS_BOSS_RANK_RSP = 7075,
                                CORPS_BOSS_CHOOSE_CORPS_BOSS_RSP = 7076, CORPS_BOSS_REFRESH_ONE_MAP_GRID = 7077,
                                CORPS_BOSS_GET_BOSS_INFO = 7078, CORPS_BOSS_SEND_BOSS_STATE_TO_MEMBERS = 7079,
                                CORPS_BOSS_SEND_BOSS_END_PAGE = 7080;
  // The map's cell coordinates that the 64-bit key holds apart.
  static constexpr std::int32_t kMaxCellCoordinate = 9999;
  // The fade to black before the boss map opens.
  static constexpr float kMapFadeSeconds = 3.0f;

  struct Hooks {
    // Opens a pop-up of the raid's screens by panel name ("POP_BossMonsterList",
    // "POP_BossBattleEnd", "POP_AtkBossContribution"). Empty: logged, nothing opens.
    std::function<void(std::string_view panel, const Corvane::UI::UIArgs& args)> openPopup;
    // A server error text. Empty: the overlay's warning.
    std::function<void(const std::string& text)> warning;
  };
  static inline Hooks hooks;

  std::int32_t seletBossSid = 0;
  // Boss rows by row id, in the order first received; never removed.
  plat::OrderedMap<std::int32_t, std::shared_ptr<CorpsBoss>> m_CorpsBossDic;
  // The last status record of each boss.
  plat::OrderedMap<std::int32_t, Proto::CorpsBoss> p_CorpsBossDic;
  std::int32_t m_UnLockedMaxLevel = 0;
  std::int32_t m_BossRemainChangeCount = 0;
  std::int32_t m_BossAllChangeCount = 0;
  std::int32_t m_BossCurState = CorpsBoss::State_None;
  // The current phase's countdown; none when the last list or push gave no time.
  std::shared_ptr<BossTimeEvent> m_BossTimeEvent;
  std::int32_t m_MapX = 0;
  std::int32_t m_MapY = 0;
  // The boss map's cells by GetKey.
  plat::OrderedMap<std::int64_t, Proto::CorpsBossGrid> m_CorpsBossMonsterDic;
  std::int32_t m_CurAtkBossSid = 0;
  // 1 when the monster list opens from the raid screen, 0 from the boss map.
  std::int32_t lineVis = 0;

  bool m_HasBossAtk() const { return m_BossCurState != CorpsBoss::State_None; }

  // The state lasts across logins; only later replies replace it.
  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;
  // The registered manager, or none.
  static CorpsBossManager* Find();

  // The cell key x * 10000 + y.
  static std::int64_t GetKey(std::int32_t x, std::int32_t y) { return std::int64_t{x} * 10000 + y; }

  // Requests, each unwatched: a sized message, [int32 0] when it is empty.
  static void GetBossList();
  static void GetCorpsBossProgress();
  static void GetPersonContributionRank(std::int32_t bossSid);
  static void GetBossMapInfo();
  static void ChooseBossBattle(std::int32_t bossSid);
  static void GetBossInfo(std::int32_t bossSid);
  // type: 0 against a fortress, 1 a ship battle, 2 a colonize-ship battle. Sets the
  // battle mode BOSS_BATTLE for the battle it asks for.
  static void AttackMonster(std::int32_t x, std::int32_t y, std::int32_t type);
  static void StartAttack();

  // Alive and dead enemies of the map's cells; all is the selected boss's monster total.
  void GetEnemyCount(std::int32_t& alive, std::int32_t& dead, std::int32_t& all) const;
  // Applies one status record: a known boss reads it, an unknown one gets a row copy
  // (with the contribution) when the table has it, else is skipped.
  void RefreshOneBossState(const Proto::CorpsBoss& record, bool readContribution);
  // The first boss received whose state is not State_None is the current one.
  void RefreshCurBossBattleState();

  void OnStartAttack(Corvane::Net::ByteBuffer& buffer);
  void OnBossList(Corvane::Net::ByteBuffer& buffer);
  void OnBossMap(Corvane::Net::ByteBuffer& buffer);
  void OnBossInfo(Corvane::Net::ByteBuffer& buffer);
  void OnContributionRank(Corvane::Net::ByteBuffer& buffer);
  void OnRefreshOneGrid(Corvane::Net::ByteBuffer& buffer);
  void OnCorpsProgressRank(Corvane::Net::ByteBuffer& buffer);
  void OnChooseBoss(Corvane::Net::ByteBuffer& buffer);
  void OnBossState(Corvane::Net::ByteBuffer& buffer);
  void OnBossEndPage(Corvane::Net::ByteBuffer& buffer);

 private:
  void replacePhaseTimer(std::int32_t seconds);
};

// Registers the manager's factory and the units' boss-battle question.
bool InstallCorpsBossManager();
