#pragma once
// What the settings panel, its pop-ups, the channel account panel, the debug
// login and the identity check reach outside themselves. An empty entry uses
// the process's own: its connection, host, stored settings, engine and login
// manager, so tests replace only what they watch.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Corvane::Net {
class ByteBuffer;
}

namespace Corvane::UI {
class UIInterface;
}

namespace plat {
class GameObject;
class Prefs;
}

class LoginManager;

struct SettingsServices {
  // Sends a request payload (ids included); watched requests name their ids
  // to the connection, others pass zeros.
  std::function<void(Corvane::Net::ByteBuffer& payload, std::int16_t watchMain, std::int32_t watchSub)> send;
  // A host application call with its arguments (none, or one text).
  std::function<void(const std::string& method, const std::vector<std::string>& args)> callHost;
  std::function<void()> quitApp;
  std::function<void(const std::string& soundId)> playSound;
  // The system clipboard. Empty: the text is not copied (logged once).
  std::function<void(const std::string& text)> copyText;
  std::function<plat::Prefs&()> prefs;
  std::function<LoginManager*()> loginManager;
  // Where pop-ups are placed: the panel manager's object in "universe".
  std::function<plat::GameObject*()> popupParent;
  // The main hub around the settings panel: the status bar's view, the main
  // theme, the home scene objects, and the pump's logout and exit.
  std::function<void(bool shown)> showStatusBar;
  std::function<void()> playMainTheme;
  std::function<void(bool visible)> setMainSceneVisible;
  std::function<void()> logout;
  std::function<void()> exitGame;
  // The camera fade before the introduction screens (black, fade out, 1.5 s after 0.5 s).
  std::function<void(std::function<void()> onFinish)> fadeToBlack;
};

SettingsServices& settingsServices();
// Replaces every entry (tests start from a fresh set).
void setSettingsServices(SettingsServices services);

// The entries with their fallbacks.
namespace settings_io {
void send(Corvane::Net::ByteBuffer& payload, std::int16_t watchMain, std::int32_t watchSub);
void callHost(const std::string& method, const std::vector<std::string>& args = {});
void quitApp();
void playSound(const std::string& soundId);
void copyText(const std::string& text);
plat::Prefs& prefs();
// Null while no login manager is registered.
LoginManager* loginManager();
// Null without a panel manager.
plat::GameObject* popupParent();
// Makes the template under popupParent at scale 1; null (logged) when it is
// missing or holds no view of the type.
Corvane::UI::UIInterface* instantiatePopupView(const std::string& templateName);
template <class View>
View* instantiatePopup(const std::string& templateName) {
  return dynamic_cast<View*>(instantiatePopupView(templateName));
}
void showStatusBar(bool shown);
void playMainTheme();
void setMainSceneVisible(bool visible);
void logout();
void exitGame();
void fadeToBlack(std::function<void()> onFinish);
}  // namespace settings_io
