// Certify and game-server choice by timed TCP connects, and the connect step
// shared by both.
#include <fmt/format.h>

#include <exception>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/CommonSetting.h"
#include "core/boot/GameComponent.h"
#include "login/LoginManager.h"
#include "login/LoginManagerProbe.h"
#include "login/LoginManagerText.h"
#include "net/ProtoBody.h"
#include "net/pump/Client.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/sys/Prefs.h"
#include "proto/CertifyProto.pb.h"

using Corvane::Net::ByteBuffer;

namespace {
constexpr const char* kGameServerKey = "GAMESERVER_URL";
constexpr const char* kEmailKey = "Email";
}  // namespace

// Returns the seconds a TCP connect took, or kNoAnswer when the text is not host:port, the probe
// fails or it throws. The clock starts before parsing and probing, so with tcpProbe the time for
// the name lookup counts towards a server's result.
float LoginManager::Connect(const std::string& server) {
  const double start = services_.realtime ? services_.realtime() : probe_detail::engineRealtime();
  const std::optional<login_text::ServerAddress> address = login_text::parseServer(server);
  if (!address) {
    plat::log::error(fmt::format("{} close,time:{} not host:port", server, kNoAnswer));
    return kNoAnswer;
  }
  // tcpProbe throws when a name has no address or no socket can be opened. The exception ends
  // here, so one bad entry only loses its own turn and probeList goes on to the next.
  try {
    const ProbeResult result = services_.probe ? services_.probe(address->host, address->portNumber, kProbeLimit)
                                               : probe_detail::tcpProbe(address->host, address->portNumber, kProbeLimit);
    const double now = services_.realtime ? services_.realtime() : probe_detail::engineRealtime();
    // Only a connect that was made says the server is there: a refusal is
    // quick but names a server that cannot be used.
    if (result == ProbeResult::Connected) {
      const float elapsed = static_cast<float>(now - start);
      plat::log::info(fmt::format("{} opne,time:{}", server, elapsed));
      return elapsed;
    }
    plat::log::info(fmt::format("{} close,time:{}", server, kNoAnswer));
  } catch (const std::exception& e) {
    plat::log::info(fmt::format("{} close,time:{} exception{}", server, kNoAnswer, e.what()));
  }
  return kNoAnswer;
}

// Probes one server after another, so the waits add up when several do not answer. If none
// answers, best stays 0 and the first entry is returned with time still kNoAnswer, so a caller
// tells success by the time and not by the text. An empty list gives an empty string.
std::string LoginManager::probeList(const std::vector<std::string>& list, std::vector<std::string>& working,
                                    float& time) {
  working = list;
  time = kNoAnswer;
  std::size_t best = 0;
  for (std::size_t i = 0; i < working.size(); ++i) {
    const float t = Connect(working[i]);
    // A failed probe returns kNoAnswer, which is not below the starting time, so it cannot win.
    // With 0.30, no answer and 0.12 the third server is picked, and on a tie the earlier one
    // stays.
    if (t > 0 && t < time) {
      time = t;
      best = i;
      // A server this quick ends the search, so later entries may be quicker without ever being
      // tried.
      if (t <= kFastEnough) break;
    }
  }
  const std::string pick = working.empty() ? std::string() : working[best];
  plat::log::info("choose " + pick);
  return pick;
}

// Without settings the list is empty: urls is emptied, time is kNoAnswer and the result is an
// empty string. GetOverseasFastServer does the same with urls2.
std::string LoginManager::GetDomesticFastServer(float& time) {
  const CommonSetting* config = settings();
  return probeList(config ? config->服务器地址 : std::vector<std::string>(), urls, time);
}

std::string LoginManager::GetOverseasFastServer(float& time) {
  const CommonSetting* config = settings();
  return probeList(config ? config->海外版服务器地址 : std::vector<std::string>(), urls2, time);
}

// Probes both lists in turn before it returns, then leaves the winner in exactly one of the two
// centre lists. Domestic must be strictly faster: 0.10 against 0.20 fills CenterServerUrl, while
// equal times, as when neither side answers, go to overseas and fill CenterServerUrl2.
std::string LoginManager::GetFastServer() {
  float domesticTime = kNoAnswer;
  float overseasTime = kNoAnswer;
  const std::string domestic = GetDomesticFastServer(domesticTime);
  const std::string overseas = GetOverseasFastServer(overseasTime);
  // Both picks are kept whichever wins, because getCenterServerURL reads index 0 as domestic and 1
  // as overseas for a player with a set region.
  ChooseCenterServerUrl = {domestic, overseas};
  CenterServerUrl.clear();
  CenterServerUrl2.clear();
  if (domesticTime < overseasTime) {
    if (!domestic.empty()) CenterServerUrl.push_back(domestic);
    return domestic;
  }
  if (!overseas.empty()) CenterServerUrl2.push_back(overseas);
  return overseas;
}

// Region 0 takes the winner left by GetFastServer. Another region takes its own side's pick even
// if that was the slower one. The result is empty when there is nothing to choose from, and
// callers must check for that.
std::string LoginManager::getCenterServerURL() const {
  if (region == 0) {
    if (!CenterServerUrl.empty()) return CenterServerUrl.front();
    return CenterServerUrl2.empty() ? std::string() : CenterServerUrl2.front();
  }
  const std::size_t index = region == Overseas ? 1 : 0;
  return index < ChooseCenterServerUrl.size() ? ChooseCenterServerUrl[index] : std::string();
}

void LoginManager::ConnectCenterServer(Callback action) {
  // Between Init and the probe the list still holds every configured server.
  if (CenterServerUrl.size() > 1) return;
  const std::string server = getCenterServerURL();
  if (server.empty()) {
    plat::log::error("ConnectCenterServer: no certify server to connect to");
    // Having no server is handled like a failed connect, so the delayed retry probes again and may
    // find one.
    OnConnectCenterSverFail();
    return;
  }
  std::weak_ptr<LoginManager*> weak = self_;
  // The callback may run after the manager is gone. It holds only a weak pointer to a pointer, and
  // both are checked before use; the other callbacks here follow the same pattern.
  ConnectServer(server, std::move(action), [weak] {
    if (auto self = weak.lock(); self && *self) (*self)->OnConnectCenterSverFail();
  });
}

void LoginManager::ConnectServer(const std::string& server, Callback onSuccess, Callback onFailure) {
  // A host stored here blocks further connects: the call returns and neither callback runs.
  // Failure paths therefore have to clear it before they try again.
  if (!connectintServerIp.empty()) return;
  const std::optional<login_text::ServerAddress> address = login_text::parseServer(server);
  if (!address) {
    plat::log::error(fmt::format("ConnectServer: \"{}\" is not host:port", server));
    if (onFailure) onFailure();
    return;
  }
  connectintServerIp = address->host;
  if (services_.connect) {
    services_.connect(address->host, address->port, std::move(onSuccess), std::move(onFailure));
  } else if (Corvane::Net::Client* pump = Corvane::Net::Client::Instance()) {
    pump->Connect(address->host, address->port, std::move(onSuccess), std::move(onFailure));
  } else {
    plat::log::error("ConnectServer: no network pump");
    connectintServerIp.clear();
  }
}

// Schedules one new attempt after kRetrySeconds. A retry still waiting is cancelled first, so
// repeated failures do not pile up timers.
void LoginManager::OnConnectCenterSverFail() {
  cancel(retry_);
  std::weak_ptr<LoginManager*> weak = self_;
  retry_ = delay(kRetrySeconds, [weak] {
    auto self = weak.lock();
    if (!self || !*self) return;
    LoginManager& manager = **self;
    manager.retry_.reset();
    manager.GetFastServer();
    // This must be emptied before ConnectCenterServer, or ConnectServer would take the failed
    // attempt for a running one and return at once.
    manager.connectintServerIp.clear();
    manager.ConnectCenterServer([weak] {
      if (auto again = weak.lock(); again && *again) (*again)->UpdatePackageReq();
    });
  });
}

void LoginManager::ReConnectCneterSever() {
  // Once the player snapshot is read the login is complete, so a late watchdog does not start it
  // over.
  if (loginState == kSnapshotRead) return;
  std::weak_ptr<LoginManager*> weak = self_;
  ConnectCenterServer([weak] {
    if (auto self = weak.lock(); self && *self) (*self)->UpdatePackageReq();
  });
}

// A debug build goes straight to the game server last stored by ConnectGameServer. Otherwise the
// certify server is connected first, and the login is sent again from its success callback.
void LoginManager::ReloginInit() {
  if (GameComponent::IS_DEBUG) {
    ConnectGameServer(prefs().GetString(kGameServerKey));
    return;
  }
  std::weak_ptr<LoginManager*> weak = self_;
  ConnectCenterServer([weak] {
    auto self = weak.lock();
    if (!self || !*self) return;
    LoginManager& manager = **self;
    if (GameComponent::isQuick) {
      manager.QuickRelogin();
      return;
    }
    std::optional<std::string> password =
        manager.services_.savedPassword ? manager.services_.savedPassword() : std::nullopt;
    // Without a saved password the login still goes out, with an empty one.
    manager.Login(manager.prefs().GetString(kEmailKey), password.value_or(std::string()));
  });
}

void LoginManager::ChangeCenterSever(std::int16_t, ByteBuffer& buffer) {
  std::optional<std::string> server;
  try {
    const auto message = Corvane::Net::ProtoBody::readReply<Proto::CERTIFY_CLIENT_REDIRECT_AUTH>(buffer);
    server = login_text::joinServer(message.url(), message.port());
    if (!server) {
      plat::log::error(fmt::format("ChangeCenterSever: bad address \"{}\" port \"{}\"", message.url(), message.port()));
      return;
    }
  } catch (const std::exception& e) {
    plat::log::error(fmt::format("ChangeCenterSever malformed: {}", e.what()));
    return;
  }
  // Reached only with a well-formed address, so a bad redirect leaves the server list and login
  // state as they were. One entry also passes the size check in ConnectCenterServer.
  CenterServerUrl = {*server};
  loginState = kNoLogin;
  std::weak_ptr<LoginManager*> weak = self_;
  ConnectCenterServer([weak] {
    if (auto self = weak.lock(); self && *self) (*self)->UpdatePackageReq();
  });
}

// Only the pick matters here, so the working copy and the time are dropped. If no game server
// answers, the first one is returned and still tried.
std::string LoginManager::GetLogicFast() {
  float time = kNoAnswer;
  std::vector<std::string> working;
  return probeList(gameServerURLs, working, time);
}

void LoginManager::ConnectGameServer(const std::string& server) {
  plat::log::info("========begin connect game server===============");
  // Stored before the connect is tried, so ReloginInit finds this address in a debug build even if
  // the attempt fails.
  prefs().SetString(kGameServerKey, server);
  std::weak_ptr<LoginManager*> weak = self_;
  ConnectServer(
      server,
      [weak] {
        if (auto self = weak.lock(); self && *self) {
          (*self)->Req_PlayerData();
          Messenger::Broadcast(EGameEvent::E_OnConnectGameServer);
        }
      },
      [weak] {
        auto self = weak.lock();
        if (!self || !*self) return;
        LoginManager& manager = **self;
        // A failed connect must not block every later one.
        manager.connectintServerIp.clear();
        const CommonSetting* config = manager.settings();
        // With this setting on, a failed game server sends the player back to the certify server.
        // That call needs the host cleared above, or it would do nothing.
        if (config && config->邮箱登录) manager.ConnectCenterServer();
      });
}

// Gives an empty name when there is neither a service nor an engine.
std::string LoginManager::activeSceneName() const {
  if (services_.activeScene) return services_.activeScene();
  plat::Engine* engine = plat::Engine::currentOrNull();
  return engine ? engine->scenes().activeScene().name() : std::string();
}
