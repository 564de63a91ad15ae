/*
 * Puts the guide's overlay steps on screen: a pointing hand, a talk and captions. An action shows
 * its content through Help_View, then stores its chained action in a static slot of Help_Model
 * instead of running it, so the chain waits for that callback. Both hand actions use the click
 * slot, while talk and captions share the finish slot, so a later step with a chain replaces the
 * callback of an earlier one. A step without a chain leaves the slot as it was.
 */
#include "guide/trigger/OverlayActions.h"

#include <charconv>

#include "guide/overlay/Help_View.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiCamera.h"
#include "strategy/map/SlgGrid.h"

namespace guide_overlay {

// Pieces are neither trimmed nor dropped when empty: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty piece. The result therefore has at least one element, and callers that
// treat empty text as nothing must test it first.
std::vector<std::string> SplitKeys(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', from)) {
    parts.push_back(text.substr(from, comma - from));
    from = comma + 1;
  }
  // After a trailing comma, from equals text.size(), which substr accepts, so "a," ends with an
  // empty piece.
  parts.push_back(text.substr(from));
  return parts;
}

// Gives whole seconds by caption position, or an empty list if the text is empty or one piece is
// bad. For three captions, "3,5" returns 3 and 5 with a warning about the third, while "3, 5"
// returns nothing because from_chars does not skip the space. Delays beyond the caption count are
// returned without a warning.
std::vector<std::int32_t> ParseDelays(const std::string& text, std::size_t captionCount) {
  std::vector<std::int32_t> delays;
  if (text.empty()) return delays;
  for (const std::string& part : SplitKeys(text)) {
    std::int32_t seconds = 0;
    const char* last = part.data() + part.size();
    const auto [stop, error] = std::from_chars(part.data(), last, seconds);
    // from_chars reports no error for "3s", it just stops at the "s", so the stop position is
    // compared with the end too. "-1" parses cleanly and is caught by the sign test, and a number
    // too large for 32 bits sets error.
    if (part.empty() || error != std::errc() || stop != last || seconds < 0) {
      plat::log::warning("guide: caption delay \"" + part + "\" of \"" + text +
                         "\" is not a whole number of seconds; every caption stays half a second per character");
      return {};
    }
    delays.push_back(seconds);
  }
  if (delays.size() < captionCount) {
    plat::log::warning("guide: " + std::to_string(delays.size()) + " caption delays for " +
                       std::to_string(captionCount) + " captions; the others stay half a second per character");
  }
  return delays;
}

}  // namespace guide_overlay

namespace {

std::shared_ptr<Corvane::Trigger::Action> chainOf(const Corvane::Trigger::Action& action) { return action.callBackAction; }

// The chained action run by a slot; the slot holds it, so a trigger removed while its
// step waits still has a live chain.
Help_Model::Callback slotRunning(std::shared_ptr<Corvane::Trigger::Action> chained) {
  // The pointer is called without a test, so callers must pass a chain that is not null.
  return [chained] { chained->action(); };
}

}  // namespace

const plat::refl::EnumInfo& reflEnum(ShowGesture::GestureTypes) {
  using Types = ShowGesture::GestureTypes;
  static const plat::refl::EnumInfo info = plat::refl::describeEnum<Types>(
      "Corvane.Trigger.ShowGesture+GestureTypes",
      {{"none", Types::none}, {"tap", Types::tap}, {"drag", Types::drag}, {"pitchZoom", Types::pitchZoom},
       {"twist", Types::twist}});
  return info;
}

// A value without an entry in the enum table yields "" and not null, because ToString appends the
// result to a std::string, which must not be given a null pointer.
const char* gestureName(ShowGesture::GestureTypes type) {
  const std::string* name = reflEnum(type).nameOf(static_cast<std::int64_t>(type));
  return name ? name->c_str() : "";
}

void ShowGesture::placeHand() const {
  Help_View* overlay = Help_View::Instance();
  if (!overlay) return;
  // Without an anchor the overlay is still called, with gesture none and blank texts, so the mask
  // and click settings take effect although tips and tipBar are ignored.
  if (anchorHierarchy.empty()) {
    overlay->showGesture(GestureTypes::none, "", "", "", "", !IsMask, Help_View::kNoPosition, nullptr, CanOnclickMask);
  } else {
    overlay->showGesture(gesture, anchorHierarchy, endAnchorHierarchy, tips, tipBar, !IsMask, Help_View::kNoPosition,
                         nullptr, CanOnclickMask);
  }
}

// Runs whether or not placeHand found an overlay, so the click slot is set even when no hand was
// shown.
void ShowGesture::armTap() const {
  if (auto chained = chainOf(*this)) Help_Model::m_OnClickCallback = slotRunning(std::move(chained));
}

void ShowGesture::action() {
  placeHand();
  armTap();
}

std::string ShowGesture::ToString() const {
  std::string text = std::string("show Gesture[") + gestureName(gesture) + "]   ";
  if (anchorHierarchy.empty()) text += "Not init Anchor!";
  return text;
}

const plat::refl::Fields<ShowGesture>& ShowGesture::fields() {
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<ShowGesture>("ShowGesture")
                            .field("anchorHierarchy", &ShowGesture::anchorHierarchy)
                            .field("endAnchorHierarchy", &ShowGesture::endAnchorHierarchy)
                            .field("tips", &ShowGesture::tips)
                            .field("tipBar", &ShowGesture::tipBar)
                            .field("gesture", &ShowGesture::gesture)
                            .field("IsMask", &ShowGesture::IsMask)
                            .field("CanOnclickMask", &ShowGesture::CanOnclickMask)
                            .field("isDebug", &ShowGesture::isDebug);
  return f;
}

// The named object must be found even when a cell decides the place. Its own position is used if
// findByName is set or there is no board; otherwise the hand goes to the centre of cell m_x, m_y.
void ShowGestureAtPos::action() {
  Help_View* overlay = Help_View::Instance();
  if (!overlay) {
    ShowGesture::action();
    return;
  }
  plat::Engine* engine = plat::Engine::currentOrNull();
  plat::GameObject* object = engine && !name.empty() ? engine->Find(name) : nullptr;
  if (object) {
    plat::Vector3 point = object->transform().position();
    SlgGrid* grid = SlgGrid::instance();
    if (!findByName && grid) point = grid->GetCellCenter(m_x, m_y);
    plat::Camera* main = plat::Camera::main();
    plat::ui::UiCamera* ui = Help_View::EventCamera();
    if (main && ui) {
      // The point passes from the main camera to the UI camera as a viewport position, which is
      // relative to the view: what lies mid-view in the map lands mid-view in the UI. Clearing z
      // keeps the depth measured from the main camera out of the second conversion.
      plat::Vector3 viewport = main->WorldToViewportPoint(point);
      viewport.z = 0.0f;
      overlay->showGesture(gesture, anchorHierarchy, endAnchorHierarchy, tips, tipBar, !IsMask,
                           ui->ViewportToWorldPoint(viewport), object, CanOnclickMask);
    } else {
      plat::log::warning("guide: no main or UI camera to place the hand at \"" + name + "\"");
    }
  }
  // Reached also when the object or a camera is missing: no hand is placed then, but the click
  // slot still receives the chain.
  armTap();
}

const plat::refl::Fields<ShowGestureAtPos>& ShowGestureAtPos::fields() {
  // The base entry brings in the fields ShowGesture declares, so just the four added ones are
  // listed.
  static const auto f = plat::refl::Fields<ShowGestureAtPos>("ShowGestureAtPos")
                            .base<ShowGesture>()
                            .field("name", &ShowGestureAtPos::name)
                            .field("m_x", &ShowGestureAtPos::m_x)
                            .field("m_y", &ShowGestureAtPos::m_y)
                            .field("findByName", &ShowGestureAtPos::findByName);
  return f;
}

void ShowNpcTalk::action() {
  Help_View* overlay = Help_View::Instance();
  // The empty test has to come before SplitKeys, which would turn an empty text into one blank key
  // and open a talk with it. Returning here also leaves the finish slot untouched.
  if (!overlay || talkContentKey.empty()) return;
  overlay->showNpcTalk(guide_overlay::SplitKeys(talkContentKey), showNpcHead, isBlackMask);
  if (auto chained = chainOf(*this)) Help_Model::m_onFinishCallBack = slotRunning(std::move(chained));
}

const plat::refl::Fields<ShowNpcTalk>& ShowNpcTalk::fields() {
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<ShowNpcTalk>("ShowNpcTalk")
                            .field("talkContentKey", &ShowNpcTalk::talkContentKey)
                            .field("showNpcHead", &ShowNpcTalk::showNpcHead)
                            .field("isBlackMask", &ShowNpcTalk::isBlackMask);
  return f;
}

void ShowCaption::action() {
  Help_View* overlay = Help_View::Instance();
  if (!overlay || captionKeys.empty()) return;
  std::vector<std::string> keys = guide_overlay::SplitKeys(captionKeys);
  // keys.size() must be read before keys is moved from on the next line.
  std::vector<std::int32_t> delays = guide_overlay::ParseDelays(delyTime, keys.size());
  overlay->showCaption(std::move(keys), std::move(delays), false);
  if (auto chained = chainOf(*this)) Help_Model::m_onFinishCallBack = slotRunning(std::move(chained));
}

const plat::refl::Fields<ShowCaption>& ShowCaption::fields() {
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<ShowCaption>("ShowCaption")
                            .field("captionKeys", &ShowCaption::captionKeys)
                            .field("delyTime", &ShowCaption::delyTime);
  return f;
}

// Registration is per class and not inherited, so ShowGestureAtPos needs its own entry and kTag
// beside ShowGesture.
void RegisterOverlayActions() {
  using Corvane::Trigger::ActionFactory;
  ActionFactory::Register<ShowGesture>(ShowGesture::kTag);
  ActionFactory::Register<ShowNpcTalk>(ShowNpcTalk::kTag);
  ActionFactory::Register<ShowCaption>(ShowCaption::kTag);
  ActionFactory::Register<ShowGestureAtPos>(ShowGestureAtPos::kTag);
}
