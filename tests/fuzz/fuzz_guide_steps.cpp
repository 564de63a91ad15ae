// Guide steps from outside texts (the triggers file's action fields and the package's
// localisation entries) run against a headless overlay on a still clock: the first
// byte picks the step, the rest is split at the first newline into the field and the
// localised text it names. Nothing may crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "guide/overlay/Help_View.h"
#include "guide/trigger/OverlayActions.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/binding/DataContext.h"
#include "player/Player.h"
#include "tests/fuzz/StillEngine.h"

namespace {

// Builds the object tree under HelpRoot on the first call and returns the same view afterwards, so
// the overlay and its player are shared by all inputs of a process.
Help_View& overlay() {
  static Help_View* view = [] {
    plat::Engine& engine = fuzz_support::stillEngine();
    plat::GameObject& root = engine.CreateObject("HelpRoot");
    root.AddComponent<plat::ui::DataContext>();
    plat::GameObject& layout = engine.CreateObject("Layout_Up", &root);
    plat::GameObject& caption = engine.CreateObject("Caption", &layout);
    plat::GameObject& bottom = engine.CreateObject("Bottom", &caption);
    plat::GameObject& label = engine.CreateObject("Label", &bottom);
    label.AddComponent<plat::ui::Label>();
    label.AddComponent<plat::ui::Typewriter>();
    engine.CreateObject("NpcTalk", &layout);
    engine.CreateObject("Tip", &layout).AddComponent<plat::ui::Label>();
    engine.CreateObject("Gesture", &layout).AddComponent<GestureBehaviour>();
    // The same language name is used for the table that each input sets, so the two have to change
    // together.
    plat::ui::Localization::setLanguage("EN");
    Player::player = std::make_shared<Player>();
    Player::player->UserId("1234567");
    // Added last, when the objects and components beneath the root already exist.
    return &root.AddComponent<Help_View>();
  }();
  return *view;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    plat::log::setEcho(false);
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  // Only the first newline splits: "a\nb\nc" gives field "a" and text "b\nc". Without a newline
  // the whole rest is the field and the text is empty.
  const std::size_t newline = rest.find('\n');
  const std::string field = rest.substr(0, newline);
  const std::string text = newline == std::string::npos ? std::string() : rest.substr(newline + 1);
  Help_View& view = overlay();
  // Both the field and the fixed key "k" lead to the input's text, so a step can reach it whatever
  // the field holds. If the field is itself "k", the two entries agree.
  plat::ui::Localization::SetTable("EN", {{field, text}, {"k", text}});
  switch (data[0] % 5) {
    case 0: {
      ShowCaption caption;
      // Puts the known key ahead of the raw field, which may hold commas of its own and so add
      // further parts.
      caption.captionKeys = "k," + field;
      caption.delyTime = text;
      caption.action();
      view.m_model->SkipClick();
      break;
    }
    case 1: {
      ShowNpcTalk talk;
      // Here the raw field comes first and the known key last, the reverse of the caption case;
      // two taps follow the action.
      talk.talkContentKey = field + ",k";
      talk.action();
      view.m_model->TapToContinue();
      view.m_model->TapToContinue();
      break;
    }
    case 2: {
      ShowGesture gesture;
      gesture.anchorHierarchy = field;
      gesture.endAnchorHierarchy = text;
      gesture.tips = "k";
      gesture.gesture = static_cast<ShowGesture::GestureTypes>(data[0] % 5);
      gesture.action();
      view.m_model->TapClick();
      break;
    }
    case 3: {
      // Calls two static text readers directly, without running a step on the shared overlay.
      std::int32_t animation = 0;
      (void)Help_Model::filterLine(text, animation);
      (void)Help_View::ResolveBuildingPath(field);
      break;
    }
    default: {
      ShowGestureAtPos at;
      at.name = field;
      // Bit 3 varies independently of the choice of case: byte 4 gives false and byte 9 gives
      // true, and both arrive here.
      at.findByName = (data[0] & 8) != 0;
      at.action();
      break;
    }
  }
  // These callbacks are static and outlive the step, so they are cleared to keep one input's
  // callback from firing during the next.
  Help_Model::m_onFinishCallBack = nullptr;
  Help_Model::m_OnClickCallback = nullptr;
  return 0;
}
