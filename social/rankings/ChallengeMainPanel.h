#pragma once
// The arena's main page ("MainPanel" of the arena panel): the player's section, rank and
// station, the season countdowns, the challenges left and four challenger slots. Its own
// record of the player comes from the first player event and is refreshed by the later
// ones. The next-season ticker keeps one timer and restarts it; it stops with the model.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/timer/TimeEvent.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "social/rankings/ChallengePlayerItem.h"
#include "strategy/rankings/ArenaRecords.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

namespace plat::ui {
class PlayTween;
}  // namespace plat::ui

class ChallengeMainPanel;

class ChallengeMainPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t MaxchanllengeCount = PlayerRankData::MaxChallengeCount;
  static constexpr std::size_t Slots = 4;
  // Coins above which the purchase pop-up closes on its own button.
  static constexpr std::int32_t PopCoinFloor = 249;

  explicit ChallengeMainPanel_Model(plat::Ref<ChallengeMainPanel> view);
  ~ChallengeMainPanel_Model() override;

  plat::Ref<ChallengeMainPanel> m_view;
  std::optional<PlayerRankData> CurPlayerRankData;

  plat::bind::Property<std::string> playerIcon;
  plat::bind::Property<std::string> myRank;
  plat::bind::Property<std::string> countDown;
  plat::bind::Property<std::string> SeasonRemainTime;
  plat::bind::Property<std::string> ColonizeName;
  plat::bind::Property<std::string> ColonizeLevel;
  plat::bind::Property<std::string> ColonizeIcon;
  plat::bind::Property<std::string> CurrentTimes;
  plat::bind::Property<std::string> RecoverTip;
  plat::bind::Property<std::string> BuyChangeCountCost;
  plat::bind::Property<bool> HasChallengeCount{false};
  plat::bind::Property<bool> CountEnough{false};
  plat::bind::Property<bool> RankIsStop{false};
  plat::bind::Property<bool> ShowPop{false};
  plat::bind::ObservableList<ChallengePlayerItem> PlayerList;

  void OpenMian(const std::vector<std::int32_t>& values);
  // Shows the time to the next season each second while it is pending; one ticker.
  void StartRankTiming();
  void RefreshPlayData();
  void RefreshChanllengeCount();
  void GetRankSeason(std::int32_t seasonId, bool running, std::int32_t seconds);
  void ChangeSuccess(std::int16_t left, std::int32_t recover);
  void BuySuccess(std::int16_t left);
  // Four slots on the first call; later calls mark every slot out of season.
  void InitPlayerList();

  // Commands.
  void Change();
  void SureBuyCount();
  void ShowRank();
  void ShowRulePanel();
  void ShowRecord();
  void AdjustFleet();
  void BuyChallengeCount();
  void CanelBuy();

  void AddListener();
  void RemoveListener();
  bool rankTimingPending() const;

 private:
  // Slot i shows challenger i of the manager while there is one, else nothing.
  void fillSlots();
  void stopRankTiming();

  std::vector<Messenger::Subscription> subscriptions_;
  std::shared_ptr<TimeEvent> rankTiming_;
  // Dies with the model, so a ticker that fires later does nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class ChallengeMainPanel : public UISubInterface {
 public:
  ChallengeMainPanel() = default;
  ChallengeMainPanel(const ChallengeMainPanel& other) : UISubInterface(other) {}

  std::shared_ptr<ChallengeMainPanel_Model> m_model;
  plat::Ref<plat::ui::PlayTween> mainTween;

  void Awake() override;
  void OnDestroy() override;
  void Clear() override {}
  // Only a hidden page shows: listens, asks for the player's arena data (3043/9).
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;
  // The page's own once-a-second countdown of the record's times, by name.
  void startCountDown();
  void StopCountDown();

 private:
  plat::Routine recordCountdown();
};
