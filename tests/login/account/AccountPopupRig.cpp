/*
 * Builds and tears down the surroundings the account pop-ups need, and drives them as a player
 * would. The constructor clears the process statics, installs package and prefs, registers
 * components, then wires the pop-ups to a login manager that records. open() sets the path that
 * at(), type() and click() work from, so a pop-up must be opened before its children are
 * addressed. connectPeer() switches from recording to a loopback connection, and nextRequest() is
 * of use only after it.
 */
#include "tests/login/account/AccountPopupRig.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "login/account/AccountComponents.h"
#include "login/account/AccountPopupWiring.h"
#include "login/account/POP_ChangeBind_View.h"
#include "login/account/POP_ModifyPwd_View.h"
#include "login/account/POP_Registe_View.h"
#include "login/account/POP_Sucess_View.h"
#include "net/wiring/GameConnection.h"
#include "platform/res/Package.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiCamera.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/Banner_View.h"
#include "ui/shell/ShellComponents.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UITopManager.h"

namespace account_testing {
namespace {

void resetStatics() {
  Corvane::UI::UITopManager::ResetForTests();
  Corvane::UI::setShellServices({});
  ResourcesLoader::ResetForTests();
  Messenger::ResetForTests();
  GeneralManager::ResetForTests();
  GameComponent::ResetForTests();
  plat::ui::Localization::Reset();
  setProcessServices({});
  setAccountPopupServices({});
  WireAccountPopups({});
  // Emptied a second time, so that nothing the wiring call above puts into the services stays
  // behind.
  setAccountPopupServices({});
  // The chosen region is static on these three models and would otherwise carry over into the next
  // test.
  POP_Registe_Model::nationCodeName.clear();
  POP_ModifyPwd_Model::nationCodeName.clear();
  POP_ChangeBind_Model::nationCodeName.clear();
}

}  // namespace

CountryTable fourRegions() {
  // The first row, the United States, is the one outside the code regions; the other four have
  // their names in the rig's EN table.
  return {{"美国", "U1"}, {"大陆", "C1"}, {"香港", "H1"}, {"台湾", "T1"}, {"澳门", "M1"}};
}

AccountPopupRig::AccountPopupRig() : ui(h) {
  resetStatics();
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::TapTap;
  GameComponent::PLATFORM_TYPE = Platform::Android;
  ProcessServices services;
  services.package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
  services.prefs = prefs;
  setProcessServices(std::move(services));
  RegisterShellComponents();
  RegisterAccountComponents();
  plat::ui::Localization::SetTable("EN", {{"NATION_PRC", "Mainland"},
                                          {"NATION_HK", "Hong Kong"},
                                          {"NATION_TW", "Taiwan"},
                                          {"NATION_MO", "Macau"},
                                          {"GanGetAgain", " to ask again"},
                                          {"Registe", "Register"},
                                          {"BIND", "Bind"}});

  LoginServices login = login_tests::recordingLoginServices(sent, host, savedPasswords, warnings);
  login.prefs = [this]() -> plat::Prefs& { return *prefs; };
  // Reads back the newest recorded password, so what the manager saves in a test is what it later
  // finds; nothing until the first save.
  login.savedPassword = [this]() -> std::optional<std::string> {
    if (savedPasswords.empty()) return std::nullopt;
    return savedPasswords.back();
  };
  login.activeScene = [] { return std::string("login"); };
  manager = std::make_unique<LoginManager>(std::move(login));
  manager->region = 1;
  WireAccountPopups([this] { return manager.get(); });
  // Set after the wiring so that this answer is the one in force; it reads the member at each
  // call, so a test may flip loginScene at any time.
  accountPopupServices().inLoginScene = [this] { return loginScene; };

  h.frames(1);
  overlayRoot = &h.engine().CreateObject("Overlay", &ui.root());
  overlayRoot->setLayer(8);
  overlayRoot->AddComponent<Corvane::UI::UITopManager>();
  sceneParent = &h.engine().CreateObject("Panels", &ui.root());
  sceneParent->setLayer(8);
}

AccountPopupRig::~AccountPopupRig() {
  // The connection belongs to the process and outlives the rig, so its own hooks go back in place
  // of the one that refers to this rig. They were saved only if connectPeer() ran.
  if (peer) {
    auto connection = Corvane::Net::gameConnection();
    connection->DisConnect();
    connection->hooks() = std::move(connectionHooks_);
  }
  // The pop-ups go while the manager they are wired to still exists.
  if (plat::GameObject* root = h.engine().Find("UIRoot")) h.engine().DestroyImmediate(*root);
  // Dropped by hand because the lists its services write to are declared after it and would be
  // destroyed before it.
  manager.reset();
  resetStatics();
}

plat::GameObject& AccountPopupRig::open(const std::string& templateName, const Corvane::UI::UIArgs& args) {
  plat::Ref<plat::GameObject> made =
      ResourcesLoader::loadInstance(templateName, plat::Ref<plat::GameObject>(sceneParent));
  EXPECT_TRUE(made) << templateName;
  // The path uses the name of the built object: a child "Ok" of an object "X" is found at
  // "UIRoot/Panels/X/Ok". Opening another pop-up moves at() to that one.
  base_ = "UIRoot/Panels/" + made->name();
  if (auto* view = made->GetComponent<Corvane::UI::UIInterface>()) view->show(args);
  h.frames(1);
  return *made;
}

void AccountPopupRig::connectPeer() {
  peer = std::make_unique<testing_support::LoopbackPeer>();
  auto connection = Corvane::Net::gameConnection();
  connectionHooks_ = connection->hooks();
  connection->hooks().protocolAccess = [this](const std::string& key) {
    watched.push_back(key);
    return std::string();
  };
  // False is the expected result of both calls; that the link is up shows in the peer's accept().
  EXPECT_FALSE(connection->PreConect(testing_support::LoopbackPeer::kHost, peer->portText()));
  EXPECT_FALSE(connection->Connect());
  EXPECT_TRUE(peer->accept());
  // Without the recording send, requests leave by the manager's own route over the connection and
  // no longer reach `sent`.
  manager->services().send = nullptr;
}

std::vector<std::uint8_t> AccountPopupRig::nextRequest() {
  auto connection = Corvane::Net::gameConnection();
  // CheckSend runs on both sides of the receive: before it to get a waiting request out, after it
  // to settle that write ahead of the next request.
  connection->CheckSend();
  std::vector<std::vector<std::uint8_t>> frames = peer->receiveFrames(1);
  connection->CheckSend();
  return frames.empty() ? std::vector<std::uint8_t>{} : std::move(frames.front());
}

void AccountPopupRig::type(const std::string& child, const std::string& text) {
  // The player clears the field first.
  plat::GameObject* object = h.engine().Find(at(child));
  if (auto* input = object ? object->GetComponent<plat::ui::TextInput>() : nullptr) input->setValue("");
  EXPECT_TRUE(ui.type(at(child), text)) << child;
  blur();
}

void AccountPopupRig::blur() {
  plat::ui::UiCamera::SetSelectedObject(nullptr);
  // The frame lets the pop-up notice the lost focus and run its checks before the test looks at
  // the result.
  h.frames(1);
}

std::string AccountPopupRig::takeWarning() {
  Banner_View* banner = Corvane::UI::UITopManager::warningView();
  if (!banner) return {};
  // Taking the key empties it, so a second call returns nothing until a new warning is shown.
  return std::exchange(banner->msgKey, std::string());
}

std::string AccountPopupRig::toast() const {
  plat::GameObject* object = Corvane::UI::UITopManager::successObj();
  auto* view = object ? object->GetComponent<POP_Sucess_View>() : nullptr;
  return view && view->m_model ? view->m_model->Msg.get() : std::string();
}

bool AccountPopupRig::startsWith(const std::vector<std::uint8_t>& bytes, const Bytes& prefix) {
  const auto& p = prefix.data();
  // The size is compared first, as std::equal would otherwise read past the end of a shorter
  // request.
  return bytes.size() >= p.size() && std::equal(p.begin(), p.end(), bytes.begin());
}

bool AccountPopupRig::endsWith(const std::vector<std::uint8_t>& bytes, const Bytes& suffix) {
  const auto& s = suffix.data();
  // Walks both from the back: for 1 2 3 and the suffix 2 3 it compares 3 with 3, then 2 with 2,
  // and stops there.
  return bytes.size() >= s.size() && std::equal(s.rbegin(), s.rend(), bytes.rbegin());
}

}  // namespace account_testing
