#pragma once
// The leaderboard panel "Rank" (53). Opened with an optional first argument, the tab to
// show (an int); without one the status bar's rank-change flag opens the global player
// list, else the military ranks page opens. The view holds the scroll views, the tweens
// of a tab switch, the reward strip's pieces and the screen's three once-a-second
// routines: the tab countdown ("RefreshLastedTime"), the own-place ticker
// ("refreshShow") and the season countdown ("RankTimeCountDown"), all stopped on hide.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Event.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tween/PlayTween.h"
#include "social/rankings/Rank_Model.h"
#include "ui/shell/UIInterface.h"

class Rank_View : public Corvane::UI::UIInterface {
 public:
  // Paths below the panel root.
  static constexpr const char* kPlayerScroll = "Content/PlayerList";
  static constexpr const char* kCorpsScroll = "Content/CorpsList";
  static constexpr const char* kPlayerTween = "Content/PlayerList";
  static constexpr const char* kInfoTween = "Content/Info";
  static constexpr const char* kRewardLayout = "Content/Military/RewardLayout";

  Rank_View() = default;
  Rank_View(const Rank_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<Rank_Model> model;
  plat::Ref<plat::ui::ScrollView> playerScroll;
  plat::Ref<plat::ui::ScrollView> corpsScroll;
  plat::Ref<plat::ui::PlayTween> playerTween;
  plat::Ref<plat::ui::PlayTween> infoTween;
  // True while shown.
  bool IsVisible = false;
  // Seconds of the tab countdown.
  std::int32_t lastedTime = 0;
  // The map war tip waiting to replace the countdown once.
  std::string slgTip;

  // The reward strip.
  plat::Ref<plat::ui::CenterOnChild> listCenterOn;
  plat::Ref<plat::ui::ScrollView> uIScrollView;
  plat::Ref<plat::ui::Sprite> leftBtn;
  plat::Ref<plat::GameObject> bg;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Args: none, or the tab (int). An argument of another kind is warned about and
  // ignored.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override;

  void StartReresh();
  void StopRefresh();
  void Start_refreshShow();
  void Stop_refreshShow();
  // Restarts the season countdown.
  void RefreshRankTime();
  void SetAnchors();
  void PlayTweens();

 private:
  plat::Routine RefreshLastedTime();
  plat::Routine refreshShow();
  plat::Routine RankTimeCountDown();
  void startNamed(const char* name, plat::Routine (Rank_View::*routine)());

  plat::ui::Connection playerDrag_;
  plat::ui::Connection corpsDrag_;
  plat::ui::Connection stripDrag_;
  plat::ui::Connection stripCentred_;
};
