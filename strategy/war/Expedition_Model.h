#pragma once
// The battle-mode hub's model (panel Expedition_View, 18): the entries' locks, notices
// and countdown texts, and the choice of a battle mode. It keeps no state of the modes:
// it reads the feature managers, makes them send their requests and reacts to the
// events their replies broadcast, listening only while shown. The server's notices
// are shown with their markup escaped.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "player/map/SlgStatus.h"
#include "ui/shell/UIModel.h"

class Expedition_View;

// What the hub asks of the matching feature above it, filled by the matching's
// installation; an empty entry sends nothing.
struct ExpeditionHooks {
  std::function<void()> sendGetPlayerIsInRoom;  // 5500/17
  std::function<void()> sendGet3v3State;        // 3055/1
  // The status bar switched to its main mode and shown, when there is one.
  std::function<void()> showMainStatusBar;
};

class Expedition_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t PageOne = 0, PageTwo = 1;
  // A choice blocks the panel this long.
  static constexpr float kOcclusionSeconds = 2.5f;

  static inline ExpeditionHooks hooks;

  explicit Expedition_Model(plat::Ref<Expedition_View> owner);

  plat::bind::Property<bool> IsOverseaProperty{false};
  plat::bind::Property<std::int32_t> PanelIDProperty{PageOne};
  plat::bind::Property<bool> ShowSelectMatchProperty{false};
  plat::bind::Property<bool> IsOcclusionProperty{false};
  plat::bind::Property<std::string> pvpCostMetalProperty;
  plat::bind::Property<bool> PVPIsLockedProperty{false};
  plat::bind::Property<std::string> PVPLockedTipProperty;
  plat::bind::Property<std::string> PvpCountDownProperty;
  plat::bind::Property<std::string> RankStateProperty;
  plat::bind::Property<bool> RankNotStartProperty{false};
  plat::bind::Property<bool> RankIsLockedProperty{false};
  plat::bind::Property<std::string> RankLockedLevelProperty;
  plat::bind::Property<std::string> SeasonCountdownProperty;
  plat::bind::Property<std::string> SlgStateProperty;
  plat::bind::Property<bool> SlgNotStartProperty{false};
  plat::bind::Property<bool> SlgIsLockedProperty{false};
  plat::bind::Property<std::string> SLGLockedLevelProperty;
  plat::bind::Property<std::string> SlgCountdownProperty;
  plat::bind::Property<std::string> WorldSlgCountdownProperty;
  plat::bind::Property<std::string> SoloStateProperty;
  plat::bind::Property<bool> SoloNotStartProperty{false};
  plat::bind::Property<bool> SoloIsLockedProperty{false};
  plat::bind::Property<std::string> SOLOLockedLevelProperty;
  plat::bind::Property<std::string> SoloCountdownProperty;
  plat::bind::Property<std::string> Mat3V3StateProperty;
  plat::bind::Property<bool> Mat3v3NotStartProperty{false};
  plat::bind::Property<bool> Mat3V3IsLockedProperty{false};
  plat::bind::Property<std::string> Mat3V3LockedLevelProperty;
  plat::bind::Property<std::string> Mat3V3CountdownProperty;  // never set
  plat::bind::Property<std::string> GalaxyStateProperty;
  plat::bind::Property<bool> GalaxyNotStartProperty{false};
  plat::bind::Property<bool> GalaxyIsLockedProperty{false};
  plat::bind::Property<std::string> GalaxyLockedLevelProperty;
  plat::bind::Property<std::string> GalaxyCountdownProperty;
  plat::bind::Property<std::string> CorpsBossCountdownProperty;
  plat::bind::Property<bool> BossNotStartProperty{false};  // never set

  static BattleType battleMode() { return BattleManager::battleMode; }

  // Button commands.
  void EnterPVE() { selectMode(BattleType::PVE, SlgType::None, false); }
  void EnterPVP() { selectMode(BattleType::PVP, SlgType::None, false); }
  void EnterRank() { selectMode(BattleType::RANK, SlgType::None, false); }
  void EnterSLG();
  void EnterWorldSLG();
  void EnterSolo();
  void Enter3V3() { selectMode(BattleType::SLG, SlgType::Slg3V3War, false); }
  void EnterCampBattle() { selectMode(BattleType::GalaxyBattle, SlgType::None, false); }
  void EnterBossBattle() { selectMode(BattleType::BOSS_BATTLE, SlgType::None, false); }
  void OpenSelectMatchPage();
  void CloseSelectMatchPage() { ShowSelectMatchProperty.set(false); }
  void OpenBattleListOne();
  void OpenBattleListTwo();

  void selectMode(BattleType mode, SlgType kind, bool world);

  // The page from the panel's arguments, an entry they choose, and the locks.
  void RefreshPage(const Corvane::UI::UIArgs& args);
  void RefreshPvp();
  void RefreshSoloLocked();
  void RefreshSlgLocked();
  void RefreshMat3V3Locked();
  void RefreshGalaxyBattle();
  void RefreshRankTime();

  // The 11 listeners, added on show and removed on hide.
  void AddListener();
  void RemoveListener() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

 private:
  struct Lock {
    plat::bind::Property<bool>& isLocked;
    plat::bind::Property<bool>& notStart;
    plat::bind::Property<std::string>& lockedLevel;
    plat::bind::Property<std::string>& state;
  };
  // Clears the entry's two flags, then locks it when the player's level is below the limit.
  static void applyLevelLock(const Lock& lock, std::int32_t limit);
  // Locks the entry when the player's level is below the limit.
  static void lockBelow(const Lock& lock, std::int32_t limit);

  void selectSlg(SlgType kind, bool world);
  void selectPvp();
  void selectWithCorps(bool hasCorps, const std::string& noCorpsDialog, const std::function<void()>& withCorps);
  // A map-war countdown event: `textAlone` decides when the server's text is shown alone.
  void mapWarTime(std::int32_t seconds, const std::string& text, bool textAlone, std::string& tips,
                  plat::bind::Property<std::string>& shown, int routine);

  plat::Ref<Expedition_View> owner_;
  std::vector<Messenger::Subscription> listeners_;
};
