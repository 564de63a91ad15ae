/*
 * Runs the whole login panel on the rig and checks it from outside: host callbacks, bus events,
 * clicks and frames go in; model properties, recorded calls, preferences and log lines come out.
 * State that the start reads is set before open(), while events are sent after it, since the panel
 * only listens once started. Two tests swap the download hook for a real PackageDownload, one over
 * a scripted client and one over a local HTTP server.
 */
#include "login/screen/LoginScreen_View.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "login/package/PackageFile.h"
#include "login/screen/LanguagePopupList.h"
#include "login/settings/GameSetting_View.h"
#include "net/GameTcpClient.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/web/CurlHttpClient.h"
#include "player/Player.h"
#include "tests/login/screen/LoginScreenRig.h"
#include "tests/support/FakeHttp.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/HexBytes.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/TempDir.h"
#include "ui/services/sound/AudioAdapter.h"
#include "ui/shell/PopupContracts.h"

namespace {

using login_testing::FakeStep;
using login_testing::LoginScreenRig;
using plat::LogLevel;

// Takes the place of pop-ups these tests do not exercise. It keeps the text it is given and has a
// context whose UIState tells whether it was opened.
class PopupProbe : public Corvane::UI::UIInterface, public Corvane::UI::AnnouncePopup {
 public:
  PopupProbe() = default;
  // Copies the base but not `msg`, so an instance copied from another starts with empty text.
  PopupProbe(const PopupProbe& other) : Corvane::UI::UIInterface(other) {}
  // Makes a new model per instance, so opening one pop-up does not mark another as open.
  void Awake() override { initContext(std::make_shared<Corvane::UI::UIModel>()); }
  void Clear() override {}
  void back() override {}
  void SetMsg(const std::string& text) override { msg = text; }
  std::string msg;
};

class LoginScreenViewTest : public ::testing::Test {
 protected:
  // The rig member is already constructed here. The name must be registered before a probe panel
  // is loaded from its template.
  LoginScreenViewTest() { plat::ui::TemplateRegistry::Register<PopupProbe>("PopupProbe"); }

  // The pop-up of that name stood in for by a view that records what it is given.
  void addProbe(const std::string& name) { rig.addProbePopup(name, "PopupProbe"); }
  // The pop-up views loaded beside the panel, in load order.
  std::vector<PopupProbe*> probes() {
    // Looks at direct children of the UI root only; children without the probe component, such as
    // the login panel, are skipped.
    std::vector<PopupProbe*> found;
    plat::GameObject& root = rig.ui.root();
    for (std::size_t i = 0; i < root.childCount(); ++i) {
      if (auto* probe = root.GetChild(i)->GetComponent<PopupProbe>()) found.push_back(probe);
    }
    return found;
  }

  // Matches the whole recorded string, arguments included: "setPlatForm 2,27" is found,
  // "setPlatForm" alone is not.
  bool has(const std::string& call) const {
    return std::find(rig.calls.begin(), rig.calls.end(), call) != rig.calls.end();
  }
  // Reads the child's own flag, not its parents', and expects the child to exist.
  bool active(const std::string& child) { return rig.view->gameObject().FindChild(child)->activeSelf(); }

  LoginScreenRig rig;
};

TEST_F(LoginScreenViewTest, StartShowsTheScreenAndAsksTheHostForItsPlatform) {
  // Set before open() because the start copies the stored id into the model's static TmpUserID.
  rig.prefs->SetString("TMP_USER_ID", "t-9");
  rig.open();
  // The order matters here as well as the content. The version line "version=1.23.4" arrives as
  // the full text plus its first two numbers, 1 and 23.
  EXPECT_EQ(rig.calls, (std::vector<std::string>{"fadeIn", "init", "setVersion 1.23.4 1 23", "getFastServer"}));
  EXPECT_EQ(rig.hostMethods(), (std::vector<std::string>{"getPlatForm"}));
  LoginScreen_Model& model = rig.model();
  EXPECT_EQ(model.Version(), "1.23.4");
  EXPECT_EQ(rig.ui.text(rig.at("Version")), "1.23.4");
  EXPECT_EQ(model.LangIcon(), "IC_flag_1");
  EXPECT_EQ(LoginScreen_Model::TmpUserID(), "t-9");
  ASSERT_EQ(model.Locations.size(), 14u);
  EXPECT_EQ(model.Locations.at(0)->Name(), "China");
  // Icon numbers run one ahead of the index: entry 13 has IC_flag_14.
  EXPECT_EQ(model.Locations.at(13)->Icon(), "IC_flag_14");
  model.InitLocations();
  EXPECT_EQ(model.Locations.size(), 14u) << "a second fill adds nothing";
  EXPECT_TRUE(model.ShowLoginButton());
  EXPECT_FALSE(GameComponent::IS_DEBUG);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_OnPlayerLoaded), 1u);
  EXPECT_EQ(LoginScreen_View::ins(), rig.view);
}

TEST_F(LoginScreenViewTest, SavedUserHidesTheLoginButtons) {
  rig.prefs->SetString("APPLE_USER_ID", "u-1");
  rig.open();
  EXPECT_FALSE(rig.model().ShowLoginButton());
  // The click finds no usable button, so no login request joins getPlatForm in the host's list.
  EXPECT_FALSE(rig.ui.click(rig.at("Buttons/Enter")));
  EXPECT_EQ(rig.hostMethods(), (std::vector<std::string>{"getPlatForm"}));
}

TEST_F(LoginScreenViewTest, DebugModeOpensTheDebugPanelInsteadOfTheHost) {
  // Added before open(), since the debug pop-up is loaded during the panel's start.
  addProbe("DebugLoginView");
  rig.settings->邮箱登录 = false;
  rig.open();
  EXPECT_TRUE(GameComponent::IS_DEBUG);
  EXPECT_TRUE(rig.hostMethods().empty());
  EXPECT_TRUE(rig.model().ShowTips());
  ASSERT_EQ(probes().size(), 1u);
  EXPECT_TRUE(probes()[0]->context->UIState());
}

TEST_F(LoginScreenViewTest, ReturnToLoginReconnectsWithoutTheModelsInit) {
  // A reload takes the other branch of the start: no version, no location list and no question to
  // the host, just the reconnect.
  rig.reload = true;
  rig.open();
  EXPECT_TRUE(has("reloginInit"));
  EXPECT_FALSE(has("getFastServer"));
  EXPECT_EQ(rig.model().Version(), "");
  EXPECT_TRUE(rig.model().Locations.empty());
  EXPECT_TRUE(rig.hostMethods().empty());
}

TEST(LoginScreenVersionFile, BadFileStopsTheStartWithAnError) {
  struct Case {
    const char* file;
    bool missing;
  };
  // Three ways to fail: no file at all, a version with a single number, and a version on the third
  // line where the good file has it on the fourth.
  for (const Case& c : {Case{"", true}, Case{"a\nb\nc\nversion=7\n", false}, Case{"a\nb\nversion=1.2", false}}) {
    LoginScreenRig rig;
    rig.versionFile = c.file;
    rig.missingVersionFile = c.missing;
    rig.open();
    EXPECT_EQ(rig.log.count(LogLevel::Error, "version-android"), 1) << c.file;
    // No listener is registered and the host is not asked, so the error ends the start before
    // either step.
    EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_OnPlayerLoaded), 0u);
    EXPECT_TRUE(rig.hostMethods().empty());
  }
  // An empty file is not an error: the start goes on to getFastServer and merely skips setVersion.
  LoginScreenRig rig;
  rig.versionFile = "";
  rig.open();
  EXPECT_EQ(rig.calls, (std::vector<std::string>{"fadeIn", "init", "getFastServer"})) << "an empty file sets nothing";
}

TEST_F(LoginScreenViewTest, HostCallbacksReachThePanel) {
  rig.open();
  LoginScreen_Model& model = rig.model();
  plat::DesktopHost& host = *rig.host;

  EXPECT_TRUE(host.inject("SetPlatform", "2,27"));
  EXPECT_TRUE(has("setPlatForm 2,27"));
  EXPECT_FALSE(model.ShowTips()) << "channel 27 keeps the tips hidden";
  EXPECT_EQ(model.Channel(), "Qlm");
  host.inject("SetPlatform", "1,13");
  EXPECT_TRUE(model.ShowTips());
  EXPECT_EQ(model.Channel(), "huawei");
  // Taken after the two good reports, so the loop's effect shows as any growth beyond this count.
  const std::size_t recorded = rig.calls.size();
  // In order: empty, one field, a word for a number, three fields, and 300, which is refused as a
  // channel. The last four log a warning each.
  for (const char* bad : {"", "2", "two,27", "2,27,1", "2,300"}) host.inject("SetPlatform", bad);
  EXPECT_EQ(rig.calls.size(), recorded) << "nothing recorded for a malformed report";
  EXPECT_EQ(rig.log.count(LogLevel::Warning, "SetPlatform"), 4) << "the empty text is ignored silently";

  host.inject("SetQuick", "TRUE");
  EXPECT_TRUE(GameComponent::isQuick);
  // Sent while the flag is true, so a text that is neither true nor false shows that it keeps the
  // old value rather than clearing it.
  host.inject("SetQuick", "yes");
  EXPECT_TRUE(GameComponent::isQuick);
  host.inject("SetQuick", "false");
  EXPECT_FALSE(GameComponent::isQuick);

  host.inject("SetIDFA", "ad-1,vd-1");
  // With no second field the first value is replaced and the stored IDFV stays at "vd-1".
  host.inject("SetIDFA", "ad-2");
  EXPECT_EQ(GameComponent::IOS_IDFA, "ad-2");
  EXPECT_EQ(GameComponent::IOS_IDFV, "vd-1");
  host.inject("SetSerialNumber", "sn-1,aid-1");
  EXPECT_EQ(GameComponent::ANDROID_SERIAL, "sn-1");
  EXPECT_EQ(GameComponent::ANDROID_ID, "aid-1");
  // Identifiers go into text fields of the login request: bytes that are not UTF-8 are refused.
  host.inject("SetIDFA", "ad-\xff,vd-\xfe");
  host.inject("SetSerialNumber", "sn-\xff,aid-\xfe");
  EXPECT_EQ(GameComponent::IOS_IDFA, "ad-2");
  EXPECT_EQ(GameComponent::IOS_IDFV, "vd-1");
  EXPECT_EQ(GameComponent::ANDROID_SERIAL, "sn-1");
  EXPECT_EQ(GameComponent::ANDROID_ID, "aid-1");
  // One warning per refused report, not per field, although both fields in each report are bad.
  EXPECT_EQ(rig.log.count(LogLevel::Warning, "is not UTF-8"), 2);

  host.inject("QuickLoginSuc", "tok-1,ch,uid");
  // Arrives under another callback name but ends in the same quickLoginSuc hook.
  host.inject("MuMuLoginSuc", "tok-2,ch,uid");
  // Has no commas, so it is ignored with a warning, as is "wx-secret" below; together they make
  // the two counted warnings.
  host.inject("QuickLoginSuc", "secret-token");
  host.inject("WeChatLoginSuccessCallBack", "wx-1,Ace");
  host.inject("WeChatLoginSuccessCallBack", "wx-secret");
  EXPECT_TRUE(has("quickLoginSuc tok-1,ch,uid"));
  EXPECT_TRUE(has("quickLoginSuc tok-2,ch,uid"));
  EXPECT_TRUE(has("loginSuccessCallBack wx-1,Ace"));
  EXPECT_EQ(rig.log.count(LogLevel::Warning, "was ignored"), 2);
  // Tokens and device identifiers must stay out of the log, whether the report was accepted or
  // ignored, so a warning must not quote its input.
  for (const char* secret : {"secret-token", "wx-secret", "tok-1", "ad-1", "vd-1", "sn-1", "aid-1"}) {
    EXPECT_FALSE(rig.log.contains(secret)) << secret;
  }

  host.inject("GooglePlayLoginFailedCallBack", "17");
  host.inject("WeChatLoginFailedCallBack", "18");
  EXPECT_EQ(rig.warnings, (std::vector<std::string>{"Google Center Login Failed", "WeChat Login Failed"}));

  // Puts the panel into a busy state first, so that the callback has both a hidden button and a
  // text to undo.
  model.ShowLoginButton(false);
  model.Info("busy");
  host.inject("ExpireFailed", "expired");
  EXPECT_TRUE(model.ShowLoginButton());
  EXPECT_EQ(model.Info(), "");
}

TEST_F(LoginScreenViewTest, CallbacksStopWithThePanel) {
  rig.open();
  plat::Destroy(rig.view->gameObject());
  // Destroy takes effect with the next frame; until then the panel would still be there.
  rig.ui.frames(1);
  EXPECT_EQ(LoginScreen_View::ins(), nullptr);
  // The host still accepts the injection, so what proves the panel is detached is the missing
  // setPlatForm record.
  EXPECT_TRUE(rig.host->inject("SetPlatform", "2,13"));
  EXPECT_FALSE(has("setPlatForm 2,13"));
  // Broadcasting with no listener left must be harmless; the count below shows that the panel
  // removed its own.
  Messenger::Broadcast(EGameEvent::E_OnPlayerLoaded);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_OnPlayerLoaded), 0u);
}

TEST_F(LoginScreenViewTest, PickingALanguageStoresAndAnnouncesIt) {
  testing_support::LoopbackPeer peer;
  Corvane::Net::GameTcpClient certify;
  // Both calls return false when they succeed; the accept below confirms that the connection
  // exists.
  ASSERT_FALSE(certify.PreConect(testing_support::LoopbackPeer::kHost, peer.portText()));
  ASSERT_FALSE(certify.Connect());
  ASSERT_TRUE(peer.accept());
  // Replaces the rig's recording hook with the real sender, so the choice travels to the peer as a
  // network frame. It refers to the local client, which has to live as long as the hook can be
  // called.
  LoginScreen_View::hooks().sendServerLanguage = [&] { GameSetting_View::sendServerLanguage(*rig.prefs, certify); };
  rig.open();

  ASSERT_TRUE(rig.ui.click(rig.at("LangList/Chinese")));
  // Sending is queued; this pushes the frame to the socket so that the peer can receive it.
  certify.CheckSend();
  auto frames = peer.receiveFrames(1);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(testing_support::hexOf(std::string(frames[0].begin(), frames[0].end())), "C7 0B 01 02 43 4E");
  EXPECT_EQ(rig.model().LangIcon(), "IC_flag_2");
  EXPECT_EQ(plat::ui::Localization::language(), "CN");
  EXPECT_EQ(rig.prefs->GetString("USER_LANGUAGE"), "CN");

  // Calls the list directly because the value has no entry to click. The unknown name falls back
  // to "EN", which is stored over the "CN" chosen before.
  rig.view->gameObject().GetComponentInChildren<LanguagePopupList>()->choose("Deutsch");
  EXPECT_EQ(rig.model().LangIcon(), "IC_flag_0") << "a value outside the list is language 0";
  EXPECT_EQ(rig.prefs->GetString("USER_LANGUAGE"), "EN");
  certify.DisConnect();
}

TEST_F(LoginScreenViewTest, LanguageListIsIgnoredWhileTheButtonsAreHidden) {
  rig.prefs->SetString("APPLE_USER_ID", "u-1");
  rig.open();
  // The entry itself still takes the click, so the refusal comes from the panel: nothing is sent
  // and no language is stored.
  ASSERT_TRUE(rig.ui.click(rig.at("LangList/Chinese")));
  EXPECT_FALSE(has("sendServerLanguage"));
  EXPECT_FALSE(rig.prefs->HasKey("USER_LANGUAGE"));
}

TEST_F(LoginScreenViewTest, StoredLanguageShowsItsFlagAndIsKept) {
  rig.prefs->SetString("USER_LANGUAGE", "VN");
  rig.open();
  // A platform report after the start must not replace the stored language either.
  rig.host->inject("SetPlatform", "2,1");
  EXPECT_EQ(rig.model().LangIcon(), "IC_flag_15");
  EXPECT_EQ(rig.prefs->GetString("USER_LANGUAGE"), "VN") << "the screen's start writes no language";
}

TEST_F(LoginScreenViewTest, QueueCountdownRunsDownOncePerSecond) {
  rig.open();
  LoginScreen_Model& model = rig.model();
  ASSERT_FALSE(active("Waiting"));
  Messenger::Broadcast(EGameEvent::E_PLAYER_LOGIN_RSP, false, 5);
  EXPECT_TRUE(active("Waiting"));
  EXPECT_TRUE(model.ShowWaiting());
  // The first second is taken off at once, so a wait of 5 is shown as 4.
  EXPECT_EQ(model.EstimatedTime(), Player::getRemainTime(4));
  rig.h.advance(1.0f);
  EXPECT_EQ(model.EstimatedTime(), Player::getRemainTime(3));

  Messenger::Broadcast(EGameEvent::E_PLAYER_LOGIN_RSP, false, 60);
  // The new message does not restart at 60. It takes one more second off the running count: 4,
  // then 3 after the tick, then 2 here.
  EXPECT_EQ(model.EstimatedTime(), Player::getRemainTime(2)) << "a running countdown keeps its seconds";
  // Long enough for the remaining two seconds to run out and the waiting panel to close.
  rig.h.advance(3.1f);
  EXPECT_FALSE(model.ShowWaiting());
  EXPECT_EQ(model._estimatedTime, 0);

  Messenger::Broadcast(EGameEvent::E_PLAYER_LOGIN_RSP, false, 0);
  EXPECT_FALSE(model.ShowWaiting()) << "no seconds: cleared at once";
  // A successful login ignores its seconds: 9 starts no countdown.
  Messenger::Broadcast(EGameEvent::E_PLAYER_LOGIN_RSP, true, 9);
  EXPECT_FALSE(model.ShowWaiting());
  EXPECT_EQ(model._estimatedTime, 0);
}

TEST_F(LoginScreenViewTest, UpdateOfferStopsTheCountdownAndDownloadsThePackage) {
  testing_support::TempDir data;
  auto http = std::make_shared<testing_support::FakeHttpClient>();
  // Builds the real download over the scripted client. The version "1.3" ends up in the file name
  // kes_v1.3.apk inside the temporary directory.
  LoginScreen_View::hooks().makeDownload = [&](const std::string& url, bool mandatory, PackageDownloadHooks steps) {
    return std::make_unique<PackageDownload>(PackageDownloadSetup{http, data.path(), data / "installed.apk", "1.3"},
                                             std::move(steps), url, mandatory);
  };
  rig.open();
  Messenger::Broadcast(EGameEvent::E_PLAYER_LOGIN_RSP, false, 5);
  Messenger::Broadcast(EGameEvent::E_UpdatePackage_Rsp, std::string("https://cdn.example/p.apk"), true);
  // Remembered after the offer; two seconds of a live countdown would have changed this text.
  const std::string left = rig.model().EstimatedTime();
  rig.h.advance(2.0f);
  EXPECT_EQ(rig.model().EstimatedTime(), left) << "the download stopped the countdown";
  EXPECT_TRUE(has("hideEmailLogin"));
  EXPECT_EQ(rig.model().Info(), "package_Download");

  http->last().complete(200, "APK-BYTES", "");
  // Frames are needed for the panel to pick up the finished answer, write the file and ask the
  // host to install it.
  rig.ui.frames(3);
  EXPECT_EQ(data.read("kes_v1.3.apk"), "APK-BYTES");
  EXPECT_TRUE(has("clearUpdating"));
  ASSERT_FALSE(rig.host->calls().empty());
  EXPECT_EQ(rig.host->calls().back(), (plat::HostCall{"installApp", {(data / "kes_v1.3.apk").string()}}));
}

// The web client's worker answers in real time: frames run until the panel shows
// what was sent; the bound only keeps a broken build from hanging.
TEST_F(LoginScreenViewTest, ProgressRisesWhileThePackageArrivesInPieces) {
  testing_support::TempDir data;
  testing_support::FakeHttpServer server;
  // 40,000 bytes in pieces of 10,000 make four pieces, so each released piece is worth a quarter
  // of the bar.
  testing_support::FakeHttpServer::Reply reply{200, std::string(40'000, 'k')};
  reply.pieceBytes = 10'000;
  server.serve("/kes.apk", reply);
  auto http = std::make_shared<plat::web::CurlHttpClient>(packageHttpSettings());
  LoginScreen_View::hooks().makeDownload = [&](const std::string& url, bool mandatory, PackageDownloadHooks steps) {
    return std::make_unique<PackageDownload>(PackageDownloadSetup{http, data.path(), data / "installed.apk", "1.3"},
                                             std::move(steps), url, mandatory);
  };
  // Evaluates the condition once more after the loop, so running out of time yields false and the
  // caller's assertion fails.
  auto framesUntil = [&](auto condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < giveUp) {
      rig.ui.frames(1);
      std::this_thread::yield();
    }
    return condition();
  };
  rig.open();
  Messenger::Broadcast(EGameEvent::E_UpdatePackage_Rsp, server.url("/kes.apk"), true);
  rig.ui.frames(2);
  // The request is under way but no piece has been released, so the bar must not move on its own.
  EXPECT_EQ(rig.model().Progress(), 0.0f);

  // Stops at three because the fourth piece completes the download, which the lines after the loop
  // check separately.
  for (int piece = 1; piece <= 3; ++piece) {
    SCOPED_TRACE(piece);
    server.releasePieces(1);
    ASSERT_TRUE(framesUntil([&] { return rig.model().Progress() >= 0.25f * piece; }));
    // An exact comparison works because 0.25, 0.5 and 0.75 have exact float values.
    EXPECT_EQ(rig.model().Progress(), 0.25f * piece) << "no more than has arrived";
    EXPECT_EQ(rig.model().Info(), "package_Download");
    EXPECT_FALSE(has("clearUpdating"));
  }
  server.releasePieces(1);
  // Waits for the completion hook rather than for a full bar, since the file is read right after.
  ASSERT_TRUE(framesUntil([&] { return has("clearUpdating"); }));
  EXPECT_EQ(rig.model().Progress(), 1.0f);
  EXPECT_EQ(data.read("kes_v1.3.apk"), reply.body);
}

TEST_F(LoginScreenViewTest, LoadingQueueFillsTheBarAndEntersUniverse) {
  bool universeBuilt = false;
  rig.h.engine().scenes().Register("universe", [&](plat::Engine&) { universeBuilt = true; });
  std::shared_ptr<plat::SceneLoad> load;
  LoginScreenHooks& hooks = LoginScreen_View::hooks();
  // Copied out before the hook is replaced, so the new one can still advance the rig's queue and
  // then add the scene handling.
  auto takeNext = hooks.loadNext;
  hooks.loadNext = [&, takeNext] {
    takeNext();
    if (rig.current && rig.current->info == "login_loadScene") {
      load = rig.h.engine().scenes().LoadSceneAsync("universe");
      // Holds the loaded scene back; it may take over only when the queue has run dry, which the
      // last line of this hook detects.
      load->setAllowSceneActivation(false);
    }
    if (!rig.current && load) load->setAllowSceneActivation(true);
  };
  rig.queue = {FakeStep{"login_cacheResource", 1.0f}, FakeStep{"login_loadScene", 0.0f}};
  rig.open();
  LoginScreen_Model& model = rig.model();

  Messenger::Broadcast(EGameEvent::E_OnPlayerLoaded);
  ASSERT_TRUE(rig.current);
  EXPECT_EQ(rig.current->started, 1);
  EXPECT_EQ(model.Info(), "Caching");
  EXPECT_TRUE(model.ShowTips());
  EXPECT_TRUE(active("ProgressBar"));
  EXPECT_FALSE(active("IosProgress"));
  // At 0.01 per frame, 51 frames bring the bar to 0.51, while the text shows 50%.
  rig.ui.frames(51);
  EXPECT_NEAR(model.Progress(), 0.51f, 1e-4);
  EXPECT_EQ(model.Info(), "Caching (50%)");

  // Together with the 51 before, these make the 100 frames a full bar needs; the queue then moves
  // on and the bar starts again at 0.
  rig.ui.frames(49);
  ASSERT_TRUE(rig.current);
  EXPECT_EQ(rig.current->info, "login_loadScene") << "the bar took 100 frames however fast the step was";
  EXPECT_EQ(model.Progress(), 0.0f);
  rig.current->percent = 0.3f;
  // The bar reaches 0.3 after about 30 frames and waits there for the rest, because the step has
  // got no further.
  rig.ui.frames(60);
  EXPECT_NEAR(model.Progress(), 0.3f, 1e-4);
  EXPECT_FALSE(universeBuilt);

  rig.current->percent = 1.0f;
  // The missing 0.7 takes about 70 frames; the others leave time for the queue to end and the
  // scene to change. The panel is gone afterwards, so `model` must not be used any more.
  rig.ui.frames(80);
  EXPECT_TRUE(universeBuilt);
  EXPECT_EQ(rig.h.engine().scenes().activeScene().name(), "universe");
  EXPECT_EQ(LoginScreen_View::ins(), nullptr) << "the panel went with the login scene";
}

TEST_F(LoginScreenViewTest, IndicatorModeHidesTheBarAndItsText) {
  rig.iosProgress = true;
  // Stays at half, so the step is still running when the widgets are checked.
  rig.queue = {FakeStep{"login_cacheResource", 0.5f}};
  rig.open();
  Messenger::Broadcast(EGameEvent::E_OnPlayerLoaded);
  rig.ui.frames(5);
  EXPECT_TRUE(rig.model().ShowIosProgress());
  EXPECT_TRUE(active("IosProgress"));
  EXPECT_FALSE(active("ProgressBar"));
  EXPECT_EQ(rig.model().Info(), "");
}

TEST_F(LoginScreenViewTest, FinishedQueueOnlyFadesTheMusic) {
  // Set after the rig's reset and before open(), because the start decides whether the music
  // plays.
  GameComponent::m_isBGSoundOpen = true;
  rig.open();
  plat::audio::AudioSource* music = rig.view->bgm->audioSrc.get();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  // The queue is empty, so loading ends at once: no step starts, the tips stay hidden and the
  // music fades out within two seconds.
  Messenger::Broadcast(EGameEvent::E_OnPlayerLoaded);
  rig.h.advance(2.0f);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(rig.model().ShowTips());
}

TEST_F(LoginScreenViewTest, ChannelLoadOverAsksThePumpForItsQuickLoginOnce) {
  rig.open();
  // The hook clears the flag as it is read, so the first of the three frames acts on it and the
  // other two find nothing.
  rig.xiaomiLoadOver = true;
  rig.ui.frames(3);
  EXPECT_EQ(std::count(rig.calls.begin(), rig.calls.end(), "checkQuickLogin"), 1);
}

TEST_F(LoginScreenViewTest, EveryAnnouncementGetsItsOwnPopUp) {
  addProbe("POP_Announce");
  rig.open();
  Messenger::Broadcast(EGameEvent::E_SYSTEM_NOTICE, std::string("first"));
  Messenger::Broadcast(EGameEvent::E_SYSTEM_NOTICE, std::string("second"));
  std::vector<std::string> shown;
  for (PopupProbe* probe : probes()) {
    shown.push_back(probe->msg);
    EXPECT_TRUE(probe->context->UIState());
  }
  // Both texts survive, so the second notice loaded a pop-up of its own instead of rewriting the
  // first.
  EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
}

TEST_F(LoginScreenViewTest, PolicyGateAsksOnlyFromTheSecondCall) {
  rig.open();
  EXPECT_FALSE(rig.view->PrivatePolicy());
  // The default of -1 tells a stored 0 from a missing key: the first call has to write the 0
  // without asking anything.
  EXPECT_EQ(rig.prefs->GetInt("Policy", -1), 0);
  EXPECT_FALSE(has("popPolicy"));
  // The refusal leaves the "policyRead" warning and the acceptance then sets `confirmPolicy`, both
  // within this call, so it can already return true.
  EXPECT_TRUE(rig.view->PrivatePolicy()) << "the rig refuses, then accepts";
  EXPECT_EQ(rig.warnings, (std::vector<std::string>{"policyRead"}));
  EXPECT_TRUE(rig.view->PrivatePolicy());
  EXPECT_TRUE(rig.confirmPolicy);
  // The third call found the policy confirmed and did not open the pop-up again.
  EXPECT_EQ(std::count(rig.calls.begin(), rig.calls.end(), "popPolicy"), 1);
}

}  // namespace
