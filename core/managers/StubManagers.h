#pragma once
// Placeholder managers: each answers the life-cycle calls by doing nothing
// until its subsystem supplies the real class. They live in core_managers so
// that the real class can take the manager's own name in the global
// namespace; a subsystem that lands registers its factory with
// GeneralManager::SetFactory and its placeholder is then never made.
#include <string_view>
#include <utility>
#include <vector>

#include "core/GeneralManager.h"

#define CORVANE_STUB_MANAGERS(X) \
  X(ARIOSConfig)                 \
  X(AmmoManager)                 \
  X(BattleEffectManager)         \
  X(BattleManager)               \
  X(BattlePassManager)           \
  X(BlueMapManager)              \
  X(BuildingManager)             \
  X(ChatManager)                 \
  X(ColonizeManager)             \
  X(CommonManager)               \
  X(CorpsBossManager)            \
  X(CorpsManager)                \
  X(DefendManager)               \
  X(EquipManager)                \
  X(EquipStorageManager)         \
  X(FormatManager)               \
  X(FriendManager)               \
  X(GalaxyBattleManager)         \
  X(GameSettingManager)          \
  X(GuardManager)                \
  X(LoginManager)                \
  X(MainViewManager)             \
  X(MatchingManager)             \
  X(OtherPlayerInfoManager)      \
  X(POP_IDConfrimManager)        \
  X(RankChallengeManager)        \
  X(RankViewManager)             \
  X(RedPointManager)             \
  X(RefineManager)               \
  X(SCVManager)                  \
  X(ShipFactoryManager)          \
  X(ShipStateManger)             \
  X(SkinManager)                 \
  X(Slg3v3Manager)               \
  X(SlgCampBattleManager)        \
  X(SlgManager)                  \
  X(SoloManager)                 \
  X(StarMapManager)              \
  X(StorageManager)              \
  X(StoreViewManager)            \
  X(TurretManager)               \
  X(WeekRewardViewManager)       \
  X(PushMessageManager)

#define CORVANE_DECLARE_STUB_MANAGER(Name)    \
  class Name final : public IManager {        \
   public:                                    \
    void Initialize() override {}             \
    void UnInitialize() override {}           \
    void RegistNetHandler() override {}       \
  };
namespace core_managers {
CORVANE_STUB_MANAGERS(CORVANE_DECLARE_STUB_MANAGER)
#undef CORVANE_DECLARE_STUB_MANAGER

// (name, factory) of every placeholder still in the list above.
const std::vector<std::pair<std::string_view, GeneralManager::Factory>>& StubFactories();
}  // namespace core_managers
