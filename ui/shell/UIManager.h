#pragma once
// The panel manager of the "universe" scene. Every panel template is
// instantiated once as a child of the manager named after its UiTag and stays
// there; opening a panel activates its object and shows its view, closing it
// hides the view and deactivates the object. One panel is current at a time.
// The manager keeps a back history of tags, opens the first panel once the
// guide triggers are loaded, announces every switch on the event bus
// (E_uiSwitch, E_UiSwitch_HelpView, E_UiSwitch_EnterUI, in this order, each
// with the new current tag; a switch to None announces E_uiSwitch alone),
// makes a few pop-ups that do not stay among its children, and tells the
// toolkit's sprites which atlas holds a sprite name.
//
// Feature code opens panels only through it: Enter (keeping history), Jump
// (no history), Back, BackDefault, and JumpToOtherPage for task links.
// Main thread only.
#include <any>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/timer/TimeEvent.h"
#include "platform/bind/Signal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/TextInput.h"
#include "ui/services/preload/UIResourcesPreLoader.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UiTag.h"

class DialogSlg_View;

namespace Corvane::UI {

// Every UI atlas with the names of its sprites, in the order they were added.
using AtlasList = UIResourcesPreLoader::AtlasDictionary;

class UIManager : public MonoSingleton<UIManager> {
 public:
  // Delay between InitUI and the opening of the first panel.
  static constexpr float kFirstPanelDelaySeconds = 0.5f;
  // Notices pushed while nobody closes their pop-ups would stack copies without
  // end; the newest few are all a player can tell apart on screen anyway.
  static constexpr std::size_t kMaxOpenAnnouncements = 3;

  UIManager() = default;
  // A copy of the manager is refused by the singleton base when it wakes; it
  // keeps the settings only.
  UIManager(const UIManager& other) : MonoSingleton<UIManager>(other), ui2dCamera(other.ui2dCamera) {}
  ~UIManager() override;

  // Set with the scene; the manager's own operations do not read it.
  plat::Ref<plat::GameObject> ui2dCamera;
  // False until the first panel has been opened at start-up.
  bool initOver = false;
  plat::Ref<plat::GameObject> currentUIObject;
  UiTag currentTag = UiTag::None;
  UiTag prevTag = UiTag::None;
  // The first panel, chosen by InitUI.
  UiTag enter = UiTag::None;
  // Child object name -> view of that child.
  std::map<std::string, plat::Ref<UIInterface>, std::less<>> UI;
  // Panels that stay active at start-up until the first panel has opened.
  std::vector<std::string> delayHide;
  // The guide pop-up that is open; reads null once it destroyed itself.
  plat::Ref<plat::GameObject> GuideUI;
  // The strategic-map dialog, built once and again after it destroyed itself.
  plat::Ref<plat::GameObject> DialogSlgObj;
  plat::Ref<DialogSlg_View> DialogSlgView;
  // Tags never pushed on the history when another panel is entered from them.
  std::vector<UiTag> ignoreTag;
  // Pop-ups opened by LoadOtherView, one per view type.
  std::map<std::type_index, plat::Ref<UIInterface>> cachePopView;
  // Pop-ups opened by LoadOtherViewNamed, one per template name.
  std::map<std::string, plat::Ref<UIInterface>, std::less<>> cachePopViewNamed;
  // The text field being edited, as the toolkit records its selection; the
  // host's hide-keyboard callback deselects it.
  static plat::ui::TextInput* currentInput() { return plat::ui::TextInput::selection(); }
  // Filled at start-up by the panel preloader.
  AtlasList AllAtlasDic;
  // The back history; back() is the top, where Back goes.
  std::vector<UiTag> UIHistory;

  // Fills the lists, makes the panels (the panel preloader) and the atlas
  // map, and installs the sprites' atlas lookup.
  void Init() override;
  // Re-loads the current panel and forgets the previous tag, on every way
  // back to "login"; the scene change then destroys the manager.
  void Release() override;
  // First frame: asks the trigger engine to load the guide triggers.
  void Start() override;
  void OnDestroy() override;

  // Maps the panels among the manager's direct children and schedules the
  // first panel 0.5 s later.
  void InitUI();

  void Enter(UiTag tag, const UIArgs& args = {});
  void Jump(UiTag tag, const UIArgs& args = {});
  // With an empty history enters MainScreen with no arguments.
  void Back(const UIArgs& args = {});
  void BackDefault(UiTag tag, const UIArgs& args = {});
  void backPrev();
  // The switch itself. A tag that is not mapped is logged as an error and
  // changes nothing (a panel whose template was refused at start-up, warned
  // about then, changes nothing quietly); switching to the current panel shows
  // nothing again and announces nothing.
  void switchTo(UiTag tag, UiTag backTarget, const UIArgs& args);

  // The view of the current panel, or null.
  UIInterface* currentUI() const;
  // The root object of a mapped panel; null when it is not mapped or its view is gone.
  plat::GameObject* GetUIObject(UiTag tag) const;
  plat::GameObject* GetUIObject(std::string_view name) const;
  // The component T on a mapped panel's object; null (with a warning) when
  // the panel is not mapped or has no T.
  template <class T>
  T* GetView(UiTag tag) const {
    return GetView<T>(UiTagName(tag));
  }
  template <class T>
  T* GetView(std::string_view name) const {
    plat::GameObject* object = GetUIObject(name);
    T* view = object ? object->GetComponent<T>() : nullptr;
    if (!view) warnMissingView(name);
    return view;
  }

  // Opens a pop-up template beside the panels (under the manager's parent),
  // one per view type: the cached one while it is active in the hierarchy,
  // else a new copy. Shows it with args and returns it; null (with a warning)
  // when the template is missing or has no T. The base view type names no
  // pop-up, so pop-ups asked for as UIInterface are kept one per template name:
  // a hidden one left active must not answer for another template.
  template <class T>
  T* LoadOtherView(std::string_view path, const UIArgs& args = {}) {
    if constexpr (std::is_same_v<T, UIInterface>) {
      return LoadOtherViewNamed(path, args);
    } else {
      return loadBesidePanels<T>(cachePopView[std::type_index(typeid(T))], path, args);
    }
  }
  // The same for a pop-up whose view class its opener cannot name: one per
  // template name, so two such pop-ups open at once stay apart.
  UIInterface* LoadOtherViewNamed(std::string_view path, const UIArgs& args = {}) {
    return loadBesidePanels<UIInterface>(cachePopViewNamed[std::string(path)], path, args);
  }

  // Opens the rule guide of the tag unless one is open.
  void popGuide(UiTag tag, std::int32_t page = 1, std::int32_t guideType = 0);
  // The strategic-map dialog; a missing or blank message is ignored.
  void popDialogSlg(const std::string& msg, const std::string& info, std::function<void()> cancel);
  // A new reward tip; a missing or blank message is ignored.
  void popRewardTip(const std::string& msg, float seconds);
  // A new announcement pop-up under parent showing msg, over those open. At
  // most kMaxOpenAnnouncements stay open: the oldest is closed (not through
  // its Close: the queue's pop-up on screen is the new one) when one more comes.
  void PopAnnounce(const std::string& msg, plat::GameObject* parent);
  void Pop_DestroyDialog(const UIArgs& args);
  // A new copy of the tag's pop-up template under the manager at scale one,
  // shown with args; null (logged) when the template is missing or has no view.
  UIInterface* PopUnderRoot(UiTag tag, const UIArgs& args = {});
  // The same for a pop-up template that is not a tagged panel.
  UIInterface* PopUnderRoot(std::string_view templateName, const UIArgs& args = {});
  // Shown beside the current panel: no switch, no history, no announcement.
  void ShowChat();
  void ShowSlgStatusBar();

  // The first atlas, in the order added, that holds the sprite; null when none does.
  std::shared_ptr<const plat::ui::Atlas> GetAtlas(std::string_view spriteName) const;
  static bool AtlasHasThisSprite(const plat::ui::Atlas& atlas, std::string_view spriteName);

  // Deactivates the panel whose fade-out ended, once the first panel has opened.
  void fadeOverAction(const std::string& name, bool visible);

  // Follows a task link ("Tag:part:part"); needAddHistory chooses Enter or
  // Jump where the link kind leaves it open. A malformed link is logged and
  // opens nothing.
  void JumpToOtherPage(std::string_view finishTask, bool needAddHistory = true);
  // False when the history holds SLG anywhere (navigation began on the
  // strategic map); true otherwise, also without a panel manager.
  static bool IsQuickNaviComeFromMainScene();

 private:
  // The cached pop-up while it is active in the hierarchy, else a new copy of
  // the template; shown with args.
  template <class T>
  T* loadBesidePanels(plat::Ref<UIInterface>& cached, std::string_view path, const UIArgs& args) {
    T* view = dynamic_cast<T*>(cached.get());
    if (!view || !view->gameObject().activeInHierarchy()) {
      cached.reset();
      plat::GameObject* made = instantiateBesidePanels(path);
      view = made ? made->GetComponent<T>() : nullptr;
      if (!view) {
        if (made) warnMissingView(made->name());
        return nullptr;
      }
      cached = plat::Ref<UIInterface>(static_cast<UIInterface*>(view));
    }
    view->show(args);
    return view;
  }
  void openFirstPanel();
  // Makes a template instance under parent at scale one; null (logged) when
  // missing or not whole (ResourcesLoader::loadPanel).
  static plat::GameObject* instantiateUnder(std::string_view path, plat::GameObject* parent);
  plat::GameObject* instantiateBesidePanels(std::string_view path);
  static void warnMissingView(std::string_view name);
  void enterOrJump(UiTag tag, bool needAddHistory, const UIArgs& args);
  // Hides and destroys the oldest announcement pop-ups beyond kMaxOpenAnnouncements.
  void closeOldAnnouncements();
  // Activates and shows a mapped panel without making it current.
  void showBeside(UiTag tag);

  std::vector<plat::bind::Subscription> fadeSubscriptions_;
  // The announcement pop-ups PopAnnounce made that may still be open, oldest first.
  std::vector<plat::Ref<plat::GameObject>> openAnnouncements_;
  std::shared_ptr<DelyEvent> firstPanelTimer_;
  // Panels whose templates were refused at start-up; they never open.
  std::vector<std::string> refusedPanels_;
  bool atlasLookupInstalled_ = false;
};

}  // namespace Corvane::UI
