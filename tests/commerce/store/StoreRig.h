/*
 * Lets a test drive the store manager without a server. Building a StoreRig puts tables, contents,
 * a host and a player into process-wide statics, then registers the managers and their reply
 * handlers. A test acts through store(), finds what was sent in the request recorder, and feeds
 * answers back with reply(). StoreEvents and confirmDialog turn the outcome into text that can be
 * compared. Since the state is static, resetStore has to undo it between tests, and two rigs alive
 * at once would overwrite each other.
 */
#pragma once
// The store manager registered as the client registers it, over the goods,
// lucky-box and month-card fixtures and a player whose caps are 1000 metal and
// 500 crystal; requests recorded, host calls recorded, the store's events heard.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/workers/SCVManager.h"
#include "commerce/store/StoreViewManager.h"
#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "core/contents/GameContents.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Buildings.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/Host.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "tests/support/BytesBuffer.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/HeardEvents.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/StoreWire.h"
#include "tests/support/UiRig.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace store_tests {

// The store's events as "name(arguments)".
class StoreEvents : public testing_support::HeardEvents {
 public:
  StoreEvents() {
    using Pairs = std::vector<std::pair<std::int16_t, std::int32_t>>;
    on<PlayerResType>(EGameEvent::E_STORE_RES_RSP, "res", [](PlayerResType t) { return fmt::format("{}", static_cast<int>(t)); });
    on<std::int32_t>(EGameEvent::E_STORE_SAFE_RSP, "safe", [](std::int32_t s) { return fmt::format("{}", s); });
    // The type comes first, then a "sid:count" for each item. Type 2 with the pairs (6, 100) and
    // (12, 3) gives "2 6:100 12:3", and an empty list gives just "2".
    on<StoreType, Pairs>(EGameEvent::E_STORE_CHEST_RSP, "chest", [](StoreType t, const Pairs& items) {
      std::string text = fmt::format("{}", static_cast<int>(t));
      for (const auto& [sid, got] : items) text += fmt::format(" {}:{}", sid, got);
      return text;
    });
    on<>(EGameEvent::E_RMBShop_Refresh, "shop", [] { return std::string(); });
    on<std::int16_t, std::int32_t>(EGameEvent::E_MoonCardTime_Refresh, "card",
                                   [](std::int16_t sid, std::int32_t t) { return fmt::format("{},{}", sid, t); });
    on<bool>(EGameEvent::E_FirstCharge_Refresh, "firstCharge", [](bool all) { return fmt::format("{}", all); });
    on<>(EGameEvent::E_Refresh_FirstCharge, "refreshFirstCharge", [] { return std::string(); });
    on<std::string>(EGameEvent::E_SCVPriceChange, "scvPrice", [](const std::string& p) { return p; });
  }
};

// The text of the dialog shown since the last look (then forgotten), its
// confirm run when asked; "" when none showed.
inline std::string confirmDialog(bool run = true) {
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  if (!dialog || !dialog->model) return {};
  // The text is copied before the message is blanked; blanking it makes a second look return ""
  // unless another dialog has been shown.
  const std::string text = dialog->model->Msg();
  dialog->model->Msg({});
  // The action is taken out of the model before it runs, so a dialog that the action itself opens
  // keeps its own message and action. With run false the action is dropped, not kept for later.
  auto action = std::exchange(dialog->model->action, {});
  if (run && action) action();
  return text;
}

// A command centre with caps of 1000 metal and 500 crystal, and 1000 coin.
inline void giveStoreCaps(Player& player) {
  // The map handed over holds the command centre alone. Its type and its key in the map must
  // agree.
  auto buildings = std::make_shared<Player::BuildingMap>();
  auto center = std::make_shared<CenterBuilding>();
  center->type = Player::BLD_COMMAND_CENTER;
  center->metalCap = 1000;
  center->crystalCap = 500;
  (*buildings)[Player::BLD_COMMAND_CENTER] = center;
  player.Buildings(buildings);
  player.Coin(1000);
}

class StoreRig : public testing_support::UiRig {
 public:
  // resetStore is passed to the base before this class's members exist, which works because it is
  // static and touches no member.
  StoreRig() : UiRig(&StoreRig::resetStore) {
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    tables->goodsSample = testing_support::readFixtureRows<Goods>("sample.goods.xml", "package");
    tables->LuckyboxSample = testing_support::readFixtureRows<LuckyBox>("sample.luckybox.xml", "package");
    tables->monthcardSample = testing_support::readFixtureRows<MonthCard>("sample.monthcard.xml", "package");
    tables->propsSample = testing_support::readFixtureRows<Props>("sample.props.xml");
    // The rig keeps the same pointer, so rows a test adds to tables afterwards reach the code
    // under test without installing them again.
    SampleFactoryComponent::setTables(tables);
    GameContents::setContents(std::make_shared<GameContents>());
    host = std::make_shared<plat::DesktopHost>();
    plat::setCurrentHost(host);
    Player::player = std::make_shared<Player>();
    giveStoreCaps(*Player::player);
    // From here on the order matters: the recorder stands before any manager can send, the store
    // manager is installed before InitManager, and RegistNetHandler fills the handlers that
    // reply() looks up.
    requests.install();
    StoreViewManager::Install();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    start();
    store().Initialize();
  }
  // Runs while host and requests are still alive. A derived rig such as StoreScreenRig stops in
  // its own destructor too, so this may be the second call.
  ~StoreRig() { stop(); }

  static void resetStore() {
    GeneralManager::ResetForTests();
    StoreViewManager::ResetForTests();
    SCVManager::ResetForTests();
    SampleFactoryComponent::setTables(nullptr);
    GameContents::setContents(nullptr);
    Player::player.reset();
    playerServices() = PlayerServices{};
    plat::setCurrentHost(nullptr);
    // Tests may switch the account and device platform, both static, so they go back to the values
    // the next test expects.
    GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Brightmoor;
    GameComponent::PLATFORM_TYPE = Platform::Android;
  }

  // The installed tables, for a test that adds rows of its own.
  std::shared_ptr<SampleFactory> tables;

  StoreViewManager& store() { return GeneralManager::GetManager<StoreViewManager>(); }

  // A reply through the registered handler, its body read from the start.
  void reply(std::int16_t id, const testing_support::Bytes& body) {
    auto buffer = testing_support::over(body);
    // The handler runs within this call, so its effects can be checked right after. The id must be
    // one that RegistNetHandler registered.
    GeneralManager::FindHandler(id)(id, buffer);
  }

  // Host calls as "method(argument)".
  std::vector<std::string> hostCalls() const {
    std::vector<std::string> out;
    // Just the first argument is kept: a call with "a" and "b" reads "method(a)", one without
    // arguments "method()".
    for (const auto& call : host->calls()) out.push_back(call.method + "(" + (call.args.empty() ? "" : call.args[0]) + ")");
    return out;
  }

  // The same object as the current host, so calls made by the store show up in hostCalls().
  std::shared_ptr<plat::DesktopHost> host;
  testing_support::RequestRecorder requests;
};

}  // namespace store_tests
