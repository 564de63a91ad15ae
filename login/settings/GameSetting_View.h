#pragma once
// The settings panel's view (panel tag GameSetting). Its class-level language
// announcement is used from the login screen's first frame on, before any
// panel exists.
#include <memory>

#include "core/Messenger.h"
#include "platform/bind/Signal.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"

namespace plat {
class Prefs;
}

namespace plat::ui {
class TextInput;
class Tweener;
}  // namespace plat::ui

namespace Corvane::Net {
class GameTcpClient;
}

class GameSetting_Model;
class LanguagePopupList;
class QlmPlayerInfo_View;

class GameSetting_View : public Corvane::UI::UIInterface {
 public:
  // An opening argument that opens the feedback form at once.
  static constexpr std::int32_t Type_GoFeedback = 1;
  // Set just before the application quits for a language change.
  static inline bool HasQuitGame = false;

  // Stores the localisation table's current language under "USER_LANGUAGE"
  // and sends it as the request 3015/1 on whatever connection is up (the
  // certify server's in "login", the game server's in "universe"); with no
  // connection the request is dropped. No reply is read. The process's stored
  // settings and connection.
  static void sendServerLanguage();
  static void sendServerLanguage(plat::Prefs& prefs, Corvane::Net::GameTcpClient& connection);

  // Registers the component name "GameSetting_View" (fields View,
  // bindAccountBtnObj, GiftNum) for templates. Idempotent.
  static void Register();

  GameSetting_View() = default;
  GameSetting_View(const GameSetting_View& other);

  std::shared_ptr<GameSetting_Model> model;
  plat::Ref<plat::ui::Tweener> mTween;
  // The feedback category list on "Layout/Feedback/Top/Feedback".
  plat::Ref<LanguagePopupList> pop;
  // The channel account panel on "Layout/QlmPlayerInfo".
  plat::Ref<QlmPlayerInfo_View> qlmView;
  plat::Ref<plat::GameObject> bindAccountBtnObj;
  plat::Ref<plat::ui::TextInput> GiftNum;

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const plat::CloneMap& map) override;

  // Arguments: none, or the integer Type_GoFeedback first.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}

  // Sets HasQuitGame and quits the application.
  static void restart();
  void SelectSupportType();
  void OnSupportMsgChange();
  void ShowBindButton(bool shown);

 private:
  void removeListeners();

  std::vector<Messenger::Subscription> listeners_;
  plat::bind::Subscription languageChoice_;
  plat::bind::Subscription supportText_;
};
