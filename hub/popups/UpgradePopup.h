#pragma once
// The level-up pop-up's behaviour: one page per level reached (CommonManager's
// upgrade list) with its metal, crystal and coin, pages shown one after another,
// the level stored on the device, the channel's character report, and closing
// barred for the first second; closing lets the main hub's queue show its next
// pop-up. Time advances only through update(), once per frame. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "player/CommonManager.h"

struct Award_Updrade {
  static constexpr const char* Icon_Metal = "IC_6_mineral";
  static constexpr const char* Icon_Crystal = "IC_6_crystal_01";
  static constexpr const char* Icon_Coin = "IC_6_Umoney";
  std::string icon;
  std::int32_t value = 0;
  bool operator==(const Award_Updrade&) const = default;
};

// What the behaviour makes its screen do; the pop-up's view implements it and
// outlives the behaviour it owns.
class UpgradePopupScreen {
 public:
  virtual ~UpgradePopupScreen() = default;
  // The base show or hide, with the current page on the widgets.
  virtual void SetPanelShown(bool shown) = 0;
  // The animator trigger "Play".
  virtual void PlayAnimation() = 0;
  // The pop-up's object goes, and the behaviour with it after this frame.
  virtual void Destroy() = 0;
};

class POP_Upgrade {
 public:
  explicit POP_Upgrade(UpgradePopupScreen& screen) : screen_(screen) {}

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
  // CommonManager's list, looked up on every use so no pop-up holds on to the manager.
  std::vector<UpgradeInfo>& pages();

  UpgradePopupScreen& screen_;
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
