// The whole client on the sample package against the stand-in servers (fake_servers
// --tour), one road through its features: the login into "universe", a new player's role
// creation with the intro movie and the guide's first steps, the hub's texts, a battle by auto-combat with its record uploaded and its replay, then the features' own
// steps. Every line starts "tour: " and its phase, then the request ids the phase sent
// ("main/sub") and the reply ids it heard, and what the screens show; no times. A phase
// unfinished within its limit ends the run with exit 1, naming it.
//
//   tour_client [--every-panel | --every-button | --every-command] --certify HOST:PORT [--user TEXT] [--seconds S]
//
// The client knows nothing of the script: it asks as a player would and reports what came
// back. S (default 300) bounds the whole run; each phase has its own limit as well. With
// --every-panel the login and the guide's first steps are followed by the panel walk
// (TourEveryPanel.h) instead of the road's other phases, with --every-button by the
// button walk (TourEveryButton.h), with --every-command by the command walk
// (TourEveryCommand.h); their lines start "panel: ", "button: " and "command: ", and a
// walk ends by counting the warnings it met, each text with its count (TourWarningTally.h).
// Before it come the lookups by name that found nothing (a child path, a component at a
// path, a template; platform/core/LookupMisses.h), one a line, which --lookups FILE also
// writes for package_lookups. The last line counts the templates the run asked the
// package for and it lacks, and names them; any such template fails the run.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/HubRun.h"
#include "core/boot/CommonSetting.h"
#include "login/road/LoginRoad.h"
#include "login/screen/LoginScreen_View.h"
#include "net/Protocol.h"
#include "platform/core/LookupMisses.h"
#include "platform/log/Log.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Localization.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "base/workers/SCVManager.h"
#include "commerce/store/POP_Pay_View.h"
#include "commerce/store/StoreViewManager.h"
#include "guide/missions/AllAchieves_View.h"
#include "guide/missions/AllMissions_View.h"
#include "guide/missions/MainMission_View.h"
#include "guide/overlay/Help_Model.h"
#include "guide/overlay/Help_View.h"
#include "guide/trigger/TriggerManager.h"
#include "hub/popups/UpgradePopup_View.h"
#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "platform/ar/ArSession.h"
#include "platform/host/DesktopHost.h"
#include "player/corps/CorpsManager.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/missions/MissionManager.h"
#include "strategy/map/SLGStatusBar_View.h"
#include "social/chat/ChatMsg.h"
#include "social/corps/CorpsButton.h"
#include "social/corps/NoCorps_Model.h"
#include "social/corps/NoCorps_View.h"
#include "social/chat/Chat_Model.h"
#include "social/chat/Chat_View.h"
#include "tools/BindingCensus.h"
#include "tools/ClientBattleRoad.h"
#include "tools/LookupCheck.h"
#include "tools/ProtocolLog.h"
#include "tools/ToolHelp.h"
#include "tools/TourBindingTable.h"
#include "tools/TourEveryButton.h"
#include "tools/TourEveryCommand.h"
#include "tools/TourEveryPanel.h"
#include "tools/TourTemplateProbe.h"
#include "tools/TourRoleCreation.h"
#include "tools/TourTap.h"
#include "tools/TourWarningTally.h"
#include "ui/services/TemplateFiles.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace {

using namespace client_road;


// Each phase's own limit, in seconds of the client's clock: generous, for a sanitized
// build on a busy machine. The login until the game server is connected (the certify
// answers come over HTTP) and the battle's fight (the server ends it after 6 s) are played
// on the real clock, the rest on the walk's own (RoadRunner.h), where the game server's
// answers take no time.
constexpr double kLoginSeconds = 60, kBattleSeconds = 60, kPhaseSeconds = 30;
// The guide's phase holds a new player's role creation: the movie (some fifteen seconds at
// its speed), the name's answers and the five-second fade to the station.
constexpr double kGuideSeconds = 60;
// The role a new player names.
constexpr const char* kRoleName = "Nova";
// A phase has ended once no id was sent or heard for this long.
constexpr double kQuietSeconds = 1.0;

void say(std::string_view phase, const std::string& text) {
  std::printf("tour: %.*s %s\n", int(phase.size()), phase.data(), text.c_str());
}

// The request and reply ids the connection logs while a phase runs (the settings' switch
// that logs every id is turned on for the tour), printed when the phase ends, each once;
// the keep-alive and its answer, on their own clock, are left out.
class ProtocolIds {
 public:
  ProtocolIds()
      : log_([this](const ProtocolLine& line) {
          if (line.heartbeat) return;
          std::string id = line.id;
          if (const auto space = id.find(' '); space != std::string::npos) id[space] = '/';
          (line.sent ? requests_ : replies_).push_back(std::move(id));
          lastSeen_ = clientNow();
        }) {}

  // Seconds of the client's time since the last id was seen.
  double quietFor() const { return clientNow() - lastSeen_; }

  // "requests A/B C/D, replies X Y" of what came since the last call, then forgotten.
  void print(std::string_view phase) {
    say(phase, "requests " + joined(requests_) + "; replies " + joined(replies_));
    requests_.clear();
    replies_.clear();
  }

 private:
  // Each id once, in the order first seen: how often a request repeats follows the real
  // clock (a battle's actions, the screens' refreshes).
  static std::string joined(const std::vector<std::string>& ids) {
    if (ids.empty()) return "none";
    std::vector<std::string_view> seen;
    std::string text;
    for (const std::string& id : ids) {
      if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
      seen.push_back(id);
      text += (text.empty() ? "" : " ") + id;
    }
    return text;
  }

  static double clientNow() {
    const plat::Engine* engine = plat::Engine::currentOrNull();
    return engine ? engine->time().realtimeSinceStartup() : 0.0;
  }

  double lastSeen_ = 0;
  std::vector<std::string> requests_;
  std::vector<std::string> replies_;
  ProtocolLog log_;  // last: it writes the members above
};

// The road's own step lines ("corvane: STEP: DETAIL"), kept until the login phase prints
// them; addresses are the servers', which move from run to run, so only the step shows.
class LoginSteps {
 public:
  LoginSteps() : file_(std::tmpfile()) {}
  ~LoginSteps() {
    if (file_) std::fclose(file_);
  }
  LoginSteps(const LoginSteps&) = delete;
  LoginSteps& operator=(const LoginSteps&) = delete;

  std::FILE* file() const { return file_ ? file_ : stdout; }

  void print() {
    if (!file_) return;
    std::fflush(file_);
    std::rewind(file_);
    char line[512];
    while (std::fgets(line, sizeof line, file_)) {
      std::string text(line);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      static constexpr std::string_view kPrefix = "corvane: ";
      if (text.starts_with(kPrefix)) text.erase(0, kPrefix.size());
      if (text.find("127.0.0.1:") != std::string::npos) text = text.substr(0, text.find(':') + 1) + " the stand-in";
      say("login", text);
    }
    std::fclose(file_);
    file_ = nullptr;
  }

 private:
  std::FILE* file_;
};

// Battle lines whose counts and frames follow the real clock keep only what repeats from
// run to run: the record's end, the replay's outcome.
void battleLine(std::string_view phase, const std::string& text) {
  if (text.starts_with("recorded action ")) {
    if (text.find("(replay end)") != std::string::npos) say("battle", "the record ends with its end marker");
    return;
  }
  if (phase == "battle result") return say("battle", "result " + text);
  if (phase == "replay" && text.starts_with("ended at frame ")) {
    const bool matched = text.find("; hashes matched") != std::string::npos;
    const std::size_t back = text.find(", back to ");
    const std::size_t semi = text.find(';', back);
    return say("replay", "ended, back to " + text.substr(back + 10, semi - back - 10) +
                             (matched ? "; hashes matched" : text.substr(semi)));
  }
  say(phase, text);
}

Chat_Model* chatModel() {
  Chat_View* view = panelView<Chat_View>(UiTag::Chat);
  return view ? view->model.get() : nullptr;
}

// The chat shown from the main screen, a world line typed and sent, and the line shown
// once the server has echoed it; the chat closed again.
bool chat(Runner& run) {
  static const std::string kLine = "hello from the tour";
  Corvane::UI::UIManager::Instance()->ShowChat();
  if (!run.until("chat", "the chat panel", [] { return chatModel() != nullptr; })) return false;
  Chat_Model& model = *chatModel();
  say("chat", "shown, channel " + std::to_string(model.ChatIndex.get()));
  model.ChatIndex.set(Chat_Model::Type_Global);
  model.InputMsg.set(kLine);
  model.ChatSend();
  say("chat", "sent \"" + kLine + "\", input now \"" + model.InputMsg.get() + "\"");
  const auto shown = [&model] {
    const plat::bind::ObservableList<ChatMsg>& lines = model.GlobalChatList;
    return !lines.empty() && lines.at(lines.size() - 1)->rawMsg == kLine;
  };
  if (!run.until("chat", "the echoed line", shown)) return false;
  const ChatMsg& line = *model.GlobalChatList.at(model.GlobalChatList.size() - 1);
  say("chat", "world line from \"" + line.PlayerName.get() + "\": \"" + line.rawMsg + "\"");
  model.CloseChat();
  run.runFor(0.2);
  return true;
}

// The status bar's back button tapped through the touch path, as a player leaves the war
// (the UI's delivery gives a covered button the tap's events); false, said, without one.
bool tapBack(SLGStatusBar_View& bar) {
  plat::GameObject* button = bar.gameObject().FindChild(SLGStatusBar_View::kBackBtnPath);
  plat::Vector2 point;
  const std::optional<std::string> unreachable =
      button ? Unreachable(*button, point) : std::optional<std::string>("absent");
  if (unreachable && unreachable->starts_with(kCovered)) {
    TapCovered(*button);
  } else if (unreachable || !Tap(point)) {
    say("map", "the status bar's back button cannot be tapped: " + unreachable.value_or("no touches taken"));
    return false;
  }
  return true;
}

// The map war: its state, the entry and the board, a fleet sent on a march one cell on
// until it arrives, then out of the war by the status bar's back button.
bool map(Runner& run, plat::Engine& engine) {
  SlgManager* manager = SlgManager::Find();
  if (!manager) {
    say("map", "no map manager");
    return false;
  }
  Slg& slg = Slg::instance();
  manager->GetSlgState(false);
  if (!run.until("map", "the entry", [&slg] { return slg.InSlg() && !slg.WarID.empty(); })) return false;
  say("map", "in war " + slg.WarID + ", board " + std::to_string(slg.MaxX() + 1) + "x" + std::to_string(slg.MaxY + 1) +
                 ", base [" + std::to_string(slg.basePosition.m_x) + "," + std::to_string(slg.basePosition.m_y) +
                 "], attack fleets " + std::to_string(slg.slgAtkMarth.size()) + ", panel " + panelName(currentPanel()));
  std::shared_ptr<FleetMarch> march;
  for (const auto& [uid, fleet] : slg.slgAtkMarth) {
    if (fleet) {
      march = fleet;
      break;
    }
  }
  if (!march) {
    say("map", "no fleet to send");
    return false;
  }
  const std::int32_t fromX = march->starX, fromY = march->starY;
  const std::int32_t toX = fromX + 1 <= slg.MaxX() ? fromX + 1 : fromX - 1;
  manager->SendMarchReq(FleetMarch::kAttack, march->uid(), fromX, fromY, toX, fromY);
  if (!run.until("map", "the march", [&march] { return march->curState() == 1; })) return false;
  say("map", "fleet " + std::to_string(march->uid()) + " marching [" + std::to_string(fromX) + "," +
                 std::to_string(fromY) + "] -> [" + std::to_string(toX) + "," + std::to_string(fromY) + "]");
  // The leg's end is checked with the server (5501/9) before the player leaves.
  if (!run.until("map", "the march's arrival", [&march] { return march->curState() != 1; })) return false;
  say("map", "fleet " + std::to_string(march->uid()) + " arrived");
  // Out through the status bar's back button, as the player taps it.
  std::vector<SLGStatusBar_View*> bars = engine.FindObjectsOfType<SLGStatusBar_View>();
  if (bars.empty()) {
    say("map", "no status bar to leave by");
    return false;
  }
  if (!tapBack(*bars.front())) return false;
  if (!run.until("map", "the way out", [&slg] { return !slg.InSlg(); })) return false;
  // Home again, as the main screen's button takes the player.
  if (currentPanel() != UiTag::MainScreen) Corvane::UI::UIManager::Instance()->Enter(UiTag::MainScreen);
  run.runFor(0.2);
  say("map", "left the war, panel " + panelName(currentPanel()));
  return true;
}

NoCorps_Model* corpsListModel() {
  NoCorps_View* view = panelView<NoCorps_View>(UiTag::NoCorps);
  return view ? view->model.get() : nullptr;
}

// The corps button of a player without a corps: the corps list and its rows, then an
// application to each corps in the list's order until one takes the player in.
bool corps(Runner& run) {
  Corvane::UI::UIManager::Instance()->Enter(UiTag::NoCorps, {std::int32_t{1}});
  const auto rows = [] {
    NoCorps_Model* model = corpsListModel();
    return model && !model->CorpsList.empty();
  };
  if (!run.until("corps", "the corps list", rows)) return false;
  run.runFor(0.2);
  std::vector<std::shared_ptr<CorpsButton>> listed;
  for (const std::shared_ptr<CorpsButton>& row : corpsListModel()->CorpsList.items()) {
    say("corps", "listed \"" + row->CorpsNameProperty.get() + "\", level " +
                     std::to_string(row->CorpsLevelProperty.get()) + ", " + row->CorpsPopProperty.get());
    listed.push_back(row);
  }
  for (const std::shared_ptr<CorpsButton>& row : listed) {
    // Applied through the row's apply button, as a player taps it.
    plat::ui::ClickCommandBinding* apply = nullptr;
    if (plat::GameObject* shown = row->itemObject.get()) {
      for (plat::ui::ClickCommandBinding* button : shown->GetComponentsInChildren<plat::ui::ClickCommandBinding>(false)) {
        const plat::ui::Collider* collider = button->gameObject().GetComponentIfAny<plat::ui::Collider>();
        if (button->path == "ApplyForJoin" && collider && collider->enabled()) apply = button;
      }
    }
    if (!apply) {
      say("corps", "\"" + row->CorpsNameProperty.get() + "\" shows no apply button");
      continue;
    }
    apply->OnUiClick();
    run.runFor(1.0);
    if (!CorpsManager::corpsId.empty()) {
      say("corps", "applied to \"" + row->CorpsNameProperty.get() + "\": joined, panel " + panelName(currentPanel()));
      break;
    }
    say("corps", "applied to \"" + row->CorpsNameProperty.get() + "\": not taken in");
  }
  if (CorpsManager::corpsId.empty()) {
    say("corps", "no corps took the player in");
    return false;
  }
  Corvane::UI::UIManager::Instance()->Enter(UiTag::MainScreen);
  run.runFor(0.2);
  return true;
}

POP_Pay_Model* payPopup(plat::Engine& engine) {
  for (POP_Pay_View* view : engine.FindObjectsOfType<POP_Pay_View>()) {
    if (view->model && view->model->UIState()) return view->model.get();
  }
  return nullptr;
}

// The goods' name as its cell shows it: the words of its key.
std::string shownName(const Goods& goods) { return plat::ui::Localization::Get(goods.name); }

// The first goods, in the store's tab order, that the platform store sells.
std::shared_ptr<Goods> platformGoods(StoreViewManager& shop) {
  for (const auto& [type, list] : shop.m_storeCache) {
    for (const std::shared_ptr<Goods>& goods : list) {
      if (goods && !goods->productId().empty()) return goods;
    }
  }
  return nullptr;
}

// A purchase as on the overseas Android build: the store's goods, the payment pop-up, the
// order, the platform store's purchase (the desktop host records the call; the tour
// answers as the platform store would, with the purchase record and its signature), the
// receipt sent and the grant applied.
bool store(Runner& run, plat::Engine& engine) {
  const std::shared_ptr<plat::DesktopHost> host = std::dynamic_pointer_cast<plat::DesktopHost>(plat::currentHost());
  if (!host) {
    say("store", "no desktop host to pay through");
    return false;
  }
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::haiwai;
  StoreViewManager& shop = GeneralManager::GetManager<StoreViewManager>();
  StoreViewManager::SendRefreshStore();
  const auto offered = [&shop] {
    for (const auto& [type, list] : shop.m_storeCache) {
      if (!list.empty()) return true;
    }
    return false;
  };
  if (!run.until("store", "the store state", offered)) return false;
  for (const auto& [type, list] : shop.m_storeCache) {
    if (list.empty()) continue;
    std::string goods;
    for (const std::shared_ptr<Goods>& g : list) goods += " " + std::to_string(g->sid) + " \"" + shownName(*g) + "\"";
    say("store", "tab " + std::to_string(int(type)) + ":" + goods);
  }
  const std::shared_ptr<Goods> goods = platformGoods(shop);
  if (!goods) {
    say("store", "no goods the platform store sells");
    return false;
  }
  host->clearCalls();
  const std::int32_t workers = SCVManager::TotalCount();
  const auto purchaseCall = [&host]() -> const plat::HostCall* {
    for (const plat::HostCall& call : host->calls()) {
      if (call.method == "PurchaseCommodity") return &call;
    }
    return nullptr;
  };
  say("store", "buying " + std::to_string(goods->sid) + " \"" + shownName(*goods) + "\"");
  Corvane::UI::UITopManager::PopPayView(std::any(goods));
  // A channel that asks first shows the payment pop-up; the platform store's goes on to its order.
  if (!run.until("store", "the payment pop-up or the purchase",
                 [&] { return payPopup(engine) != nullptr || purchaseCall() != nullptr; })) {
    return false;
  }
  if (POP_Pay_Model* popup = payPopup(engine)) {
    say("store", "pop-up \"" + popup->PayTitleProperty.get() + "\" \"" + popup->PayPriceProperty.get() + "\"");
    popup->Pay();
  }
  if (!run.until("store", "the platform store's purchase", [&] { return purchaseCall() != nullptr; })) return false;
  const std::string product = purchaseCall()->args.empty() ? std::string() : purchaseCall()->args.front();
  say("store", "host PurchaseCommodity \"" + product + "\"");
  // The platform store's answer: the purchase record, "!", its signature (base64).
  host->inject("GetPurchaseID", "{\"productId\":\"" + product + "\",\"orderId\":\"TOUR.0001\"}!dG91cg==");
  if (!run.until("store", "the grant", [workers] { return SCVManager::TotalCount() != workers; })) return false;
  say("store", "granted: workers " + std::to_string(workers) + " -> " + std::to_string(SCVManager::TotalCount()));
  run.runFor(0.2);
  return true;
}

AllMissions_View* overview() { return panelView<AllMissions_View>(UiTag::AllMissions); }
MainMission_Model* chapterTab() {
  AllMissions_View* view = overview();
  return view && view->mainMissionView ? view->mainMissionView->model.get() : nullptr;
}
AllAchieves_Model* achievementsTab() {
  AllMissions_View* view = overview();
  return view && view->allAchieveView ? view->allAchieveView->model.get() : nullptr;
}

Help_Model* guideOverlay() {
  Help_View* view = Help_View::Instance();
  return view ? view->m_model.get() : nullptr;
}

// The numbers of a guide mission's live triggers, as "1 2 3"; "none" without.
std::string liveTriggers(std::int16_t sid) {
  std::string ids;
  const Corvane::Trigger::TriggerManager* engine = Corvane::Trigger::TriggerManager::Instance();
  if (engine && engine->triggers) {
    for (const auto& trigger : *engine->triggers) {
      if (trigger && trigger->sid == sid && trigger->live()) ids += (ids.empty() ? "" : " ") + std::to_string(trigger->id);
    }
  }
  return ids.empty() ? "none" : ids;
}

// The level-up pop-up the claim's rise of the role queued, as the main screen shows it once
// ready: its level and awards said, its close tapped once its first second (when the close
// is barred) has passed, and the pop-up gone.
bool levelUp(Runner& run) {
  constexpr double kCloseBarredSeconds = 1.1;
  plat::Engine& engine = plat::Engine::current();
  const auto shown = [&engine]() -> POP_Upgrade_View* {
    plat::GameObject* popup = ShownPopup(engine, UiTag::POP_Upgrade);
    return popup ? popup->GetComponentIfAny<POP_Upgrade_View>() : nullptr;
  };
  if (!run.until("guide", "the level-up pop-up", [&] { return shown() != nullptr; })) return false;
  run.settle(0.1);
  const POP_Upgrade_ViewModel& model = *shown()->model;
  std::string awards;
  for (std::size_t i = 0; i < POP_Upgrade_ViewModel::kAwardSlots; ++i) {
    if (model.AwardShown[i].get()) awards += " " + model.AwardIcon[i].get() + " " + model.AwardValue[i].get();
  }
  say("guide", "level-up pop-up: level " + model.LevelProperty.get() + ", awards" + (awards.empty() ? " none" : awards));
  run.runFor(kCloseBarredSeconds);
  if (const auto why = TapCommand(shown()->gameObject(), "close")) {
    say("guide", "the level-up pop-up's close cannot be tapped: " + *why);
    return false;
  }
  if (!run.until("guide", "the level-up pop-up's close", [&] { return shown() == nullptr; })) return false;
  say("guide", "level-up pop-up closed, panel " + panelName(currentPanel()));
  return true;
}

// A new player's first guide steps: on the role panel (a role without a name), the intro
// movie its opening started and the role named (TourRoleCreation.h); then what entering
// the main screen started: the talk's lines tapped through, the hand and its tap opening a building's panel, the guide
// mission's claim (3016/1 -> 1090) and the next guide mission (1089) with its triggers
// live; back on the main screen, where the level-up the claim brought (1049, 1234) shows
// and is closed.
bool guide(Runner& run, MovieWatch& movie, const std::function<bool()>& onMainScreen) {
  constexpr std::int16_t kGuideMission = 2001, kNextGuideMission = 2025;
  const Corvane::Trigger::TriggerManager* engine = Corvane::Trigger::TriggerManager::Instance();
  if (!engine || !engine->triggers) {
    say("guide", "no triggers read");
    return false;
  }
  say("guide", std::to_string(engine->triggers->size()) + " triggers read; mission " + std::to_string(kGuideMission) +
                   " live: " + liveTriggers(kGuideMission));
  if (currentPanel() == UiTag::Login && !CreateRole(run, "guide", movie, kRoleName, onMainScreen)) return false;
  const auto talking = [] {
    Help_Model* overlay = guideOverlay();
    return overlay && overlay->ShowSubtitleProperty.get();
  };
  if (!run.until("guide", "the talk", talking)) return false;
  while (talking()) {
    say("guide", "talk \"" + guideOverlay()->SubtitleProperty.get() + "\"");
    guideOverlay()->TapToContinue();
    run.runFor(0.2);
  }
  const auto pointing = [] {
    Help_Model* overlay = guideOverlay();
    return overlay && overlay->ShowGestureProperty.get();
  };
  if (!run.until("guide", "the hand", pointing)) return false;
  say("guide", "hand at \"" + guideOverlay()->m_anchorHierarchy + "\", tip \"" + guideOverlay()->TipsProperty.get() +
                   "\"");
  guideOverlay()->TapClick();
  if (!run.until("guide", "the building panel", [] { return currentPanel() == UiTag::Building; })) return false;
  say("guide", "tapped: panel " + panelName(currentPanel()));
  MissionManager::GetAward(kGuideMission);
  const auto nextLive = [] { return liveTriggers(kNextGuideMission) != "none"; };
  if (!run.until("guide", "the next guide mission", nextLive)) return false;
  say("guide", "mission " + std::to_string(kGuideMission) + " claimed; mission " + std::to_string(kNextGuideMission) +
                   " live: " + liveTriggers(kNextGuideMission));
  Corvane::UI::UIManager::Instance()->Enter(UiTag::MainScreen);
  return levelUp(run);
}

// The shown dialog's model; null when none shows.
Dialog_Model* shownDialog(plat::Engine& engine) {
  for (Dialog_View* view : engine.FindObjectsOfType<Dialog_View>()) {
    if (view->model && view->gameObject().activeInHierarchy()) return view->model.get();
  }
  return nullptr;
}

void sayChapter(MainMission_Model& tab) {
  std::string rows;
  for (const auto& row : tab.MainMissionList.items()) {
    rows += " [" + std::to_string(row->mission ? row->mission->sid : 0) + " \"" + row->MissionTitle.get() + "\" " +
            row->Count.get() + " \"" + row->ButtonLabel.get() + "\"]";
  }
  say("mission", "chapter \"" + tab.ChapterName.get() + "\", rows" + rows);
}

std::shared_ptr<AchieveData> achievementRow(std::int16_t sid) {
  AllAchieves_Model* tab = achievementsTab();
  if (!tab) return nullptr;
  for (const auto& row : tab->AchieveList.items()) {
    if (row->achievement && row->achievement->sid == sid) return row;
  }
  return nullptr;
}

// The missions overview from the main screen (3016/4): the chapter mission at its goal
// claimed (3016/1 -> 1090, the next chapter 1235), the full metal store's question
// confirmed when asked; then the achievements tab and the achievement the claim brought
// to its goal (1071) claimed (3014/1 -> 1069).
constexpr std::int16_t kChapterMission = 12, kAchievement = 802;
bool missions(Runner& run, plat::Engine& engine) {
  Corvane::UI::UIManager::Instance()->Enter(UiTag::AllMissions);
  const auto listed = [] {
    MainMission_Model* tab = chapterTab();
    return tab && !tab->MainMissionList.empty();
  };
  if (!run.until("mission", "the overview's chapter tab", listed)) return false;
  sayChapter(*chapterTab());
  std::shared_ptr<MainMissionData> claimed;
  for (const auto& row : chapterTab()->MainMissionList.items()) {
    if (row->mission && row->mission->sid == kChapterMission) claimed = row;
  }
  if (!claimed) {
    say("mission", "no chapter mission " + std::to_string(kChapterMission));
    return false;
  }
  claimed->Invoke("getAward");
  if (Dialog_Model* dialog = shownDialog(engine)) {
    say("mission", "dialog \"" + dialog->MsgProperty.get() + "\" confirmed");
    dialog->rightButton();
  }
  const auto nextChapter = [] {
    MainMission_Model* tab = chapterTab();
    return tab && tab->ChapterName.get() == plat::ui::Localization::Get("chapter_2");
  };
  if (!run.until("mission", "the claim's answers", nextChapter)) return false;
  run.runFor(1.6);  // the chapter page is rebuilt 1.5 s after a claim
  sayChapter(*chapterTab());
  overview()->model->Invoke("OptionAchievement");
  const auto ready = [] {
    std::shared_ptr<AchieveData> row = achievementRow(kAchievement);
    return row && row->IsReady.get();
  };
  if (!run.until("mission", "the achievement at its goal", ready)) return false;
  std::shared_ptr<AchieveData> achievement = achievementRow(kAchievement);
  say("mission", "achievement " + std::to_string(kAchievement) + " \"" + achievement->Title.get() + "\" " +
                     achievement->Count.get() + "%, ready");
  achievement->Invoke("getAward");
  const auto done = [] {
    std::shared_ptr<AchieveData> row = achievementRow(kAchievement);
    return row && row->IsComplete.get();
  };
  if (!run.until("mission", "the achievement's claim", done)) return false;
  say("mission", "achievement " + std::to_string(kAchievement) + " claimed");
  Corvane::UI::UIManager::Instance()->Enter(UiTag::MainScreen);
  run.runFor(0.2);
  return true;
}

// The walk the command line asks for, taken off the arguments: "" for the road itself.
std::string takeWalk(int& argc, char** argv) {
  std::string walk;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (walk.empty() && (arg == "--every-panel" || arg == "--every-button" || arg == "--every-command")) {
      walk = arg.substr(2);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return walk;
}

// "lookups missed: N", then a line for each lookup by name that found nothing so far
// (LookupCheck.h), written to file too, one a line, when one is given, with a line for
// each distinct lookup that found what it asked; empty when the file cannot be written.
std::vector<std::string> missedLookups(const std::string& file) {
  std::vector<std::string> lines{""};
  std::string written;
  for (const plat::lookups::Miss& each : plat::lookups::Misses()) {
    const lookup_check::Miss miss{std::string(plat::lookups::KindName(each.kind)), each.asker, each.on, each.name};
    lines.push_back(lookup_check::PrintedLine(miss));
    written += lookup_check::FileLine(miss) + "\n";
  }
  lines.front() = "lookups missed: " + std::to_string(lines.size() - 1);
  if (file.empty()) return lines;
  for (const plat::lookups::Found& each : plat::lookups::Founds()) {
    written += lookup_check::FoundFileLine(std::string(plat::lookups::KindName(each.kind)), each.asker, each.name) + "\n";
  }
  std::FILE* out = std::fopen(file.c_str(), "w");
  const bool done = out && std::fwrite(written.data(), 1, written.size(), out) == written.size();
  const bool closed = out && std::fclose(out) == 0;
  if (!done || !closed) {
    std::fprintf(stderr, "tour_client: cannot write the lookups \"%s\"\n", file.c_str());
    return {};
  }
  return lines;
}

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: tour_client [--every-panel | --every-button | --every-command] --certify HOST:PORT [--user TEXT]\n"
    "                   [--seconds S]\n"
    "The whole client on one road against fake_servers --tour: login, guide, hub, battle and\n"
    "replay, map, corps, chat, store, missions; each line \"tour: \" and its phase with the ids\n"
    "it sent and heard. --every-panel opens and closes every panel tag, --every-button presses\n"
    "every button of the main screen and the status bar, --every-command taps every button of\n"
    "every panel and prints the roads of taps to each panel, after the login and the guide's\n"
    "first steps; a walk ends by counting the warnings it met, by text. The last line counts\n"
    "the templates asked for that the package lacks. S\n"
    "default 300, at most 3600. Exit 1 naming an unfinished phase, the failures or a template\n"
    "the package lacks. --census FILE writes the shown panels' members and bindings and the\n"
    "component types made (read by package_bindings; --blank-samples checks empty lists on\n"
    "items made from blank arguments too); --lookups FILE the lookups by name\n"
    "that found nothing, which the run prints before its last line (read by package_lookups).\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  ClientOptions options;
  options.seconds = 300.0;
  const std::string walk = takeWalk(argc, argv);
  const std::string censusFile = TakeCensusFile(argc, argv);
  const std::string lookupsFile = TakeFileOption(argc, argv, "--lookups");
  // The census's empty lists checked also on items made from blank arguments.
  const bool blankSamples = TakeFlag(argc, argv, "--blank-samples");
  if (!ParseClientOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: tour_client [--every-panel | --every-button | --every-command] --certify HOST:PORT [--user TEXT] "
        "[--seconds S]\n");
    return 2;
  }
  plat::log::setMainThread();
  // Every lookup by name that finds nothing is counted for the closing lines.
  plat::lookups::Enable(true);
  // The device is a phone with AR world tracking (the share pop-up's AR view runs on it).
  plat::ar::SetCurrentSession(std::make_shared<plat::ar::FakeArSession>());
  // Every id is logged for the phases' lines; only warnings and errors reach stderr.
  plat::log::setEchoLevel(plat::LogLevel::Warning);
  LoginRoadSettings settings;
  if (!ScriptedRoadSettings(options, "tour_client", CORVANE_TOOL_PACKAGE_DIR, CORVANE_TOOL_DATA_DIR, settings)) return 2;
  const std::shared_ptr<testing_support::FakeClock> clock = MakeWalkClock();
  settings.clock = clock;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  ProtocolIds ids;
  LoginSteps steps;
  std::unique_ptr<LoginRoad> road = HubRun::MakeRoad(std::move(settings), steps.file(), stderr);
  if (!road) return 2;
  ProtocolLog::LogEveryId();
  if (!road->start()) {
    steps.print();
    say("login", "unfinished");
    return 1;
  }

  Runner run(*road, options.seconds, battleLine, clock);
  HubRun hub;
  MovieWatch movie(road->engine());
  run.everyFrame([&movie] { movie.frame(); });
  const auto onMainScreen = [&] { return HubRun::MainScreenFirst() && hub.Settled(float(run.now())); };
  std::unique_ptr<ScriptedStage> stage;
  plat::sim::StepLog live;
  BindingCensus census(blankSamples ? BindingCensus::Samples::Blank : BindingCensus::Samples::Default);
  struct Phase {
    const char* name;
    double limit;
    std::function<bool()> play;
  };
  const Phase phases[] = {
      {"login", kLoginSeconds,
       [&] {
         // A role without a name opens on the role panel, else on the main screen. The
         // login screen, shown only before the sign-in, is counted as it first stands.
         bool loginScreenTaken = false;
         const bool entered = run.until("login", "\"universe\"'s first panel", [&] {
           ProtocolLog::LogEveryId();
           // The certify server's answers have come over HTTP; the rest comes from the game server.
           if (road->reached(RoadStep::GameServerConnected)) run.setStepped(true);
           if (!loginScreenTaken) {
             if (const auto* login = road->engine().FindObjectOfType<LoginScreen_View>()) {
               census.TakePanel("LoginScreen", login->gameObject());
               loginScreenTaken = true;
             }
           }
           return road->finished() && (currentPanel() == UiTag::Login || onMainScreen());
         });
         steps.print();
         return entered;
       }},
      {"guide", kGuideSeconds, [&] { return guide(run, movie, onMainScreen); }},
      {"hub", kPhaseSeconds,
       [&] {
         say("hub", "open panel " + panelName(currentPanel()));
         for (const std::string& text : HubRun::Texts()) say("hub", text);
         for (const std::string& popUp : HubRun::PopUpsShown()) say("hub", "pop-up " + popUp);
         return true;
       }},
      {"battle", kBattleSeconds,
       [&] {
         stage = std::make_unique<ScriptedStage>();
         return stage->ready() && playBattle(run, currentPanel(), live);
       }},
      {"replay", kBattleSeconds, [&] { return playReplay(run, live, options.user); }},
      {"map", kPhaseSeconds, [&] { return map(run, road->engine()); }},
      {"corps", kPhaseSeconds, [&] { return corps(run); }},
      {"chat", kPhaseSeconds, [&] { return chat(run); }},
      {"store", kPhaseSeconds, [&] { return store(run, road->engine()); }},
      {"mission", kPhaseSeconds, [&] { return missions(run, road->engine()); }},
  };
  const Phase walks[] = {
      {"every-panel", options.seconds,
       [&] {
         PanelWalk panels(run, road->engine());
         panels.onShown = [&census](UiTag tag, const plat::GameObject& root) { census.TakePanel(panelName(tag), root); };
         const bool walked = panels.walk();
         census.TakeUntaken(Corvane::UI::UIManager::Instance()->gameObject());
         ProbeUntakenTemplates(road->engine(), Corvane::UI::UIManager::Instance()->gameObject(), census);
         TakeSceneTemplates(road->engine(), Corvane::UI::UIManager::Instance()->gameObject(), census);
         return walked;
       }},
      {"every-button", options.seconds, [&] { return ButtonWalk(run, road->engine()).walk(); }},
      {"every-command", options.seconds,
       [&] {
         CommandWalk commands(run, road->engine(), BindingTable::ReadFile(CORVANE_TOOL_BINDINGS_TABLE));
         commands.onShown = [&census](UiTag tag, const plat::GameObject& root) { census.TakePanel(panelName(tag), root); };
         commands.onView = [&census](UiTag tag) { census.TakeView(panelName(tag)); };
         commands.onPopUp = [&census](const std::string& name, const plat::GameObject& root) {
           census.TakePanel(name, root);
         };
         return commands.walk();
       }},
  };
  std::vector<const Phase*> chosen;
  for (const Phase& phase : phases) {
    // A walk follows the login, the guide's first steps and the joining of a corps, which
    // leave the main screen current: a player in a corps reaches the corps war's screens.
    const std::string_view name = phase.name;
    if (!walk.empty() && name != "login" && name != "guide" && name != "corps") continue;
    chosen.push_back(&phase);
  }
  for (const Phase& phase : walks) {
    if (walk == phase.name) chosen.push_back(&phase);
  }
  const char* unfinished = nullptr;
  std::optional<WarningTally> walkWarnings;  // what the walk met, printed at its end
  for (const Phase* each : chosen) {
    const Phase& phase = *each;
    run.setStepped(std::string_view(phase.name) != "login");
    run.limitPhase(phase.limit);
    if (phase.name == walk) walkWarnings.emplace();
    if (!phase.play()) unfinished = phase.name;
    // A walk prints its own lines: the ids of a hundred panels say nothing more.
    if (phase.name == walk) break;
    // The phase's last answers in before its ids are printed: a second without a new id.
    if (!unfinished) run.until(phase.name, "a quiet connection", [&ids] { return ids.quietFor() >= kQuietSeconds; });
    ids.print(phase.name);
    if (unfinished) break;
  }
  const std::vector<std::string> warningLines = walkWarnings ? walkWarnings->lines() : std::vector<std::string>{};
  walkWarnings.reset();
  if (!censusFile.empty() && !census.Write(censusFile) && !unfinished) unfinished = "census";
  const std::vector<std::string> lookupLines = missedLookups(lookupsFile);
  if (lookupLines.empty() && !unfinished) unfinished = "lookups";
  stage.reset();
  // The screens showed words: a key the package's language has no text for is named.
  std::string untexted;
  for (const std::string& key : plat::ui::Localization::MissingKeys()) {
    if (!key.empty()) untexted += " " + key;
  }
  if (!untexted.empty()) plat::log::warning("tour_client: keys without a text:" + untexted);
  if (unfinished) say(unfinished, "unfinished");
  // Every template the run asked for is in the package.
  static constexpr std::pair<std::string_view, const char*> kLinePrefix[] = {
      {"", "tour: "}, {"every-panel", "panel: "}, {"every-button", "button: "}, {"every-command", "command: "}};
  const bool templatesAbsent = !TemplatesAskedForAndAbsent().empty();
  for (const auto& [mode, prefix] : kLinePrefix) {
    if (mode != walk) continue;
    for (const std::string& line : warningLines) std::printf("%s%s\n", prefix, line.c_str());
    for (const std::string& line : lookupLines) std::printf("%s%s\n", prefix, line.c_str());
    std::printf("%s%s\n", prefix, AbsentTemplatesLine().c_str());
  }
  road->engine().application().Quit();
  road->engine().Step();
  road.reset();
  return unfinished || templatesAbsent ? 1 : 0;
}
