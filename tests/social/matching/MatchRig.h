#pragma once
// The matching manager over the shell: probe panels for the main, room and
// result screens (or some of them real, the room's with the package's chat panel;
// on the road the package's battle-mode hub),
// probe pop-ups for the manager's openers, the player "me",
// the requests sent, the warnings shown and every matching event heard, in
// order, as one text each.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "proto/corpsStore.pb.h"
#include "social/chat/Chat_View.h"
#include "social/matching/MatchingManager.h"
#include "social/matching/InstallMatch3v3Screens.h"
#include "social/matching/Matching3v3Result_View.h"
#include "strategy/war/Expedition_View.h"
#include "tests/support/HexBytes.h"
#include "tests/support/MapPanelScene.h"
#include "tests/support/ProbeView.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UiTag.h"

namespace match_testing {

using Corvane::UI::UiTag;
using testing_support::Probe_View;
using State = Matching3v3StateType;

class MatchRig : public testing_support::UiRig {
 public:
  // Which screens are the real ones: none (probes for all), the room screen with its
  // invitation panel and the invitation pop-up, or those and the ready check, the
  // result and the history screens (the road's); probe panels for where they lead.
  // RoadOnTheMap is the road with the real map panel "SLG" over the map objects as the
  // game builds them, in place of its probe.
  enum class Screens { Probes, Room, Road, RoadOnTheMap };
  explicit MatchRig(bool roomScreens = false) : MatchRig(roomScreens ? Screens::Room : Screens::Probes) {}
  explicit MatchRig(Screens screens, void (*prepare)() = nullptr) : UiRig(&MatchRig::resetOwn) {
    const bool realMap = screens == Screens::RoadOnTheMap;
    if (realMap) screens = Screens::Road;
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t watchedMain, std::int32_t) {
      const auto bytes = payload.byteArry();
      sent.push_back(testing_support::hexOf(std::string(bytes.begin(), bytes.end())));
      watched.push_back(watchedMain != 0);
    });
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    manager_.RegistNetHandler();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) plat::ui::TemplateRegistry::Register<Probe_View>("Probe_View");
    // The main screen stays a probe: its view is the hub's, above the libraries these tests link.
    for (const char* name : {"MainScreen", "POP_Matching3v3Ships", "POP_MatchAward_View", "POP_MatchMission_View",
                             "POP_MatchStore_View", "POP_MatchSeasonInfo", "POP_Match3V3Guide"}) {
      addProbePanel(name, "Probe_View");
    }
    if (screens == Screens::Probes) {
      for (const char* name : {"Matching3V3_View", "Pop_Invatation"}) addProbePanel(name, "Probe_View");
    } else {
      InstallMatch3v3Screens();
      addProbePanel("Rank", "Probe_View");
      // The room screen shows and hides the package's chat panel; the road's is a probe.
      if (screens == Screens::Room) {
        if (!plat::ui::TemplateRegistry::Has("Chat_View")) Chat_View::Register();
      } else {
        addProbePanel("Chat", "Probe_View");
      }
      if (realMap) {
        testing_support::addMapPanelTemplates(*this);
      } else {
        addProbePanel("SLG", "Probe_View");
      }
    }
    if (screens == Screens::Road) {
      Matching3v3Result_View::Register();
      // The battle-mode hub the road comes back to: the package's, as the map war's panels register it.
      if (!plat::ui::TemplateRegistry::Has("Expedition_View")) {
        plat::ui::TemplateRegistry::Register<Expedition_View>("Expedition_View");
      }
    } else {
      for (const char* name : {"Matching3v3Result", "POP_MatchingSuccess"}) addProbePanel(name, "Probe_View");
    }
    if (screens == Screens::Room) addProbePanel("Matching3V3History", "Probe_View");
    if (prepare) prepare();
    start();
    if (realMap) mapScene = testing_support::buildMapPanelScene(h.engine());
    startManager();
    listenToAll();
  }
  ~MatchRig() { stop(); }

  static void resetOwn() {
    UninstallMatch3v3Screens();
    Player::player.reset();
    GeneralManager::ResetForTests();
    SetGameRequestSender({});
    MatchingManager::ResetForTests();
    Slg3v3Manager::ResetForTests();
  }

  void deliver(const testing_support::Bytes& reply) {
    const std::int16_t id = static_cast<std::int16_t>(reply.data()[0] | (reply.data()[1] << 8));
    testing_support::deliverReply(id, reply);
    frame();
  }
  // The room as a state and members, announcements of the setup forgotten.
  void seat(State state, std::vector<Proto::PlayerMatchInfo> members) {
    MatchingManager::m_curRoomState(state);
    MatchingManager::match3v3PlayerList.clear();
    for (auto& m : members) MatchingManager::match3v3PlayerList.push_back(std::make_shared<Proto::PlayerMatchInfo>(m));
    heard.clear();
  }
  std::vector<std::string> members() const {
    std::vector<std::string> out;
    for (const auto& m : MatchingManager::match3v3PlayerList) {
      out.push_back(m->user_name() + (m->ishost() ? "*" : "") + (m->ready() ? "+" : ""));
    }
    return out;
  }
  Probe_View* panel(UiTag tag) { return panelComponent<Probe_View>(tag); }
  int shows(UiTag tag) {
    Probe_View* p = panel(tag);
    return p ? p->shows : 0;
  }
  // The probe of a pop-up opened beside the panels, or null.
  Probe_View* popup(const std::string& name) {
    plat::GameObject* made = h.engine().Find("UIRoot/" + name + "(Clone)");
    return made ? made->GetComponent<Probe_View>() : nullptr;
  }
  std::string warning() { return testing_support::takeBannerWarning(); }

  std::vector<std::string> sent;
  std::vector<bool> watched;
  std::vector<std::string> heard;
  // The map objects and the home scene object, on the road on the map.
  testing_support::MapPanelScene mapScene;

 private:
  template <class... Args>
  void on(EGameEvent event, const char* name, std::type_identity_t<std::function<std::string(const Args&...)>> describe) {
    Messenger::AddListener(event, Listener<Args...>(this, name, [this, name, describe](const Args&... args) {
                             heard.push_back(fmt::format("{}({})", name, describe(args...)));
                           }));
  }
  static std::string none() { return {}; }
  void listenToAll() {
    using PlayerList = MatchingManager::PlayerList;
    auto ids = [](const PlayerList& list) {
      std::vector<std::string> names;
      for (const auto& p : list) names.push_back(p->user_name());
      return fmt::format("{}", fmt::join(names, " "));
    };
    on<State>(EGameEvent::E_MAT3V3_STATE_CHANGE, "state", [](State s) { return std::to_string(static_cast<int>(s)); });
    on<>(EGameEvent::E_MAT3V3_REFRESH_ROOM_PLAYERLIST, "refresh", none);
    on<bool>(EGameEvent::E_MAT3V3_RESPOND_INVATATION_RSP, "respond", [](bool ok) { return ok ? "true" : "false"; });
    on<std::int32_t, PlayerList>(EGameEvent::E_MAT3V3_GET_FRIENDS_RSP, "friends",
                                 [ids](std::int32_t status, const PlayerList& list) {
                                   return fmt::format("{} {}", status, ids(list));
                                 });
    on<std::int32_t, std::string>(EGameEvent::E_MAT3V3_INVATATE_RSP, "invited",
                                  [](std::int32_t status, const std::string& user) { return fmt::format("{} {}", status, user); });
    on<std::int32_t, std::int32_t>(EGameEvent::E_MATCH_START_MATCH_RSP, "started",
                                   [](std::int32_t t, std::int32_t plan) { return fmt::format("{} {}", t, plan); });
    on<>(EGameEvent::E_MATCH_CANCEL_MATCH_RSP, "cancelled", none);
    on<>(EGameEvent::E_MAT3V3_MATCH_RESULT, "found", none);
    on<std::string>(EGameEvent::E_MAT3V3_CONFIRM_MATCH_RSP, "confirmed", [](const std::string& u) { return u; });
    on<std::int32_t>(EGameEvent::E_MATCH_ROOM_MATCH_CONFIRM_RESULT, "outcome",
                     [](std::int32_t s) { return std::to_string(s); });
    on<std::shared_ptr<Proto::PlayerMatchInfo>>(EGameEvent::E_MATCH_ROOM_ADD_MEMBER, "added",
                                                [](const std::shared_ptr<Proto::PlayerMatchInfo>& p) { return p->user_name(); });
    on<std::string, std::string>(EGameEvent::E_MATCH_ROOM_REDUCE_MEMBER, "left",
                                 [](const std::string& t, const std::string& host) { return t + " " + host; });
    on<>(EGameEvent::E_MATCH_Kicked_Out_Room, "kicked", none);
    on<>(EGameEvent::E_MATCH_EXIT_ROOM_RSP, "exited", none);
    on<>(EGameEvent::E_MAT3V3_END_INFO, "end", none);
    on<>(EGameEvent::E_Refresh_MatchSeasonInfo, "season", none);
    on<>(EGameEvent::E_SHOW_GALAXY_SEASON_REWARD, "award", none);
    on<std::int32_t, std::vector<Proto::CorpsStoreGoods>, std::string, std::string>(
        EGameEvent::E_REFRESH_MATCH_STORE, "store",
        [](std::int32_t next, const std::vector<Proto::CorpsStoreGoods>& goods, const std::string& path,
           const std::string& title) { return fmt::format("{} {} {} {}", next, goods.size(), path, title); });
    on<std::int32_t, std::int32_t>(EGameEvent::E_BUY_MATCH_STORE_GOODS_RSP, "bought",
                                   [](std::int32_t sid, std::int32_t count) { return fmt::format("{} {}", sid, count); });
    on<bool>(EGameEvent::E_GetPLayerIsInRoom_Rsp, "inRoom", [](bool free) { return free ? "true" : "false"; });
  }

  MatchingManager manager_;
};

}  // namespace match_testing
