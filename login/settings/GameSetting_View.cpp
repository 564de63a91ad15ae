/*
 * Runs the settings panel from creation to removal. Awake builds the model, binds it to the
 * template and finds the child components; show then starts the music, hides the main scene,
 * refreshes the model and subscribes to server events, whose answers go to the model or back to
 * this view. Those event listeners last from show to hide, while the two property subscriptions
 * made in Awake last until OnDestroy. Awake has to run before show, which otherwise does no more
 * than the base class does.
 */
#include "login/settings/GameSetting_View.h"

#include <utility>

#include "login/LoginManager.h"
#include "login/channel/QlmPlayerInfo_View.h"
#include "login/screen/LanguagePopupList.h"
#include "login/settings/GameSetting_Model.h"
#include "login/settings/SettingsServices.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/tween/Tweener.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIManager.h"

namespace {

// A missing child and a child without a T both give an empty Ref, so callers test the result
// instead of handling an error.
template <class T>
plat::Ref<T> componentAt(plat::GameObject& root, std::string_view path) {
  plat::GameObject* child = root.FindChild(path);
  T* found = child ? child->GetComponent<T>() : nullptr;
  return found ? plat::Ref<T>(found) : plat::Ref<T>();
}

}  // namespace

// The model, tween, lists and subscriptions are left empty in a copy, since Awake creates or finds
// them for each instance.
GameSetting_View::GameSetting_View(const GameSetting_View& other)
    : Corvane::UI::UIInterface(other), bindAccountBtnObj(other.bindAccountBtnObj), GiftNum(other.GiftNum) {}

void GameSetting_View::Register() {
  // The static initialiser runs its lambda on the first call only, which makes later calls
  // harmless repeats.
  static const bool registered = [] {
    plat::ui::TemplateRegistry::Register<GameSetting_View>(
        "GameSetting_View", [](GameSetting_View& view, plat::ui::FieldReader& fields) {
          // A field the template doesn't name keeps its default, an empty reference, and the
          // methods below test for that.
          if (fields.has("View")) fields.read("View", view.View);
          if (fields.has("bindAccountBtnObj")) fields.read("bindAccountBtnObj", view.bindAccountBtnObj);
          if (fields.has("GiftNum")) fields.read("GiftNum", view.GiftNum);
        });
    plat::ui::TemplateRegistry::Register<LanguagePopupList>("LanguagePopupList");
    return true;
  }();
  (void)registered;
}

// Passes on the same two references that the copy constructor carries over; a new copied reference
// needs a line in both places.
void GameSetting_View::RemapReferences(const plat::CloneMap& map) {
  UIInterface::RemapReferences(map);
  map.Remap(bindAccountBtnObj);
  map.Remap(GiftNum);
}

void GameSetting_View::Awake() {
  model = std::make_shared<GameSetting_Model>(plat::Ref<GameSetting_View>(this));
  initContext(model);
  // The subscriptions capture the bare pointer. That holds because the view owns the model and
  // releases both subscriptions in OnDestroy.
  GameSetting_Model* m = model.get();
  languageChoice_ = model->Locations.onSelectionChanged([m] { m->OnLanguageSelected(); });
  supportText_ = model->SupportMsgProperty.onChanged([m] { m->OnSupportMsgChange(); });
  if (auto* tween = gameObject().GetComponent<plat::ui::Tweener>()) mTween = plat::Ref<plat::ui::Tweener>(tween);
  pop = componentAt<LanguagePopupList>(gameObject(), "Layout/Feedback/Top/Feedback");
  if (LanguagePopupList* list = pop.get()) {
    plat::Ref<GameSetting_View> self(this);
    // This callback is stored in the list, not in a subscription the view can drop, so it holds a
    // Ref and does nothing once the view is gone.
    list->onChange = [self] {
      if (GameSetting_View* view = self.get()) view->SelectSupportType();
    };
  }
  qlmView = componentAt<QlmPlayerInfo_View>(gameObject(), "Layout/QlmPlayerInfo");
}

void GameSetting_View::OnDestroy() {
  removeListeners();
  languageChoice_.reset();
  supportText_.reset();
}

void GameSetting_View::removeListeners() { listeners_.clear(); }

void GameSetting_View::show(const Corvane::UI::UIArgs& args) {
  GameSetting_Model* m = model.get();
  if (!m) {
    UIInterface::show(args);
    return;
  }
  settings_io::playMainTheme();
  settings_io::setMainSceneVisible(false);
  // The base class gets an empty argument list; the original arguments are read further down for
  // the feedback request.
  UIInterface::show({});
  if (plat::ui::Tweener* tween = mTween.get()) tween->PlayForward();
  m->RefreshEntries();
  const LoginManager* manager = settings_io::loginManager();
  // Without a login manager the player doesn't count as a tourist, and the button is hidden.
  ShowBindButton(manager && manager->isTouristLogin);
  // With no first integer argument the pointer is null and the panel opens normally; a first
  // argument of 1 opens the feedback form, a 2 doesn't.
  const std::int32_t* kind = Corvane::UI::ArgAt<std::int32_t>(args, 0);
  if (kind && *kind == Type_GoFeedback) m->GoFeedback();
  // A repeated show replaces the listeners rather than adding to them.
  removeListeners();
  plat::Ref<GameSetting_View> self(this);
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::E_SUPPORT_RSP,
                                                 Listener<>(this, "SupportAccepted", [m] { m->OnSupportAccepted(); })));
  // Once the account is bound the button has no more use, so it disappears without the panel being
  // reopened.
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::PLAYER_BIND_ACCOUNT_RSP,
                                                 Listener<>(this, "AccountBound", [self] {
                                                   if (GameSetting_View* view = self.get()) view->ShowBindButton(false);
                                                 })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_SYSTEM_NOTICE, Listener<std::string>(this, "SystemNotice", [self](const std::string& text) {
        // The announcement needs both a living view to sit on and a panel manager; if either is
        // gone the text is dropped.
        Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
        if (GameSetting_View* view = self.get(); view && manager) manager->PopAnnounce(text, &view->gameObject());
      })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_URL_RSP,
      Listener<bool, std::string>(this, "Url", [m](const bool& ok, const std::string& text) { m->OnUrl(ok, text); })));
  m->FeedBackTextProperty.set(GameSetting_Model::isQlm() ? std::string("Support")
                                                         : Corvane::UI::Localize("GameSetting_Feedback"));
}

// Closes the channel panel along with this one and stops the server events; the next show
// subscribes again.
void GameSetting_View::hide() {
  if (QlmPlayerInfo_View* panel = qlmView.get()) panel->HideMySelf();
  removeListeners();
  UIInterface::hide();
}

// Undoes the hiding of the main scene done in show; hide leaves the scene's visibility alone.
void GameSetting_View::back() {
  settings_io::setMainSceneVisible(true);
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Back();
}

void GameSetting_View::restart() {
  // Set before quitting, so that code running during the shutdown already sees it.
  HasQuitGame = true;
  settings_io::quitApp();
}

void GameSetting_View::SelectSupportType() {
  LanguagePopupList* list = pop.get();
  if (list && model) model->RefreshSupportType(list->valueIndex());
}

void GameSetting_View::OnSupportMsgChange() {
  if (model) model->OnSupportMsgChange();
}

void GameSetting_View::ShowBindButton(bool shown) {
  if (plat::GameObject* button = bindAccountBtnObj.get()) button->SetActive(shown);
}
