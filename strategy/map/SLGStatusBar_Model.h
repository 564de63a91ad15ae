#pragma once
// The map status bar's model: the delay with its colour, the rolling
// announcement, the war's remaining time, occupancy and scores, the screenshot
// hide, the buff icons and the buff list. Its listeners live from show to hide
// (AddListener / RemoveListener, each once). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "base/buffs/BuffButtons.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class SLGStatusBar_View;

class SLGStatusBar_Model : public Corvane::UI::UIModel {
 public:
  // The delay's colour: green below 80 ms, yellow below 120 ms, red from there.
  static constexpr std::int32_t kPingYellow = 80, kPingRed = 120;
  // The delay shown when no measurement is known.
  static constexpr std::int32_t kPingFailed = 999;

  explicit SLGStatusBar_Model(plat::Ref<SLGStatusBar_View> view);
  ~SLGStatusBar_Model() override;

  plat::bind::Property<std::int32_t> PingProperty{0};
  plat::bind::Property<std::string> PingColorProperty;
  plat::bind::Property<bool> ShowAnnounceProperty{false};
  plat::bind::Property<bool> HideUIProperty{false};
  plat::bind::Property<std::string> remainTimeProperty;
  plat::bind::Property<std::string> occupancyProperty;
  plat::bind::Property<std::string> rscoreCountProperty;
  plat::bind::Property<std::string> killScoreProperty;
  plat::bind::Property<bool> IsShowBuffProperty{false};
  plat::bind::ObservableList<BuffIconButton> BuffIconList;
  plat::bind::ObservableList<BuffStatusButton> BuffList;

  // Commands.
  // Asks the map panel whether the map may be left (E_Send_Exit_Slg).
  void Back();
  void RcorpClick();
  void PopRules();
  void ShowBuff();
  void HideBuff();

  void RefreshPing();
  void RefreshMainInfo();
  void ShowTopAnnounce();
  void RefreshIconBuffs();
  void RefreshBuffList();
  void UpdateBuffPercent();

  // The show-to-hide listeners; adding twice keeps one set.
  void AddListener();
  void RemoveListener();
  bool listening() const { return !listeners_.empty(); }

  static std::string PingColorOf(std::int32_t ping);
  // Whether the status bar shows a buff row's icon: a normal buff (ton 1) of a type
  // below 9, or any buff of type 11.
  static bool ShowsIcon(std::int32_t ton, std::int32_t type);

 private:
  void exitAnswered(bool leave);

  plat::Ref<SLGStatusBar_View> view_;
  std::vector<Messenger::Subscription> listeners_;
};

// Whether the player has an active buff event or a busy worker: what the buff list
// and its once-a-second routine need to go on.
bool SlgBarHasBuffsToCount();
