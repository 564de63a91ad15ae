#pragma once
// The battle pass's feature manager: the last pass state the server sent
// (levels, experience, level rewards, the challenge and exchange-shop pages,
// the pass coin), the purchasable pass goods, and three red-dot flags. It
// builds the pass's four requests, handles its five replies, merges pushed
// task changes into the cached state and keeps every task list ordered by
// (state, sid). The server is authoritative: claims, exchanges and level
// purchases change nothing here until a new state or a push arrives.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IManager.h"
#include "core/tables/rows/Items.h"
#include "net/ByteBuffer.h"
#include "proto/BattlePassClient.pb.h"

class BattlePassManager final : public IManager {
 public:
  using GoodsList = std::vector<std::shared_ptr<Goods>>;

  // Main id of the pass requests and their sub ids.
  static constexpr std::int16_t ACTIVITY_INFO = 3060;
  static constexpr std::uint8_t RefreshBattlePass_Req = 20, GetAwards_Req = 21, BattlePassGoodsInfo_Req = 22,
                                BuyPassLevel_Req = 23;
  // Task states, shared by tasks and exchange tasks.
  static constexpr std::int32_t Task_Fininsh = 0, Task_NotFinish = 1, Task_Recived = 2;

  // What the manager asks of the libraries above it.
  struct Hooks {
    // Opens the store on its coin page (the level purchase's refusal dialog).
    std::function<void()> toStoreCoin;
  };
  static inline Hooks hooks;

  // Registers the manager's factory. Idempotent.
  static bool Install();
  // The registered manager, or none.
  static BattlePassManager* Find();

  // The whole pass state of the last reply 3213; none before it and after UnInitialize.
  std::optional<Proto::ClienGetBattlePass> cachBattlePassData;
  // The purchasable pass goods of the last reply 3215, each a copy of its goods row.
  GoodsList battlePassGood;
  std::int32_t curLevel = 0;
  // Progress inside the current level, 0..1 (1 at a level without a next one).
  float curLevelExpPer = 0;
  // Red dots: a challenge task, an exchange-shop task or a daily mission of
  // the pass screen is claimable. They outlive UnInitialize.
  static inline bool HasDailyCompleted = false;
  static inline bool HasChallengeCompleted = false;
  static inline bool HasResourceCompleted = false;

  // Whether the registered manager holds a pass state.
  static bool hasBattlePassData();

  void Initialize() override {}
  void UnInitialize() override;
  void RegistNetHandler() override;

  // Requests (all unwatched: no waiting screen).
  static void SendRefreshBattlePass();
  static void SendGetAwards(std::int32_t questSid, std::int32_t count);
  static void SendGetBattlePassGoods();
  static void SendBuyPassLevel(std::int32_t level);

  // Queries.
  std::shared_ptr<Goods> GetBuyItem(const std::string& productId) const;
  void refreshChallengeAlert();
  void refreshResourceAlert();
  // Positions (in page order) of the challenge or shop pages holding a claimable entry;
  // the matching flag becomes whether there is any.
  std::vector<std::int32_t> refreshChallengeTopAlert();
  std::vector<std::int32_t> refreshResourceTopAlert();
  // Orders every task list of the cached state by (state, sid); nothing without one.
  void SortTaskList();

  // Replies. Each parses its body whole into fresh records before it applies
  // anything; a short or malformed body throws (the pump logs it) and changes nothing.
  void RefreshBattlePass_Rsp(Corvane::Net::ByteBuffer& buffer);
  void UpdateMissions(Corvane::Net::ByteBuffer& buffer);
  void BattlePassGoodsInfo_Rsp(Corvane::Net::ByteBuffer& buffer);
  void GetAwards_Rsp(Corvane::Net::ByteBuffer& buffer);
  void BuyPassLeve_Rsp(Corvane::Net::ByteBuffer& buffer);

  // Applies a push's changed entries to the cached state and sorts (RefreshActivityTask).
  void RefreshActivityTask(const Proto::UpdateMissions& changes);

  static void ResetForTests();
};
