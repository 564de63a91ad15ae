/*
 * Keeps one process-wide registry of managers and reply handlers. Factories are set first,
 * InitManager then turns them into instances in the fixed name order, and the walks call one
 * life-cycle method on each instance. Handlers live in a separate table, so they can be bound or
 * removed whether or not managers exist. A manager can be found by name through a linear search or
 * by its exact class through a map of plain pointers.
 */
#include "core/GeneralManager.h"

#include <exception>
#include <fmt/format.h>

#include "platform/log/Log.h"

namespace {

struct Entry {
  std::string_view name;
  std::unique_ptr<IManager> instance;
};

struct Registry {
  std::map<std::string_view, GeneralManager::Factory> factories;  // replaced ones only
  std::vector<Entry> managers;                                    // creation order
  // Points into the instances owned by managers, so the two must be filled and cleared together.
  std::map<std::type_index, IManager*> byType;
  std::map<int16_t, NetMessageHandler> netMessageHandler;
};

Registry& registry() {
  // Built on the first call, so SetFactory can also be used while other statics are still being
  // initialised.
  static Registry r;
  return r;
}

// The position in this list decides both creation and call order, so moving a name changes which
// managers are ready before others. Each name must stay unique, as SetFactory moves the factory
// into the matching slot.
const std::vector<std::string_view>& managerOrder() {
  static const std::vector<std::string_view> order{
    "ARIOSConfig",       "AmmoManager",          "BattleEffectManager",    "BattleManager",
    "BattlePassManager", "BlueMapManager",       "BuildingManager",        "ChatManager",
    "ColonizeManager",   "CommonManager",        "CorpsBossManager",       "CorpsManager",
    "DefendManager",     "EquipManager",         "EquipStorageManager",    "FestivalActivityManager",
    "FormatManager",     "FriendManager",        "GalaxyBattleManager",    "GameSettingManager",
    "GuardManager",      "LoginManager",         "MainViewManager",        "MatchingManager",
    "MissionManager",    "OtherPlayerInfoManager", "POP_IDConfrimManager", "RankChallengeManager",
    "RankViewManager",   "RedPointManager",      "RefineManager",          "SCVManager",
    "ShipFactoryManager", "ShipStateManger",     "SkinManager",            "Slg3v3Manager",
    "SlgCampBattleManager", "SlgManager",        "SoloManager",            "StarMapManager",
    "StorageManager",    "StoreViewManager",     "TurretManager",          "WeekRewardViewManager",
    "PushMessageManager"};
  return order;
}

bool isManagerName(std::string_view name) {
  for (auto n : managerOrder())
    if (n == name) return true;
  return false;
}

// Null means no factory was set. The pointer refers to the map's own element and holds until that
// element is erased.
const GeneralManager::Factory* factoryFor(std::string_view name) {
  auto& r = registry();
  if (auto it = r.factories.find(name); it != r.factories.end()) return &it->second;
  return nullptr;
}

// An exception_ptr cannot be inspected directly, so the error is thrown again here to reach its
// text.
std::string describe(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

// Calls one operation on every manager; failures are logged and the first one
// is rethrown once all managers have had their call.
void walk(const char* operation, void (IManager::*call)()) {
  std::exception_ptr first;
  for (auto& entry : registry().managers) {
    // The try block sits inside the loop so that one failing manager does not keep the later ones
    // from their call. If the second and fourth fail, both are logged and the second's error is
    // rethrown.
    try {
      (entry.instance.get()->*call)();
    } catch (...) {
      auto error = std::current_exception();
      plat::log::error(fmt::format("{}.{} failed: {}", entry.name, operation, describe(error)));
      if (!first) first = error;
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace

const std::vector<std::string_view>& GeneralManager::ManagerOrder() { return managerOrder(); }

bool GeneralManager::SetFactory(std::string_view name, Factory factory) {
  auto& r = registry();
  if (!isManagerName(name)) {
    plat::log::error(fmt::format("GeneralManager: no manager named {}", name));
    return false;
  }
  if (!factory) {
    plat::log::error(fmt::format("GeneralManager: empty factory for {}", name));
    return false;
  }
  // InitManager has used the factories by now, so a new one would have no effect.
  if (!r.managers.empty()) {
    plat::log::error(fmt::format("GeneralManager: factory of {} set after the managers were created", name));
    return false;
  }
  // Keys point into the order list, which lives for the process.
  for (auto n : managerOrder())
    if (n == name) r.factories[n] = std::move(factory);
  return true;
}

void GeneralManager::InitManager() {
  auto& r = registry();
  // Emptiness is the only mark of a finished run. If no factory was set, the registry stays empty
  // and a later call tries again.
  if (!r.managers.empty()) return;
  // Everything is built in locals first. If a factory throws, these release the managers made so
  // far and the registry is left untouched.
  std::vector<Entry> created;
  std::map<std::type_index, IManager*> byType;
  created.reserve(managerOrder().size());
  for (auto name : managerOrder()) {
    // A manager without a factory belongs to a library this program does not
    // link (the real class sets its factory): left out.
    const Factory* factory = factoryFor(name);
    if (!factory) continue;
    std::unique_ptr<IManager> instance = (*factory)();
    if (!instance) throw std::logic_error(fmt::format("GeneralManager: factory of {} made nothing", name));
    // typeid on a reference to a polymorphic object gives its dynamic class, which is the key
    // Lookup searches for. Two names whose factories make the same class would be ambiguous there,
    // so the second one is refused.
    IManager& ref = *instance;
    if (!byType.emplace(std::type_index(typeid(ref)), instance.get()).second)
      throw std::logic_error(fmt::format("GeneralManager: {} has the class of an earlier manager", name));
    created.push_back({name, std::move(instance)});
  }
  // Moving the vector moves the owning pointers and not the managers, so the addresses held in
  // byType stay valid.
  r.managers = std::move(created);
  r.byType = std::move(byType);
}

void GeneralManager::RegistNetHandler() { walk("RegistNetHandler", &IManager::RegistNetHandler); }
void GeneralManager::Initialize() { walk("Initialize", &IManager::Initialize); }
void GeneralManager::UnInitialize() { walk("UnInitialize", &IManager::UnInitialize); }

void GeneralManager::RegistProtocal(int16_t protocal, NetMessageHandler handler) {
  auto& table = registry().netMessageHandler;
  if (handler)
    table[protocal] = std::move(handler);
  else
    table.erase(protocal);
}

NetMessageHandler GeneralManager::FindHandler(int16_t replyId) {
  auto& table = registry().netMessageHandler;
  // find is used instead of operator[], which would add an empty entry for each unknown id.
  auto it = table.find(replyId);
  return it == table.end() ? NetMessageHandler{} : it->second;
}

IManager* GeneralManager::FindManager(std::string_view name) {
  for (auto& entry : registry().managers)
    if (entry.name == name) return entry.instance.get();
  return nullptr;
}

// Matches the exact class only: asking for a base class of a registered manager throws. That exact
// match is what makes the static_cast in GetManager valid.
IManager& GeneralManager::Lookup(const std::type_info& type) {
  auto& byType = registry().byType;
  auto it = byType.find(std::type_index(type));
  if (it == byType.end()) throw ManagerNotFound(std::string("GeneralManager: no manager of class ") + type.name());
  return *it->second;
}

void GeneralManager::ResetForTests() {
  auto& r = registry();
  // The plain pointers go before the managers they point to. Clearing managers also lets
  // InitManager and SetFactory work again.
  r.byType.clear();
  r.managers.clear();
  r.factories.clear();
  r.netMessageHandler.clear();
}
