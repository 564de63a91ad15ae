#pragma once
// The level-up pop-up's behaviour: one page per level reached with its metal,
// crystal and coin, pages shown one after another, the level stored on the
// device, the channel's character report, and closing barred for the first
// second. Time advances only through update(), once per frame. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "player/CommonManager.h"
#include "player/host/CharacterReport.h"

struct Award_Updrade {
  static constexpr const char* Icon_Metal = "IC_6_mineral";
  static constexpr const char* Icon_Crystal = "IC_6_crystal_01";
  static constexpr const char* Icon_Coin = "IC_6_Umoney";
  std::string icon;
  std::int32_t value = 0;
  bool operator==(const Award_Updrade&) const = default;
};

struct UpgradePopupHooks {
  std::function<std::vector<UpgradeInfo>&()> pages;  // CommonManager's upgradeInfoList
  std::function<std::int32_t()> playerLevel;
  std::function<void(std::int32_t)> storeLevel;  // the per-player "Level"
  std::function<bool()> isQuick;
  std::function<CharacterFacts()> characterFacts;
  std::function<void(const std::string& method, const std::string& argument)> callHost;
  std::function<void(const std::string& id)> playSound;
  std::function<void(const std::string& effect, bool permanent)> showEffect;
  std::function<void()> hideAllEffects;
  std::function<void(bool shown)> setPanelShown;  // the base show and hide
  std::function<void()> playAnimation;            // the animator trigger "Play"
  std::function<void(const std::string& event)> broadcast;
  std::function<void()> closePopView;  // the main hub's queue shows its next pop-up
  std::function<bool()> hasMissions;
  std::function<void()> destroy;  // may delete this object; called last but one
};

class POP_Upgrade {
 public:
  explicit POP_Upgrade(UpgradePopupHooks hooks);

  void show();
  void hide();
  void Exit();
  void update(double seconds);

  const std::vector<Award_Updrade>& AwardList() const { return awardList_; }
  std::int32_t CurrentPlayerLevel() const { return level_; }
  const std::string& label() const { return label_; }
  bool canHide() const { return canHide_; }
  bool isDestroy() const { return isDestroy_; }

 private:
  void ChangeChildren(const UpgradeInfo& page);
  void PlayStartEffect();
  void UpgradeShow();
  void showNextPage();
  void after(double seconds, std::function<void()> action);
  std::vector<UpgradeInfo>& pages();
  void broadcast(const char* event);

  UpgradePopupHooks hooks_;
  std::vector<Award_Updrade> awardList_;
  std::int32_t level_ = 0;
  std::string label_;
  bool m_isFirst = true;
  bool m_isFirst_Two = true;
  bool canHide_ = false;
  bool isDestroy_ = false;
  double now_ = 0;
  std::vector<std::pair<double, std::function<void()>>> pending_;
  std::vector<UpgradeInfo> noPages_;
};
