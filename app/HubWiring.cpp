/*
 * Brings up the hub's features and joins them through callbacks, so that one feature can reach the
 * status bar, the main screen, the pop-up queue or the login without knowing them directly.
 * InstallHub does the part that needs no live objects: feature installs first, then component
 * registration, then the wire functions. WireHubLoginHooks and WireStorePump fill hooks that
 * belong to the login manager and the network pump, so they are called once those exist. Callbacks
 * that reach a screen or manager look it up when they are called, which allows the wiring to come
 * first.
 */
#include "app/HubWiring.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/BattleScreenWiring.h"
#include "app/ClientPlayerFeatures.h"
#include "app/GuideWiring.h"
#include "app/PlayerScreens.h"
#include "app/ShellWiring.h"
#include "base/BaseComponents.h"
#include "base/BaseWiring.h"
#include "base/EconomyWiring.h"
#include "base/blueprints/BlueMapManager.h"
#include "base/buildings/BuildingBaseBehaviour.h"
#include "base/buildings/BuildingRules.h"
#include "base/items/popups/MaterialInfoData.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "base/turrets/deploy/TurretDeploy_View.h"
#include "base/workers/SCVManager.h"
#include "battle/effects/BattleComponents.h"
#include "battle/screens/result/BattleResultHooks.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/BattleWiring.h"
#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/activity/FestivalActivity_Model.h"
#include "commerce/activity/ItemCollection.h"
#include "commerce/activity/WeekRewardViewManager.h"
#include "commerce/battlepass/BattlePassManager.h"
#include "commerce/battlepass/BattlePass_View.h"
#include "commerce/store/GameCenterManager.h"
#include "commerce/store/InstallMatchStore.h"
#include "commerce/store/POP_GiftReminder_View.h"
#include "commerce/store/POP_Pay_View.h"
#include "commerce/store/StorePropItem.h"
#include "commerce/store/StoreViewManager.h"
#include "commerce/store/Store_View.h"
#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "core/scene/SceneHooks.h"
#include "core/tables/rows/MapRows.h"
#include "fleet/FleetWiring.h"
#include "fleet/defend/DefendEditComponents.h"
#include "fleet/defend/DefendEdit_Model.h"
#include "fleet/defend/DefendEdit_View.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/formation/FormatManager.h"
#include "fleet/screen/FormationScreenComponents.h"
#include "fleet/screen/PanelParts.h"
#include "guide/missions/InstallMissionScreens.h"
#include "guide/missions/POP_Promotion.h"
#include "guide/overlay/InstallGuideOverlay.h"
#include "guide/trigger/TriggerManager.h"
#include "hub/HubCorpsView.h"
#include "hub/HubMapPanelView.h"
#include "hub/SceneWiring.h"
#include "hub/camera/CameraHooks.h"
#include "hub/main/MainScreen_Model.h"
#include "hub/main/MainScreen_View.h"
#include "hub/main/MainViewManager.h"
#include "hub/popups/UpgradePopup_View.h"
#include "hub/scene/DynMainScene.h"
#include "hub/scene/LightingControl.h"
#include "hub/statusbar/StatusBar_Model.h"
#include "hub/statusbar/StatusBar_View.h"
#include "hub/statusbar/WorkerJobUnits.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "login/account/AccountPopupServices.h"
#include "login/role/StationScene.h"
#include "login/settings/SettingsServices.h"
#include "net/pump/Client.h"
#include "net/pump/ClientHooks.h"
#include "platform/host/Host.h"
#include "platform/iap/PurchaseService.h"
#include "platform/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/sys/Clipboard.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/FieldReader.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/PlayerFeatures.h"
#include "player/PlayerServices.h"
#include "player/corps/CorpsManager.h"
#include "player/map/SlgManager.h"
#include "player/missions/MissionManager.h"
#include "player/rankings/RankViewManager.h"
#include "scene/camera/CameraComponents.h"
#include "scene/camera/CameraEffect.h"
#include "scene/camera/TBOrbit.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "social/chat/ChatManager.h"
#include "social/chat/Chat_View.h"
#include "social/chat/POP_Announce_View.h"
#include "social/chat/PlayerAnnounce.h"
#include "social/corps/InstallCorpsScreens.h"
#include "social/corps/NoCorps_View.h"
#include "social/friends/FriendManager.h"
#include "social/friends/Friend_View.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "social/mail/InstallMailScreens.h"
#include "social/matching/InstallMatch3v3Loadout.h"
#include "social/matching/InstallMatch3v3Screens.h"
#include "social/matching/MapWarStates.h"
#include "social/matching/Matching3v3Result_View.h"
#include "social/matching/POP_Match3V3Guide_View.h"
#include "social/matching/POP_MatchSeasonInfo.h"
#include "social/rankings/InstallRankScreen.h"
#include "social/rankings/RankChallenge_View.h"
#include "social/rankings/Rank_Model.h"
#include "social/share/POP_Share.h"
#include "social/share/POP_ShareAR.h"
#include "strategy/blueprints/BlueprintScreens.h"
#include "strategy/boss/AttackBossContriRankItem.h"
#include "strategy/boss/InstallBossRaid.h"
#include "strategy/boss/POP_BossBattleEnd_View.h"
#include "strategy/campaign/StarMapManager.h"
#include "strategy/campaign/StarMap_View.h"
#include "strategy/colonize/InstallColonize.h"
#include "strategy/colonize/SkinManager.h"
#include "strategy/map/MapInstall.h"
#include "strategy/map/RollingAnnounceItem.h"
#include "strategy/war/Expedition_Model.h"
#include "strategy/war/WarInfomation_View.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/BGMManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

void registerComponents() {
  using plat::ui::TemplateRegistry;
  // The string is the name a panel template uses for the component, so changing one here also
  // means changing the templates that name it.
  TemplateRegistry::Register<MainScreen_View>("MainScreen_View");
  TemplateRegistry::Register<StatusBar_View>("StatusBar_View");
  TemplateRegistry::Register<StatusbarManager>("StatusbarManager");
  TemplateRegistry::Register<DynMainScene_View>("DynMainScene_View");
  // Light groups and sky materials (by name) by preset, in the order of SkyBoxBehaviour::LightType.
  TemplateRegistry::Register<SkyBoxBehaviour>("SkyBoxBehaviour", [](SkyBoxBehaviour& s, plat::ui::FieldReader& f) {
    f.read("lights", s.lights);
    f.readList("materials", "a material name", [&s](const nlohmann::json& name) {
      // An entry that isn't a string is refused before get is called, which would throw on a wrong
      // type.
      if (!name.is_string()) return false;
      s.materials.push_back(std::make_shared<plat::Material>(name.get<std::string>()));
      return true;
    });
  });
  // The curve is a list of [seconds, offset] keys in time order, taken whole or not at all.
  TemplateRegistry::Register<LightingControl>("LightingControl", [](LightingControl& l, plat::ui::FieldReader& f) {
    // Optional: when the template doesn't name it, the component keeps its default.
    if (f.has("baseValue")) f.read("baseValue", l.baseValue);
    // The keys gather in a local list, so a bad entry halfway through leaves the component's curve
    // untouched.
    std::vector<plat::Vector2> keys;
    const bool whole = f.readList("curve", "a [seconds, offset] key", [&keys](const nlohmann::json& key) {
      // [0.5, 2] is taken as the key 0.5 s, offset 2; [0.5], [0.5, 2, 3] and ["0.5", 2] are
      // refused. The size test comes first, so key[0] and key[1] are known to exist.
      if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) return false;
      keys.push_back({key[0].get<float>(), key[1].get<float>()});
      return true;
    });
    if (!whole) return;
    // A list without keys has no bad entry, so it passes the test above; it is reported here as a
    // mismatch and the curve stays as it was.
    if (keys.empty()) {
      f.mismatch("curve", "a list of [seconds, offset] keys");
      return;
    }
    l.curve = KeyedCurve(std::move(keys));
  });
  TemplateRegistry::Register<Light>("Light");
  RegisterCameraComponents();
  POP_Announce_View::Register();
  POP_Upgrade_View::Register();
  RollingAnnounceItem::Register();
  PlayerAnnounce::Register();
  Chat_View::Register();
  NoCorps_View::Register();
  POP_Match3V3Guide_View::Register();
  Matching3v3Result_View::Register();
  RegisterBaseScreens();
  RegisterBlueprintScreens();
  RegisterFormationScreen();
  RegisterDefendEditor();
  // The battle scene's marks and lines, for a battle or a replay in "universe".
  RegisterBattleComponents();
}

void addPop(std::int32_t kind) {
  // Without a main view manager the kind is dropped, not kept for later.
  if (MainViewManager* m = MainViewManager::Find()) m->AddPop(kind);
}

void wirePlayerServices() {
  // Both registrations pass the one shared instance, which has to outlive the player model's use
  // of it.
  playerView().Register(PlayerScreens::instance());
  playerFeatures().Register(ClientPlayerFeatures::instance());
  // The snapshot's host calls ("login", "qlmLoginSuc") and the language its push tags name.
  PlayerServices& s = playerServices();
  s.callHost = [](const std::string& method, const std::string& argument) {
    // The local shared pointer keeps the host alive until the call returns, even if the current
    // host is replaced meanwhile.
    if (std::shared_ptr<plat::Host> host = plat::currentHost()) host->call(method, argument);
  };
  s.currentLanguage = [] { return plat::ui::Localization::language(); };
  // Read on each call, so it follows a later change of the platform type; the cast narrows the
  // value to one byte.
  s.accountPlatform = [] { return static_cast<std::uint8_t>(GameComponent::AccountPLATFORM_TYPE); };
  // Closing the announcement tells the main view manager that its pop-up is done. The gift
  // reminder, the season info, the share pop-up and the promotion are given a hook that makes the
  // same call.
  POP_Announce_View::onClose = [] {
    if (MainViewManager* m = MainViewManager::Find()) m->ClosePopView();
  };
}

void wireScene() {
  SceneHooks& scene = sceneHooks();
  scene.setSkybox = [](int type) {
    if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(type);
  };
  StationScene& station = stationScene();
  station.statusBar = [](StatusBarMode mode) {
    if (StatusBar_View* bar = StatusBar_View::statusBar.get()) {
      // Only Main maps to the bar's main mode; any other value gives None.
      bar->switchStatusMode(mode == StatusBarMode::Main ? StatusBar_View::MAIN : StatusBar_View::None);
    }
  };
  station.skyBox = [](SkyLight light) {
    if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) {
      sky->setSkybox(light == SkyLight::MainStation ? SkyBoxBehaviour::MAIN_STATION : SkyBoxBehaviour::NONE);
    }
  };
  station.music = [](BackgroundMusic music) {
    BGMManager* bgm = BGMManager::Instance();
    if (!bgm) return;
    using Tag = BGMManager::BgmTag;
    // Main and Battle have their own music; any other value selects the None tag.
    bgm->switchBGM(music == BackgroundMusic::Main ? Tag::mainBGM : music == BackgroundMusic::Battle ? Tag::battleBGM : Tag::None);
  };
  UIEffectManager::Hooks effects;
  effects.statusFieldPosition = [](std::string_view field) -> std::optional<plat::Vector3> {
    StatusBar_View* bar = StatusBar_View::statusBar.get();
    if (!bar) return std::nullopt;
    using Field = UIEffectManager::StatusField;
    // Points at the bar's own reference for the field, so one test below handles all three icons.
    // An unknown field leaves the pointer null.
    const plat::Ref<plat::GameObject>* icon = field == Field::Metal     ? &bar->metal
                                              : field == Field::Crystal ? &bar->crystal
                                              : field == Field::Coin    ? &bar->uCoin
                                                                        : nullptr;
    // The pointer is tested before what it points to: the first test catches an unknown field, the
    // second an icon that is not there.
    if (!icon || !*icon) return std::nullopt;
    return (*icon)->transform().position();
  };
  // Works on the same local set, so it has to run before SetHooks; the move there hands the set
  // over and leaves nothing here to fill.
  WireCameraHooks(effects);
  UIEffectManager::SetHooks(std::move(effects));
}

// The chat panel: its manager, the world line's price from the hub's configuration
// and the strategic map's show flag.
void wireChat() {
  ChatManager::Install();
  // The price is read whenever the chat asks, so a configuration that arrives after the wiring
  // still counts.
  Chat_Model::hooks.worldLinePrice = [] { return MainScreen_Model::ChatCostProperty.get(); };
  InstallHubMapPanelView();
}

void wireSettings() {
  SettingsServices& s = settingsServices();
  s.copyText = [](const std::string& text) { plat::Clipboard::SetText(text); };
  s.showStatusBar = [](bool shown) { fleet_screen::ShowStatusBar(shown); };
}

// The official chat group of the server's settings, as the result screen and the 3v3
// guide offer it; empty texts until the settings came.
std::string officialGroupNumber() {
  const LoginManager* login = FindLoginManager();
  // Returns a copy, so the text stays usable if the login manager later goes away or gets new
  // settings.
  return login ? login->OfficialQQGroupNumber : std::string();
}

std::string officialGroupKey() {
  const LoginManager* login = FindLoginManager();
  return login ? login->OfficialQQKey : std::string();
}

// What the battle session asks of the map war and the station's screens.
void wireBattleSession() {
  BattleSessionHooks& battle = battleSessionHooks();
  // The three steps don't depend on one another: if the camera effect, the anchored interface or
  // the bar is missing, the others still run.
  battle.leaveBattleUi = [] {
    if (CameraEffect* effect = CameraEffect::m_mainCameraEffect.get()) effect->HideBlur();
    if (DUIManager* dui = DUIManager::Instance()) dui->switchTo(DUIManager::UiTag::None);
    if (StatusBar_View* bar = StatusBar_View::statusBar.get()) bar->show({});
  };
  BattleResultHooks& result = battleResultHooks();
  result.showBlur = [] {
    if (CameraEffect* effect = CameraEffect::m_mainCameraEffect.get()) effect->ShowBlur();
  };
  // Stores the functions, not their results. The settings may come long after the wiring, and the
  // result screen gets whatever is there when it asks.
  result.officialQQGroupNumber = officialGroupNumber;
  result.officialQQKey = officialGroupKey;
}

// What the scene kit and the screens below the hub do with the hub's status bar and
// main screen.
void wireHubScreens() {
  fleet_screen::statusBar.show = [](bool shown) {
    StatusBar_View* bar = StatusBar_View::statusBar.get();
    if (!bar) return;
    // Showing takes an argument list, empty here, while hiding takes none, so the flag can't
    // simply be passed on.
    if (shown) {
      bar->show({});
    } else {
      bar->hide();
    }
  };
  fleet_screen::statusBar.showMain = [] {
    if (StatusBar_View* bar = StatusBar_View::statusBar.get()) {
      // The mode is set before the bar is shown, so it appears already in its main layout.
      bar->switchStatusMode(StatusBar_View::MAIN);
      bar->show({});
    }
  };
  // Copies the callable assigned just above, so it has to stay below that assignment; earlier it
  // would copy whatever the hook held before.
  Expedition_Model::hooks.showMainStatusBar = fleet_screen::statusBar.showMain;
  fleet_screen::statusBar.showEnergy = [](bool shown) {
    if (StatusBar_View* bar = StatusBar_View::statusBar.get()) bar->ShowEnergy(shown);
  };
  fleet_screen::statusBar.topPosition = []() -> std::optional<plat::Vector3> {
    StatusBar_View* bar = StatusBar_View::statusBar.get();
    // A missing bar and a missing background object both become null, leaving one test to answer
    // for both.
    plat::GameObject* top = bar ? bar->bgTop.get() : nullptr;
    if (!top) return std::nullopt;
    return top->transform().position();
  };
  TurretDeploy_View::hooks.goToPlanet = [] { MainScreen_Model::GoToPlanet(false, false); };
  MaterialInfoData::hooks.goToPlanet = [] { MainScreen_Model::GoToPlanet(false, false); };
  MaterialInfoData::hooks.canAttack = [](const FieldStar& star) { return star.canAttack(); };
  StarMap_View::showMainStatusBar = [] {
    StatusBar_View* bar = StatusBar_View::statusBar.get();
    if (!bar) return;
    bar->switchStatusMode(StatusBar_View::MAIN);
    bar->show({});
  };
}

// What a tap on empty space does beyond the orbit camera: nothing while the main screen
// readies; else the defence editor's edit is cancelled, a running battle (not an
// attack-fleet one) takes the camera back to its scene, the selected base drops its hologram.
void wireOrbitTap() {
  TBOrbit::TapHooks& tap = TBOrbit::tapHooks;
  tap.mainScreenWaiting = [] {
    const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
    // True only while the main screen is the current panel and not yet ready. Without a panel
    // manager the answer is false, so taps aren't held back.
    return ui && ui->currentTag == Corvane::UI::UiTag::MainScreen && !MainScreen_View::Ready();
  };
  tap.cancelDefendEdit = [] {
    // A pending slider change is cancelled first. The next test then reads the state which that
    // left behind, so a second Cancel runs only if the editor is still in a mode other than idle.
    if (DefendEdit_Model::sliderchange) DefendEdit_Model::Cancel();
    if (DefendEdit_View::inDefendEditMode && DefendEdit_Model::EditModeIndex() != DefendEdit_Model::IDLE_MODE) {
      DefendEdit_Model::Cancel();
    }
  };
  tap.battleSceneObject = []() -> plat::GameObject* {
    // Null stands for no battle, an attack-fleet battle or a battle whose scene object is missing;
    // the tap code can treat them alike.
    if (!BattleManager::InBattle() || BattleManager::InAtkFleet()) return nullptr;
    BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get();
    return scene ? &scene->gameObject() : nullptr;
  };
  tap.clearBuildingHologram = [] {
    // Clears the hologram only while a base is selected.
    if (BuildingBaseBehaviour::currentBaseBehaviour) BuildingBaseBehaviour::clearHOLO();
  };
}

// The map, with the hooks of the pieces above the strategy library.
void installMap() {
  InstallMap();
  InstallMatch3v3Loadout();
  InstallMatch3v3Screens();
  RankChallenge_View::Register();
  InstallMatchStore();
  InstallStoreScreen();
  InstallStorePopups();
  POP_GiftReminder_View::hooks.clearGiftSid = [] {
    // Resets the sid on the login manager itself, so other code that reads it from there sees 0 as
    // well.
    if (LoginManager* login = FindLoginManager()) login->giftSid = 0;
  };
  POP_GiftReminder_View::hooks.closePopView = [] {
    if (MainViewManager* m = MainViewManager::Find()) m->ClosePopView();
  };
  Store_View::hooks.showStatusBar = [] {
    if (StatusBar_View* bar = StatusBar_View::statusBar.get()) bar->show({});
  };
  POP_MatchSeasonInfo::closePopView = [] {
    if (MainViewManager* m = MainViewManager::Find()) m->ClosePopView();
  };
  InstallMapWarStates();
  InstallBossRaid();
  // Each call makes a new item and shares its ownership with the caller. The boss screen gets a
  // store item this way without building one itself.
  POP_BossBattleEnd_Model::hooks.awardItem = [](const Proto::Icon& icon) {
    return std::make_shared<StorePropItem>(icon);
  };
  // The raid ranking and the war information below both send the same player info request, keyed
  // by the user id.
  AttackBossContriRankItem::hooks.lookOverPlayerInfo = [](const std::string& userId) {
    OtherPlayerInfoManager::SendLookOverPlayerInfo(userId);
  };
  WarInfomation_Model::hooks.lookOverPlayerInfo = [](const std::string& userId) {
    OtherPlayerInfoManager::SendLookOverPlayerInfo(userId);
  };
}

// The share pop-ups: their views, and the main screen, status bar and pop-up queue they
// lay out.
void installSharePopup() {
  POP_Share::Register();
  POP_ShareAR::Register();
  // Replaces the whole set at once, so a hook not named here falls back to its default. The names
  // must keep the order in which the struct declares them, or this doesn't compile.
  POP_Share::hooks = {
      .showMainScreen = [](bool shown) {
        if (MainScreen_View* main = MainScreen_View::mainScreen.get()) main->gameObject().SetActive(shown);
      },
      .statusBarMode = [](std::int32_t mode) {
        // The mode number goes to the bar as it is, unlike the station's hook, which translates
        // its own enum first.
        if (StatusBar_View* bar = StatusBar_View::statusBar.get()) bar->switchStatusMode(mode);
      },
      .closePopView = [] {
        if (MainViewManager* m = MainViewManager::Find()) m->ClosePopView();
      },
      .statusBarObject = []() -> plat::GameObject* {
        StatusBar_View* bar = StatusBar_View::statusBar.get();
        return bar ? &bar->gameObject() : nullptr;
      }};
}

}  // namespace

// Needs neither a login manager nor a scene: installs and hook assignments come first, and the
// wire functions at the end fill what is left. MakeRoad runs it ahead of the caller's own feature
// callback. A new feature's components must be registered by the time the first panel template is
// loaded.
void InstallHub() {
  // Every feature's components are registered from here on: a panel template naming
  // another, or a path its model lacks, is damaged.
  ResourcesLoader::setWholePanelsOnly(true);
  InstallBase();
  Corvane::Trigger::InstallTriggerEngine();
  // Lets the building rules offer another worker without knowing the status bar that shows the
  // offer.
  BuildingRules::buyWorkerOffer = [] { StatusBar_View::showBuyScv(); };
  SCVButton::unitOwned = WorkerJobUnitOwned;
  InstallShellServices();
  InstallMainViewManager();
  InstallShipFactoryManager();
  InstallBlueMapManager();
  InstallBattleSession();
  InstallFleet();
  InstallColonize();
  InstallStarMapManager();
  InstallCorpsManager();
  InstallRankViewManager();
  InstallRankScreen();
  // Assigns the whole set in one go; a hook added to it elsewhere before this line would be lost.
  Rank_Model::hooks = {.rankChange = [] { return StatusBar_Model::RankChangeProperty.get(); },
                       .showRankTip = [](std::int32_t tag, std::int32_t number) {
                         StatusBar_Model::showRankTip(tag, number);
                       }};
  POP_Match3V3Guide_Model::hooks = {.officialGroupNumber = officialGroupNumber, .officialGroupKey = officialGroupKey};
  InstallHubCorpsView();
  SkinManager::hooks.skinGoods = [](std::int32_t skinSid) -> std::shared_ptr<Goods> {
    const StoreViewManager* store = StoreViewManager::Find();
    // Null when there is no store manager, so the skin code has to cope with a skin that has no
    // goods yet.
    return store ? store->SkinGoods(skinSid) : nullptr;
  };
  StoreViewManager::Install();
  StoreViewManager::hooks.loginRegion = [] {
    // The cast gives null both when no manager has that name and when the one found is of another
    // type; the region is then 0.
    const auto* login = dynamic_cast<const LoginManager*>(GeneralManager::FindManager("LoginManager"));
    return login ? login->region : 0;
  };
  // The goods' product ids go to the process's purchase service; each record it loads prices its goods.
  StoreViewManager::hooks.loadProducts = [](const std::vector<std::string>& ids) {
    const std::shared_ptr<plat::iap::PurchaseService> service = plat::iap::currentPurchaseService();
    service->setIdentifiers(ids);
    service->loadStore([](const std::vector<plat::iap::ProductRecord>& records) {
      // Looked up when the records arrive, not captured when the load starts: the answer can come
      // later, and the store manager may be gone by then.
      StoreViewManager* store = StoreViewManager::Find();
      if (!store) return;
      for (const plat::iap::ProductRecord& record : records) {
        // Runs once per record, matching goods by product id and passing on the price text in its
        // local form.
        store->OnReceiveProductCallBack(record.productId, record.localPrice);
      }
    });
  };
  BattlePassManager::Install();
  BattlePassManager::hooks.toStoreCoin = [] { StatusBar_Model::ToStoreCoin(); };
  InstallBattlePassScreens();
  ItemCollection_Model::hooks.sendReceiveCompensation = [] {
    if (MainViewManager* m = MainViewManager::Find()) m->SendReceiveCompensation();
  };
  WeekRewardViewManager::Install();
  FestivalActivityManager::Install();
  FestivalActivityManager::hooks.openActivityPage = [] {
    // Queues the festival page with the main view manager; the hook below takes it out again
    // through RemoveActivityPage.
    if (MainViewManager* m = MainViewManager::Find()) m->AddPop(MainViewManager::Type_Activity);
  };
  FestivalActivity_Model::hooks.removeActivityPage = [] {
    if (MainViewManager* m = MainViewManager::Find()) m->RemoveActivityPage();
  };
  // The sign-in callbacks come before any manager exists; the orders' route comes with the manager.
  GameCenterManager::Install();
  // The e-mail login's Game Center button asks the host to sign the local user in.
  accountPopupServices().gameCenterVerify = [](bool bind) { GameCenterManager::Verify(bind); };
  POP_Pay_View::Register();
  GameCenterManager::hooks = {
      .sendGoogleBind = [](const std::string& kind, const std::string& text) {
        // The login manager is searched for by name at the moment of the sign-in answer. If there
        // is none, the answer is dropped.
        if (auto* login = dynamic_cast<LoginManager*>(GeneralManager::FindManager("LoginManager"))) {
          login->SendGoogleBind(kind, text);
        }
      },
      .quickLoginSuc = [](const std::string& text) {
        if (auto* login = dynamic_cast<LoginManager*>(GeneralManager::FindManager("LoginManager"))) {
          login->QuickLoginSuc(text);
        }
      }};
  installMap();
  InstallCorpsScreens();
  OtherPlayerInfoManager::Install();
  FriendManager::Install();
  Friend_View::Register();
  // The formation, defence and battle pass code all send the player to the coin store through the
  // status bar's one entry point.
  FormatManager::hooks.toStoreCoin = [] { StatusBar_Model::ToStoreCoin(); };
  InstallDefendManager();
  DefendManager::notices.toStoreCoin = [] { StatusBar_Model::ToStoreCoin(); };
  DefendEdit_Model::services.goToPlanet = [] { MainScreen_Model::GoToPlanet(false, false); };
  InstallStationEconomy();
  InstallMailScreens();
  installSharePopup();
  wireChat();
  InstallMissionManager();
  InstallMissionScreens();
  InstallGuideOverlay();
  POP_Promotion::closePopView = [] {
    if (MainViewManager* m = MainViewManager::Find()) m->ClosePopView();
  };
  // Registers the views that no install call above has registered, before the home scene and the
  // guide are installed.
  registerComponents();
  InstallHomeScene();
  // Has to follow InstallHomeScene: it sets the content of "universe" to a builder that makes the
  // home scenes and then the guide.
  InstallUniverseGuide();
  wirePlayerServices();
  wireScene();
  wireSettings();
  wireBattleSession();
  WireBattleScreens();
  // Sets the status bar hooks in fleet_screen. The callbacks wired before it that use
  // ShowStatusBar call it only when they run, so they may be set earlier.
  wireHubScreens();
  wireOrbitTap();
}

void WireHubLoginHooks(LoginManager* login) {
  // The friends' chat history is written when the application pauses or quits.
  if (auto* client = Corvane::Net::Client::Instance()) client->hooks().saveChatRecord = [] { FriendManager::SaveChatRecord(); };
  // The chat record hook above is set even without a login manager; only the role hooks need one.
  if (!login) return;
  login->roleHooks.addMainPop = addPop;
  login->roleHooks.showRole = [](const std::string& roleName) {
    // The name is stored in a static property first, so it is kept even when no status bar exists
    // yet; only the head icon refresh needs the bar.
    StatusBar_Model::PlayerNameProperty.set(roleName);
    if (StatusBar_View* bar = StatusBar_View::statusBar.get()) bar->RefreshHeadIcon();
  };
}

// Takes the pump's hooks by reference and fills two of them. Both callbacks look up their manager
// when they run, so they hold no pointer that could go stale.
void WireStorePump(Corvane::Net::ClientHooks& hooks) {
  hooks.releaseTriggers = [] {
    if (Corvane::Trigger::TriggerManager* triggers = Corvane::Trigger::TriggerManager::Instance()) triggers->Release();
  };
  hooks.getLastStoreInfo = [] {
    // With a store manager its own orders resume; without one, the static route asks for the last
    // order information instead, so the request isn't skipped.
    if (StoreViewManager* store = StoreViewManager::Find()) {
      store->orders.OnResume();
    } else {
      StoreOrders::GetLastInfo();
    }
  };
}
