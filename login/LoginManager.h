#pragma once
// The feature manager of the login road: one instance for the process, made
// by GeneralManager. It picks the certify server by timing TCP connects,
// connects to it (retrying and following redirects), sends the version check
// and the login requests, connects the game server named by the login reply,
// requests the player snapshot and runs the loading queue towards "universe".
// It also serves the account pop-ups and the in-game account replies.
// Main thread only.
//
// Everything it reaches outside itself (connection, pump, host, settings,
// overlay, language, scenes, files, clock) comes through LoginServices, so
// tests run it on loopback sockets and fake clocks.
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/IManager.h"
#include "core/boot/Platform.h"
#include "login/LoadingItem.h"
#include "net/ByteBuffer.h"
#include "ui/shell/UIArgs.h"

class HookTableEntry;

class CommonSetting;
class DelyEvent;

namespace plat {
class GameObject;
class Host;
class Prefs;
class SceneLoad;
}  // namespace plat

namespace Proto {
class CLIENT_LOGIC_LOGIN;
}

// The e-mail login pop-up as the login manager sees it. The pop-up keeps the
// shared handle while it is open; the manager holds it weakly, so a closed
// pop-up simply reads as absent.
struct EmailLoginHandle {
  std::function<bool()> isShown;
  std::function<void()> show;
  std::function<void()> hide;
  // Runs the pop-up's login command again (the login-queue retry).
  std::function<void()> runLogin;
};

// Outcome of one timed probe connect.
enum class ProbeResult { Connected, Refused, TimedOut };

struct LoginServices {
  using Callback = std::function<void()>;

  // Sends a request payload (ids included); mainId/subId name it to the
  // connection when watched, else zeros. Empty: the process's connection.
  std::function<void(Corvane::Net::ByteBuffer& payload, std::int16_t mainId, std::int32_t subId)> send;
  // The network pump's connect (drops the current connection first; clears
  // connectintServerIp and runs onSuccess once connected). Empty: the pump.
  std::function<void(const std::string& host, const std::string& port, Callback onSuccess, Callback onFailure)>
      connect;
  // The pump's delayed login start, and its heartbeat answer. Empty: the pump.
  Callback checkQuickLogin;
  Callback resetPing;
  // The error reporter's round-trip record of the heartbeat. Empty: none.
  Callback recordPingRoundTrip;

  // One probe connect, waiting at most `limit`; throws for a host that does
  // not resolve. Empty: a real non-blocking TCP connect.
  std::function<ProbeResult(const std::string& host, std::uint16_t port, std::chrono::milliseconds limit)> probe;
  // Real seconds since start (the probe timing). Empty: the engine's clock.
  std::function<double()> realtime;

  // Empty: the process's host, stored settings and settings object.
  std::function<std::shared_ptr<plat::Host>()> host;
  std::function<plat::Prefs&()> prefs;
  std::function<const CommonSetting*()> settings;
  // The saved account's password in the protected storage. Empty: none kept.
  std::function<void(const std::string& password)> savePassword;
  std::function<std::optional<std::string>()> savedPassword;

  // Overlay: warning (translated: shown as given), success toast, dialog
  // (an empty cancel shows no cancel action). Empty: the overlay.
  std::function<void(const std::string& text, bool translated)> popWarning;
  std::function<void(const std::string& text)> popSuccess;
  std::function<void(const std::string& text, bool translated, Callback cancel, Callback confirm)> popDialog;
  // The "APPURL" of the warning model (newer package address).
  std::function<void(const std::string& url)> setWarningAppUrl;
  std::function<void(const std::string& url)> openUrl;
  Callback quitApp;

  // Language. Empty: the localisation table's and the process's.
  std::function<void(const std::string& code)> setLanguage;
  std::function<std::string()> currentLanguage;
  std::function<std::string()> systemLanguage;

  // Scenes. Empty: the engine.
  std::function<std::string()> activeScene;
  std::function<std::shared_ptr<plat::SceneLoad>(const std::string& scene)> loadSceneAsync;
  // The template preloader's start and percentage. Empty: ready at once.
  Callback initPreloader;
  std::function<float()> preloaderPercent;
  Callback clearLocalNotifications;

  // Timers. Empty: the timer service.
  std::function<std::shared_ptr<DelyEvent>(float seconds, Callback action)> delay;
  std::function<void(const std::shared_ptr<DelyEvent>& event)> cancel;
  Callback releaseTimers;

  // Files of the persistent data folder. Empty: the process's data folder.
  std::function<std::filesystem::path()> persistentDataPath;
  std::function<bool(const std::filesystem::path& file)> removeFile;

  // Device texts. Empty: "".
  std::function<std::string()> deviceModel;
  std::function<std::string()> operatingSystem;
  std::function<std::string()> reporterVersion;

  // The player snapshot (1001). Empty: the player model.
  std::function<bool()> playerExists;
  std::function<void(Corvane::Net::ByteBuffer& buffer)> readSnapshot;
  // The 17-field role text of the host's role reports. Empty: from the player model.
  std::function<std::string()> roleText;
};

// The country list of reply 7055, in the server's order.
using CountryList = std::vector<std::pair<std::string, std::string>>;

class LoginManager : public IManager {
 public:
  using Callback = std::function<void()>;

  static constexpr float kNoAnswer = std::numeric_limits<float>::max();
  static constexpr std::chrono::milliseconds kProbeLimit{1000};
  // A probe this quick ends the scan of its list.
  static constexpr float kFastEnough = 0.1f;
  static constexpr float kRetrySeconds = 2.0f;
  static constexpr float kWatchdogSeconds = 5.0f;
  static constexpr float kRegionEventDelay = 1.0f;
  static constexpr float kWholePackageNoticeSeconds = 600.0f;
  static constexpr float kPatchNoticeSeconds = 300.0f;

  // Region labels, class-wide.
  static inline std::string InChina = "国内";
  static inline std::string OutChina = "国外";
  static constexpr std::int32_t Domestic = 1, inChina = 1;
  static constexpr std::int32_t Overseas = 2, outChina = 2;
  static constexpr std::int32_t Type_Tourist = 1, Type_Mobile = 2, Type_Email = 3;

  // Login states.
  static constexpr std::int32_t kNoLogin = 0, kEmailPopupOpened = 1, kSnapshotRead = 2;

  explicit LoginManager(LoginServices services = {});
  ~LoginManager() override;
  LoginManager(const LoginManager&) = delete;
  LoginManager& operator=(const LoginManager&) = delete;

  LoginServices& services() { return services_; }

  // ---- fields
  bool isShowEgg = false;
  std::string quickChannelUid;
  std::string quickUserUid;
  std::string OfficialQQGroupNumber;
  std::string OfficialQQKey;
  std::vector<std::string> CenterServerUrl;
  std::vector<std::string> CenterServerUrl2;
  std::vector<std::string> ChooseCenterServerUrl;
  std::int32_t version_MAIN = 1;
  std::int32_t version_SUB = 0;
  std::string version;
  std::vector<std::string> gameServerURLs;
  std::string connectintServerIp;
  std::string UserId;
  std::shared_ptr<plat::SceneLoad> async;
  CountryList allCountries;
  std::deque<LoadingItem> loadItems;
  std::optional<LoadingItem> currentLoadItem;
  bool isLoadOver = false;
  bool isReload = false;
  std::string m_egg;
  std::string emailCache;
  std::string touristNumber;
  std::string touristPassword;
  bool isTouristLogin = false;
  std::int32_t registerType = 0;
  std::string channelLoginInfo;
  std::weak_ptr<EmailLoginHandle> emailLoginView;
  std::string m_maxVersion;
  bool updating = false;
  std::int16_t giftSid = 0;
  std::int32_t loginState = 0;
  bool showIosProgress = false;
  bool needReload = false;
  bool canChangeBindnum = false;
  std::string downloadGameUrl;
  bool isPressEnterGame = false;
  std::string countryID;
  std::int32_t region = 0;
  std::deque<std::int32_t> pingRecordQueue;
  std::vector<std::string> urls;
  std::vector<std::string> urls2;
  std::int32_t _networkDelay = 0;
  bool confirmPolicy = false;
  bool isXiaomiLoadOver = false;

  // ---- IManager
  void Initialize() override {}
  void UnInitialize() override;
  void RegistNetHandler() override;

  // ---- certify server choice and connection
  void Init();
  void InitSelectLanguage();
  // Seconds one TCP connect to "host:port" took; kNoAnswer when it failed,
  // did not complete within kProbeLimit, or the text is malformed.
  float Connect(const std::string& server);
  std::string GetDomesticFastServer(float& time);
  std::string GetOverseasFastServer(float& time);
  std::string GetFastServer();
  // Empty when no list holds an entry.
  std::string getCenterServerURL() const;
  void ConnectCenterServer(Callback action = {});
  // Logs and does nothing for a server text that is not "host:port".
  void ConnectServer(const std::string& server, Callback onSuccess, Callback onFailure);
  void OnConnectCenterSverFail();
  void ReConnectCneterSever();
  void ReloginInit();
  // "platform,channel" in decimal; a malformed text is logged and ignored.
  void SetPlatForm(const std::string& platform);
  void FirstReq();
  static std::string GetShortCode(const std::string& country);
  std::int32_t ChooseRegionAction() const { return region == Overseas ? 2 : 1; }

  // Body writers shared by the raw requests.
  void WritePlateform(Corvane::Net::ByteBuffer& buffer) const;
  void WriteDownPlatform(Corvane::Net::ByteBuffer& buffer) const;
  void WriteIOSToken(Corvane::Net::ByteBuffer& buffer) const;
  void WriteDeverceInfo(Corvane::Net::ByteBuffer& buffer) const;

  // ---- version check, login, game server, loading queue
  void UpdatePackageReq();
  void Login(const std::string& account, const std::string& password);
  void TouristLogin();
  void TempUserLogin(const std::string& tempUserId);
  void LoginSuccessCallBack(const std::string& idAndName);
  void LoginSuccessCallback(const std::string& playerId, const std::string& playerName);
  void GameCenterAuthentication(bool success, const std::string& playerId = {}, const std::string& playerName = {});
  void QuickLoginSuc(const std::string& loginText);
  void QuickChangeAcountSuc(const std::string& loginText);
  void QuickRelogin();
  // Fills the message from a channel login text; false (nothing changed)
  // when the text has fewer than three comma-separated parts.
  bool GetLoginMsg(const std::string& loginText, Proto::CLIENT_LOGIC_LOGIN& message);
  void GetUrl();
  void ConnectGameServer(const std::string& server);
  std::string GetLogicFast();
  void Req_PlayerData();
  void loadNext();
  void loadScene();
  float getSceneLoadPercent() const;
  void PostQlmEvent(const std::string& eventName);
  // Part-by-part numeric comparison of dotted versions: negative, 0 or positive.
  static int CompareVersions(const std::string& a, const std::string& b);

  // ---- reply handlers of this manager's road
  void CONNECT_PORT_RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void GET_URL_RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void PLAYER_LOGIN_RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void PING_RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void UpdatePackage_Rsp(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void ChangeCenterSever(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void FIRST_RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void GET_PLANTFORM_BY_VERSION(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);

  // -- account and role services --
  // Account requests.
  void Registe(const std::string& account, const std::string& password, const std::string& checkCode,
               const std::string& egg, const std::string& shortCode);
  void Registe(const std::string& accountName, const std::string& password, const std::string& egg);
  void BindAccount(const std::string& account, const std::string& password, const std::string& checkCode,
                   const std::string& egg, const std::string& shortCode);
  void BindAccount(const std::string& accountName, const std::string& password, const std::string& egg);
  void ChangeBindNum(const std::string& number, const std::string& password, const std::string& checkCode,
                     const std::string& shortCode);
  void SendGoogleBind(const std::string& channelId, const std::string& channelUserId);
  void SendGeTTouristNumber();
  void RetrievePwd(const std::string& account);
  void ModifyPwdReq(const std::string& account, const std::string& newPassword, const std::string& checkCode,
                    const std::string& shortCode);
  void GetNotice(bool inGame);
  void GetVerification(const std::string& tempCode, const std::string& country, const std::string& email,
                       bool isTourist, bool agree);
  void GetVerification_ModifyPwd(const std::string& tempCode, const std::string& country, const std::string& email,
                                 bool agree);
  bool CheckEmail(const std::optional<std::string>& account);
  void CreatePOP_TouristLogin(plat::GameObject* parent, const Corvane::UI::UIArgs& args);
  // The named template under the parent, shown with the arguments; null when it cannot be made.
  plat::GameObject* LoadPopPanel(const std::string& templateName, plat::GameObject* parent,
                                 const Corvane::UI::UIArgs& args);

  // Account replies.
  void PLAYER_REGISTE_RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void VERIFICATION_RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void PLAYER_PASSWORD_RETRIEVE(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void GET_TOURIST_NUMBER__RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void PLAYER_BIND_ACCOUNT_RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void IS_TOURIST_LOGIN(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void GET_BIND_VERIFICATION(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void Verification_ModifyPwd_RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void ModifyPwd_RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void ShowEgg(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void CanChangeBindNum(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void LOGIN_ADD_MESSAGE(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);

  // Role and game-server services.
  void ColonizeSendMission(std::int32_t colonizeUid);
  void sendBackGame();
  std::int32_t NetworkDelay() const { return _networkDelay; }
  void NetworkDelay(std::int32_t sample);
  void CreateGiftReminderPage();
  void closeClientApp();

  // Role and game-server replies.
  void START_GAME_RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void LOGIN_CHECK_NAME_RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void LOGIN_CHANGE_NAME_RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void COLONIZE_SEND_RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void SERVER_WARNING_PUSH(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void SERVER_ACTION_PUSH(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void SERVER_NOTICE_PUSH(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  void GiftReminder(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);

  // What the game-server services touch beyond the login road: the status
  // bar, the main screen's pop-up queue and the error reporter. Filled when
  // the game is wired; an empty entry does nothing (pingWarning: the attached
  // error reporter).
  struct RoleHooks {
    // The status bar's player name, then its head icon refreshed.
    std::function<void(const std::string& roleName)> showRole;
    // MainViewManager's pop-up queue (kind 5: the gift reminder).
    std::function<void(std::int32_t kind)> addMainPop;
    std::function<void(const std::deque<std::int32_t>& delaysMs)> pingWarning;
    // Parent of the gift reminder page. Empty: the panel manager's object.
    std::function<plat::GameObject*()> panelRoot;
  };
  RoleHooks roleHooks;

  // The 17-field role report of the host ("quickCreateCharacter",
  // "quickUpdateCharacter", also the level-up pop-up's): the first game server,
  // the player's values and the corps' name; none without a player record or
  // when a value would break the host's fields.
  std::optional<std::string> roleReportText() const;

 private:
  // Runs a reply handler's body; a malformed body (or a failure applying it)
  // is logged with the reply id and never leaves the handler.
  static void guardReply(std::int16_t replyId, const std::function<void()>& body);
  // Model, language, channel bytes, the egg text when given, the device
  // identifiers (and the version text when asked) and the OS.
  void writeDeviceBlock(Corvane::Net::ByteBuffer& buffer, const std::string* egg, bool withVersion) const;
  void askVerify(const std::string& tempCode, const std::string& country, const std::string& account);
  void saveAccount(const std::string& account, const std::string& password);
  void reportCreatedRole();
  void showRole(const std::string& roleName);
  static plat::GameObject* showTemplate(const std::string& templateName, plat::GameObject* parent,
                                        const Corvane::UI::UIArgs& args);

 public:
  // -- end account and role services --

  // ---- shared helpers (also used by the account and role services)
  // Writes main id and sub id, the body, and hands the payload to the sender;
  // watched requests name their ids to the connection.
  void sendRequest(std::int16_t mainId, std::int8_t subId, bool watched,
                   const std::function<void(Corvane::Net::ByteBuffer&)>& body = {});
  // The same with the ids the waiting screen watches given apart (3039/7 watched as 3039/2).
  void sendRequestWatchedAs(std::int16_t mainId, std::int8_t subId, std::int16_t watchMain, std::int32_t watchSub,
                            const std::function<void(Corvane::Net::ByteBuffer&)>& body);
  void callHost(const std::string& method);
  void callHost(const std::string& method, const std::string& argument);
  plat::Prefs& prefs() const;
  const CommonSetting* settings() const;
  std::string lang() const;
  std::string model() const;
  std::string os() const;
  void popWarning(const std::string& text, bool translated) const;
  void popSuccess(const std::string& text) const;
  void popDialog(const std::string& text, bool translated, Callback cancel, Callback confirm) const;
  std::shared_ptr<DelyEvent> delay(float seconds, Callback action);
  void cancel(const std::shared_ptr<DelyEvent>& event);
  bool inLoginScene() const;
  static AccountPlatform accountChannel();
  static Platform platform();

 private:
  void sendPayload(Corvane::Net::ByteBuffer& payload, std::int16_t watchMain, std::int32_t watchSub);
  std::string activeSceneName() const;
  void openUrl(const std::string& url) const;
  void quitApplication() const;
  std::string probeList(const std::vector<std::string>& list, std::vector<std::string>& working, float& time);
  void armWatchdog();
  void writeVersionNumbers(Corvane::Net::ByteBuffer& b) const;
  // Channel bytes, token fields, device fields and OS, the tail of the login requests.
  void writeChannelAndDevice(Corvane::Net::ByteBuffer& b) const;
  void sendLoginMsg(std::int8_t subId, bool sized, const std::string& loginText);
  void deleteOldPackage(const std::string& latestVersion);
  void confirmUpdate(const std::string& url, bool wholePackage, const std::string& noticeKey,
                     const std::string& completeUrl);
  void queueLoadingSteps();

  LoginServices services_;
  std::shared_ptr<DelyEvent> watchdog_;
  std::shared_ptr<DelyEvent> retry_;
  std::shared_ptr<DelyEvent> regionEvent_;
  std::shared_ptr<DelyEvent> queueRetry_;
  // Lets timers and pump callbacks outlive the manager safely.
  std::shared_ptr<LoginManager*> self_;
  // The wiring inventory's entries of services_ and roleHooks while the manager lives.
  std::unique_ptr<HookTableEntry> servicesEntry_;
  std::unique_ptr<HookTableEntry> roleHooksEntry_;
};
