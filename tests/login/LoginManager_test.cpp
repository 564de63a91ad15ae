/*
 * Feeds a LoginManager stored preferences, settings and server replies through a Rig, then checks
 * the fields, events, timers and log lines that result. Replies are built as raw bytes or protobuf
 * messages and handed straight to a handler, so no socket is involved. A fresh Rig per case keeps
 * manager state from leaking, but platform, channel and the region labels are static and have to
 * be set or put back by the tests. The loading test also runs a Harness, whose frames move the
 * real scene load along. The last test replays well-formed bodies cut at each length.
 */
#include <gtest/gtest.h>

#include "core/GeneralManager.h"
#include "platform/core/Scene.h"
#include "proto/CertifyProto.pb.h"
#include "tests/login/LoginManagerRig.h"
#include "tests/support/Harness.h"

namespace loginmgr_tests {
namespace {

TEST(LoginManager, StoredLanguageSurvivesARestart) {
  struct Case {
    const char* stored;  // null: nothing stored
    bool english;
    const char* expected;
  };
  // A stored code that is known wins over the setting: VN stays VN with english true, and JA stays
  // JA with english false. With nothing stored the setting picks EN or CN, and the unknown XX
  // falls back the same way, here to CN.
  for (const Case& c : {Case{nullptr, true, "EN"}, Case{nullptr, false, "CN"}, Case{"VN", true, "VN"},
                        Case{"JA", false, "JA"}, Case{"XX", false, "CN"}, Case{"", true, "EN"}}) {
    Rig rig;
    if (c.stored) rig.prefs.SetString("USER_LANGUAGE", c.stored);
    rig.settings.英文 = c.english;
    rig.manager->Init();
    EXPECT_EQ(rig.language, c.expected) << (c.stored ? c.stored : "(none)");
    // Init writes its choice back, so after the XX case the preference holds CN and the next start
    // reads a known code.
    EXPECT_EQ(rig.prefs.GetString("USER_LANGUAGE"), c.expected);
  }
}

TEST(LoginManager, InitRefillsTheListsUnlessReloading) {
  Rig rig;
  rig.settings.服务器地址 = {"d1.test:1", "d2.test:2"};
  rig.settings.海外版服务器地址 = {"o1.test:3"};
  rig.manager->Init();
  EXPECT_EQ(rig.manager->CenterServerUrl, rig.settings.服务器地址);
  EXPECT_EQ(rig.manager->CenterServerUrl2, rig.settings.海外版服务器地址);
  ASSERT_EQ(rig.manager->loadItems.size(), 2u);

  // With isReload set, Init must leave a server list chosen at run time alone, although the
  // settings still hold two other addresses. The load items are rebuilt even then.
  rig.manager->CenterServerUrl = {"picked.test:1"};
  rig.manager->isReload = true;
  rig.manager->Init();
  EXPECT_EQ(rig.manager->CenterServerUrl, std::vector<std::string>{"picked.test:1"});
  EXPECT_EQ(rig.manager->loadItems.size(), 2u);  // queued afresh, not appended
}

// Takes a list of pairs rather than a map so that a test can send the same country twice.
Proto::LOGIC_CLIENT_MOB_SMS_INFO nations(const std::vector<std::pair<std::string, std::string>>& list) {
  Proto::LOGIC_CLIENT_MOB_SMS_INFO message;
  for (const auto& [country, code] : list) {
    Proto::nation* n = message.add_nation_info();
    n->set_country(country);
    n->set_sms_code(code);
  }
  return message;
}

TEST(LoginManager, CountryListReplacesTheOldOneOnlyWhenWhole) {
  Rig rig;
  rig.replyMessage(&LoginManager::FIRST_RSP, 7055, nations({{"大陆", "86"}, {"香港", "852"}}));
  const CountryList first{{"大陆", "86"}, {"香港", "852"}};
  EXPECT_EQ(rig.manager->allCountries, first);

  // Two replies that must not touch the list: one names a country twice, the other announces 9
  // message bytes and carries one. Each logs one error under FIRST_RSP, which makes the count of 2
  // below.
  EXPECT_NO_THROW(rig.replyMessage(&LoginManager::FIRST_RSP, 7055, nations({{"台湾", "886"}, {"台湾", "887"}})));
  EXPECT_NO_THROW(rig.reply(&LoginManager::FIRST_RSP, 7055, Bytes().i32(9).u8(0x0A)));
  EXPECT_EQ(rig.manager->allCountries, first);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Error, "FIRST_RSP"), 2);

  // An empty list is still a whole reply, so it does replace the old one.
  rig.replyMessage(&LoginManager::FIRST_RSP, 7055, nations({}));
  EXPECT_TRUE(rig.manager->allCountries.empty());
}

TEST(LoginManager, RegionReply) {
  struct Case {
    Platform platform;
    AccountPlatform channel;
    bool withInt;
    std::int16_t region;
    std::int32_t stored;
    const char* language;
  };
  // The region sent is not always the region stored: TapTap on Android gets 2 and keeps 1, while
  // TapTap on IOS keeps the 2. In these cases the language is EN when TapTap ends up with region
  // 1, and JA otherwise.
  for (const Case& c : {Case{Platform::Android, AccountPlatform::TapTap, false, 2, 1, "EN"},
                        Case{Platform::Android, AccountPlatform::haiwai, true, 2, 2, "JA"},
                        Case{Platform::Android, AccountPlatform::huawei, false, 1, 1, "JA"},
                        Case{Platform::IOS, AccountPlatform::TapTap, false, 2, 2, "JA"},
                        Case{Platform::IOS, AccountPlatform::TapTap, true, 1, 1, "EN"}}) {
    Rig rig;
    GameComponent::PLATFORM_TYPE = c.platform;
    GameComponent::AccountPLATFORM_TYPE = c.channel;
    auto tips = rig.listen<>(EGameEvent::E_RefreshTips);
    auto regions = rig.listen<std::int32_t>(EGameEvent::E_Refresh_Region);
    Bytes body;
    body.b(c.withInt);
    // The integer is present only when the leading flag is true, so the region sits right after
    // the flag or four bytes further on. No expectation depends on 77; it only has to be read
    // past.
    if (c.withInt) body.i32(77);
    body.i16(c.region);
    rig.reply(&LoginManager::GET_PLANTFORM_BY_VERSION, 5004, body);
    EXPECT_EQ(rig.manager->region, c.stored);
    EXPECT_EQ(rig.language, c.language);
    EXPECT_EQ(LoginManager::InChina, "<InChina>");
    EXPECT_EQ(tips->size(), 1u);
    // The tips event is raised at once, but the region event waits for a timer: nothing at 0.9,
    // then exactly one event at 0.9 + 0.1 = 1.0. It carries the stored region, not the one sent.
    rig.advance(0.9);
    EXPECT_TRUE(regions->empty());
    rig.advance(0.1);
    EXPECT_EQ(*regions, (std::vector<std::tuple<std::int32_t>>{{c.stored}}));
  }
  // These labels are static and outlive each Rig, so they are set back by hand to keep the text
  // checked above from reaching later tests.
  LoginManager::InChina = "国内";
  LoginManager::OutChina = "国外";
}

TEST(LoginManager, CutShortRegionReplyChangesNothing) {
  Rig rig;
  rig.manager->region = 2;
  // The flag promises a four-byte integer and then a region, but only two bytes follow. The region
  // has to keep its 2, and no timer may be left that would announce a region later.
  EXPECT_NO_THROW(rig.reply(&LoginManager::GET_PLANTFORM_BY_VERSION, 5004, Bytes().b(true).i16(1)));
  EXPECT_EQ(rig.manager->region, 2);
  EXPECT_TRUE(rig.timers.empty());
}

TEST(LoginManager, ShortCodesAndRegionLayouts) {
  // A name outside the known ones, such as Mars, gets 86, the same code as 大陆.
  for (const auto& [country, code] : std::vector<std::pair<std::string, std::string>>{
           {"香港", "852"}, {"台湾", "886"}, {"澳门", "853"}, {"大陆", "86"}, {"", "86"}, {"Mars", "86"}}) {
    EXPECT_EQ(LoginManager::GetShortCode(country), code) << country;
  }
  Rig rig;
  // Region 0 shares layout 1 with region 1; only region 2 switches to layout 2.
  for (const auto& [region, layout] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}}) {
    rig.manager->region = region;
    EXPECT_EQ(rig.manager->ChooseRegionAction(), layout);
  }
}

TEST(LoginManager, CenterServerByRegion) {
  Rig rig;
  // The chosen pair holds one address per region. While the test has set no region, the filled
  // lists decide: with only CenterServerUrl2 filled the second address is returned, and once
  // CenterServerUrl is filled the first one is. After that, region 2 or 1 picks its own address.
  rig.manager->ChooseCenterServerUrl = {"dom.test:1", "ovs.test:2"};
  rig.manager->CenterServerUrl2 = {"ovs.test:2"};
  EXPECT_EQ(rig.manager->getCenterServerURL(), "ovs.test:2");
  rig.manager->CenterServerUrl = {"dom.test:1"};
  EXPECT_EQ(rig.manager->getCenterServerURL(), "dom.test:1");
  rig.manager->region = 2;
  EXPECT_EQ(rig.manager->getCenterServerURL(), "ovs.test:2");
  rig.manager->region = 1;
  EXPECT_EQ(rig.manager->getCenterServerURL(), "dom.test:1");
  // With no chosen addresses the URL is empty even though a region is set, and ConnectCenterServer
  // must then start no connection.
  rig.manager->ChooseCenterServerUrl.clear();
  EXPECT_EQ(rig.manager->getCenterServerURL(), "");
  rig.manager->ConnectCenterServer();
  EXPECT_TRUE(rig.connects.empty());
}

TEST(LoginManager, UnInitializeAndHandlerTable) {
  Rig rig;
  rig.manager->loginState = 2;
  rig.manager->giftSid = 4;
  rig.manager->needReload = true;
  rig.manager->async = std::make_shared<plat::SceneLoad>("universe");
  rig.manager->UnInitialize();
  EXPECT_EQ(rig.manager->loginState, 0);
  EXPECT_EQ(rig.manager->giftSid, 0);
  EXPECT_FALSE(rig.manager->needReload);
  EXPECT_FALSE(rig.manager->async);

  rig.manager->RegistNetHandler();
  for (const std::int16_t id : {1241, 1240, 1242, 1026, 1248, 1095, 1108, 1324, 1074, 1001, 3002, 3003, 3004, 1100,
                                1117, 1308, 1309, 1310, 1315, 1314, 1311, 1319, 2073, 5001, 1370, 5002, 7055, 5004}) {
    EXPECT_TRUE(GeneralManager::FindHandler(id)) << id;
  }
  Bytes body;
  body.i16(1100);
  Corvane::Net::ByteBuffer buffer{std::vector<std::uint8_t>(body.data())};
  // The message id leads the buffer and is read off first, because the handler receives the id as
  // an argument and expects the buffer to stand at the body.
  buffer.readShort();
  GeneralManager::FindHandler(1100)(1100, buffer);
  EXPECT_EQ(rig.pingResets, 1);
}

TEST(LoginManager, LoadingQueueHoldsTheSceneUntilItRunsOut) {
  testing_support::Harness harness;
  harness.engine().scenes().Register("universe", [](plat::Engine&) {});
  Rig rig;
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Qlm;
  rig.manager->services().activeScene = {};
  // Emptying the Rig's loader hook sends the load through the harness's engine, which is what lets
  // the frames below advance it.
  rig.manager->services().loadSceneAsync = {};  // the engine's loader
  float preloaded = 0.0f;
  int preloads = 0;
  rig.manager->services().initPreloader = [&] { ++preloads; };
  rig.manager->services().preloaderPercent = [&] { return preloaded; };
  int notificationsCleared = 0;
  rig.manager->services().clearLocalNotifications = [&] { ++notificationsCleared; };
  rig.manager->Init();

  rig.manager->loadNext();
  ASSERT_TRUE(rig.manager->currentLoadItem);
  EXPECT_EQ(rig.manager->currentLoadItem->m_info, "login_cacheResource");
  // loadNext only selects the item; its action is run separately, so one preload is counted here
  // rather than two.
  rig.manager->currentLoadItem->m_action();
  EXPECT_EQ(preloads, 1);
  preloaded = 1.0f;
  EXPECT_FLOAT_EQ(rig.manager->currentLoadItem->m_percent(), 1.0f);

  rig.manager->loadNext();
  EXPECT_EQ(rig.manager->currentLoadItem->m_info, "login_loadScene");
  EXPECT_FLOAT_EQ(rig.manager->currentLoadItem->m_percent(), 0.0f);
  rig.manager->currentLoadItem->m_action();
  harness.frames(3);
  EXPECT_FLOAT_EQ(rig.manager->currentLoadItem->m_percent(), 1.0f);  // prepared and held at 0.9
  EXPECT_NE(harness.engine().scenes().activeScene().name(), "universe");
  EXPECT_FALSE(rig.manager->async->isDone());

  // The queue is now empty, so this call ends the loading: it clears the current item and the
  // local notifications and releases the held scene, which becomes active within the next two
  // frames.
  rig.manager->loadNext();
  EXPECT_TRUE(rig.manager->isLoadOver);
  EXPECT_FALSE(rig.manager->currentLoadItem);
  EXPECT_EQ(notificationsCleared, 1);
  harness.frames(2);
  EXPECT_TRUE(rig.manager->async->isDone());
  EXPECT_EQ(harness.engine().scenes().activeScene().name(), "universe");
  EXPECT_EQ(rig.hostCalls(), (std::vector<std::string>{"zanduPost StartInitRes", "zanduPost InitResOver",
                                                       "zanduPost StartLoadScene", "zanduPost LoadSceneOver"}));
}

}  // namespace
}  // namespace loginmgr_tests

namespace loginmgr_tests {
namespace {

// Every cut of a well-formed body is a malformed reply: each handler of the
// login road logs it and returns, never throwing out to the pump.
TEST(LoginManager, EveryCutShortReplyIsHandledWithoutThrowing) {
  using Handler = void (LoginManager::*)(std::int16_t, Corvane::Net::ByteBuffer&);
  Bytes grant;
  grant.b(true).text("u-1").u8(2).text("a.test").text("1").text("b.test").text("2").b(false).text("CN");
  Bytes refusal;
  refusal.b(false).i8(1).text("https://x.test").text("msg");
  Bytes region;
  region.b(true).i32(5).i16(2);
  Bytes url;
  url.b(true).text("https://x.test");
  const std::string countries = nations({{"大陆", "86"}}).SerializeAsString();
  Bytes countryBody;
  countryBody.i32(static_cast<std::int32_t>(countries.size()))
      .append(std::vector<std::uint8_t>(countries.begin(), countries.end()));
  // Some handlers borrow a body made for another message, such as countryBody for 1311 and 1370.
  // That is enough here because only cut bodies are ever sent.
  const std::vector<std::tuple<Handler, std::int16_t, Bytes>> cases = {
      {&LoginManager::CONNECT_PORT_RSP, 1026, grant},      {&LoginManager::CONNECT_PORT_RSP, 1026, refusal},
      {&LoginManager::GET_PLANTFORM_BY_VERSION, 5004, region}, {&LoginManager::GET_URL_RSP, 1248, url},
      {&LoginManager::FIRST_RSP, 7055, countryBody},       {&LoginManager::UpdatePackage_Rsp, 1311, countryBody},
      {&LoginManager::ChangeCenterSever, 1370, countryBody}, {&LoginManager::PLAYER_LOGIN_RSP, 1001, url},
  };
  for (const auto& [handler, id, body] : cases) {
    // Runs from an empty body to one byte short of the whole. The region body has 1 + 4 + 2 = 7
    // bytes, which gives cuts 0 to 6.
    for (std::size_t cut = 0; cut < body.data().size(); ++cut) {
      Rig rig;
      Bytes part;
      part.append(std::vector<std::uint8_t>(body.data().begin(), body.data().begin() + cut));
      EXPECT_NO_THROW(rig.reply(handler, id, part)) << id << " cut at " << cut;
    }
  }
}

}  // namespace
}  // namespace loginmgr_tests
