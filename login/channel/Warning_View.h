#pragma once
// The debug login panel: a developer types a user id and a game server's
// host and port, and the client connects straight to that server, skipping
// the certify server. The login screen loads it from "DebugLoginView" when
// the e-mail login switch is off; it hides itself once the player data has
// been read.
#include <memory>
#include <string>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Warning_View;

class Warning_Model : public Corvane::UI::UIModel {
 public:
  static constexpr const char* kUserIdKey = "APPLE_USER_ID";
  // Stored settings naming the development game server, set by the deployment.
  // Without a host nothing is connected; without a port, kDefaultPort.
  static constexpr const char* kHostKey = "DEBUG_GAMESERVER_HOST";
  static constexpr const char* kPortKey = "DEBUG_GAMESERVER_PORT";
  static constexpr const char* kDefaultPort = "19806";
  static constexpr const char* kTapSound = "SE_tap_button_s";
  // A newer application's download address, set from a login refusal.
  static inline std::string APPURL;

  explicit Warning_Model(plat::Ref<Warning_View> owner);

  plat::Ref<Warning_View> view;
  plat::bind::Property<std::string> UserNameProperty;
  plat::bind::Property<std::string> URLProperty;
  plat::bind::Property<std::string> PortProperty;
  plat::bind::Property<bool> VisibleProperty{true};
  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<std::string> ContextProperty;
  plat::bind::Property<std::string> PWDProperty;

  // Stores the id, hides the form and connects to "host:port"; with no host
  // it warns and the form stays.
  void login();
  void quit();
  // Opens APPURL; only an http(s) address is opened.
  void download();
};

class Warning_View : public Corvane::UI::UIInterface {
 public:
  Warning_View() = default;
  Warning_View(const Warning_View& other) : Corvane::UI::UIInterface(other) {}

  // Registers the component name "Warning_View" for templates. Idempotent.
  static void Register();

  std::shared_ptr<Warning_Model> model;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}

 private:
  Messenger::Subscription playerLoaded_;
};
