#pragma once
// The network pump: the boot object's component that drives the connection.
// It creates the feature managers, runs the connect attempts with their retry,
// pumps the connection once per frame, keeps it alive with a heartbeat and
// raises the drop-line screen when the heartbeat goes unanswered, handles the
// application's pause, resume and quit, counts down the battle's remaining
// time once per physics step, returns the game to "login", and answers the
// host application's calls. Main thread only, apart from the connect worker.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/WiringInventory.h"
#include "net/pump/ClientHooks.h"
#include "net/pump/ConnectWorker.h"
#include "net/pump/Heartbeat.h"
#include "platform/core/Routine.h"

class ServerWaitOverlay;

namespace plat {
class Prefs;
}  // namespace plat

namespace Corvane::Net {

class GameTcpClient;

struct ClientSetup {
  // None: the process's connection.
  std::shared_ptr<GameTcpClient> connection;
  // The waiting and drop-line screen; none shows nothing.
  std::shared_ptr<ServerWaitOverlay> waiting;
  // Stored settings ("PURCHASE_ORDER"); none reads as empty.
  std::shared_ptr<plat::Prefs> prefs;
  ClientHooks hooks;
};

class Client : public MonoSingleton<Client> {
 public:
  // Seconds of game time between the end of one connect try and the next.
  static constexpr float kRetrySeconds = 5.0f;
  static constexpr float kQuickLoginDelaySeconds = 0.2f;
  // Waits of one second for the delay probe's answer.
  static constexpr int kProbeWaits = 8;

  explicit Client(ClientSetup setup = {});
  ~Client() override;
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // First start: the screen never sleeps, and every feature manager is
  // created and registers its reply handlers.
  void Init() override;
  void Release() override {}

  void Update() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  // The host application's calls, by name (through the boot's host router).
  bool ReceiveMessage(std::string_view method, const std::string& text) override;

  // Starts a connect attempt, superseding the one under way. Either callback
  // may be empty; without a failure callback a failed try repeats every
  // kRetrySeconds until one succeeds.
  void Connect(const std::string& address, const std::string& port, Callback onSuccess = {},
               Callback onFailure = {});
  // The heartbeat was answered.
  void ResetPing();
  void LoadLoginScene(bool reload);
  void CheckQuickLogin();
  void ExitGame();
  void Logout();
  void ChangeBind(const std::vector<std::string>& args);
  bool isConnected() const;
  const std::string& GetIp() const;
  const std::string& GetPort() const;
  void StartCheckNetState();

  // The host application's calls.
  void DoLogout(const std::string& text);
  void DoExitGame(const std::string& text);
  void QuickChangeAcountSuc(const std::string& text);
  void PopWarning(const std::string& text);
  void ClearBattleSrc(const std::string& text);
  void HideInputKey(const std::string& text);
  void GetVerifySuccuess_RSP(const std::string& text);

  // A request was dropped because the connection is down: in "login" with
  // e-mail login, the certify-server connect starts again.
  void SentWhileDisconnected();

  bool isConnecting() const { return isConnecting_; }
  const Heartbeat& heartbeat() const { return heartbeat_; }
  float realPingTime() const { return heartbeat_.realPingTime; }
  std::chrono::system_clock::time_point mPauseTime() const { return mPauseTime_; }
  GameTcpClient& connection() const { return *connection_; }
  ClientHooks& hooks() { return setup_.hooks; }
  // The connect attempt's worker, for tests that must wait for it.
  const ConnectWorker& connectWorker() const { return worker_; }

 private:
  struct ConnectRequest {
    std::string address;
    std::string port;
    Callback onSuccess;
    Callback onFailure;
  };

  plat::Routine RunConnect(ConnectRequest request);
  plat::Routine RunNetProbe();
  void QuickLoginCheck();
  void Pause();
  void Resume();

  std::string_view activeScene() const;
  float now() const;
  bool inScene(std::string_view scene) const { return activeScene() == scene; }
  void popServerWaiting(bool dropLine);
  void hideServerWaiting();
  bool isShowServerWaiting() const;
  void callHost(std::string_view method);
  void sendBare(std::int16_t mainId, std::int8_t subId);
  bool purchasePending() const;

  ClientSetup setup_;
  std::shared_ptr<GameTcpClient> connection_;
  ConnectWorker worker_;
  plat::RoutineHandle connectRoutine_;
  Heartbeat heartbeat_;
  bool isConnecting_ = false;
  std::chrono::system_clock::time_point mPauseTime_{};
  // The hook table and its parts in the wiring inventory while the client exists.
  std::vector<std::unique_ptr<HookTableEntry>> hookTables_;
};

}  // namespace Corvane::Net
