#pragma once
// The guide overlay on the shell's UI rig: an overlay root with the widget paths the
// overlay looks up (caption label with its typewriter, the talk box and the drone's
// viewport corners, the tip bar, the tap hand's tip bubble, a "Gesture" node with a
// "drag" child and its position tween), localisation entries, a player with a user id,
// and an object that records the taps forwarded to it.
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "guide/overlay/Help_View.h"
#include "guide/trigger/OverlayActions.h"
#include "platform/core/GameObject.h"
#include "platform/core/MessageTable.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/tween/Tweens.h"
#include "player/Player.h"
#include "tests/support/UiRig.h"

namespace overlay_tests {

// Counts the "OnClick" messages it gets.
class TapTarget : public plat::Behaviour {
 public:
  int clicks = 0;
  void OnClick() { ++clicks; }
  bool ReceiveMessage(std::string_view method, const std::string& text) override {
    static const plat::MessageTable<TapTarget> table{{"OnClick", &TapTarget::OnClick}};
    return table.Invoke(*this, method, text) || plat::Behaviour::ReceiveMessage(method, text);
  }
};

inline void resetOverlayStatics() {
  Help_Model::m_onFinishCallBack = nullptr;
  Help_Model::m_OnClickCallback = nullptr;
  Help_Model::helpName.clear();
  Player::player.reset();
}

struct OverlayRig : testing_support::UiRig {
  OverlayRig() : UiRig(&resetOverlayStatics) {
    resetOverlayStatics();
    RegisterOverlayActions();
    plat::ui::Localization::setLanguage("EN");
    plat::ui::Localization::SetTable("EN", {{"cap10", "0123456789"},
                                           {"cap4", "abcd"},
                                           {"talk1", "first line"},
                                           {"talk2", "second line"},
                                           {"talkId", "#54012 done"},
                                           {"talkHash", "#"},
                                           {"talkHashX", "#x marks"},
                                           {"tip", "tap here"},
                                           {"bar", "the bar"}});
    Player::player = std::make_shared<Player>();
    Player::player->UserId("1234567");
    start();
    Messenger::AddListener(EGameEvent::E_m_OnfingerClick, this, &OverlayRig::heardFinger);
    Messenger::AddListener(EGameEvent::E_TapToContinue, this, &OverlayRig::heardContinue);
    Messenger::AddListener(EGameEvent::E_ShowGesture, this, &OverlayRig::heardGesture);
    Messenger::AddListener(EGameEvent::E_SkipMovieBehavior, this, &OverlayRig::heardSkip);
    Messenger::AddListener(EGameEvent::E_Tap_To_Guide_Mask, this, &OverlayRig::heardMask);
  }
  ~OverlayRig() { stop(); }

  // The overlay made, woken and started (then made inactive unless `active`).
  Help_View& makeOverlay(bool active = true) {
    plat::GameObject& root = h.engine().CreateObject("HelpRoot", &ui.root());
    root.AddComponent<plat::ui::DataContext>();
    auto path = [&](const std::string& p) -> plat::GameObject& {
      plat::GameObject* at = &root;
      std::size_t from = 0;
      while (from <= p.size()) {
        const std::size_t slash = std::min(p.find('/', from), p.size());
        const std::string part = p.substr(from, slash - from);
        plat::GameObject* next = at->FindChild(part);
        at = next ? next : &h.engine().CreateObject(part, at);
        from = slash + 1;
      }
      return *at;
    };
    plat::GameObject& caption = path(Help_View::kCaptionLabel);
    caption.AddComponent<plat::ui::Label>();
    caption.AddComponent<plat::ui::Typewriter>();
    path(Help_View::kViewPortTL);
    path(Help_View::kViewPortBR);
    path(Help_View::kTipLabel).AddComponent<plat::ui::Label>();
    path(Help_View::kTapTips);
    path("Layout_Up/NpcTalk/Bottom/Label").AddComponent<plat::ui::Label>();
    path("Layout_Up/Gesture").AddComponent<GestureBehaviour>();
    path("Layout_Up/Gesture/drag").AddComponent<plat::ui::TweenPosition>();
    Help_View& view = root.AddComponent<Help_View>();
    h.frames(1);
    if (!active) root.SetActive(false);
    return view;
  }

  // An active object under the UI root at the path's last part, with a tap recorder.
  TapTarget& target(const std::string& name, plat::GameObject* parent = nullptr) {
    plat::GameObject& object = h.engine().CreateObject(name, parent ? parent : &ui.root());
    return object.AddComponent<TapTarget>();
  }

  Help_Model& model() { return *Help_View::Instance()->m_model; }

  int fingerClicks = 0, continues = 0, gestures = 0, skips = 0, masks = 0;

 private:
  void heardFinger() { ++fingerClicks; }
  void heardContinue() { ++continues; }
  void heardGesture() { ++gestures; }
  void heardSkip() { ++skips; }
  void heardMask() { ++masks; }
};

}  // namespace overlay_tests
