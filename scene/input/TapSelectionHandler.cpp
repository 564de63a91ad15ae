/*
 * Announces taps that hit no object and lends the gesture system a pick camera while this handler
 * is enabled. The pick camera is global to the recognizers, so it is set on enable and given back
 * on disable.
 */
#include "scene/input/TapSelectionHandler.h"

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/MessageTable.h"
#include "platform/gesture/Recognizers.h"

void TapSelectionHandler::Awake() {
  plat::EnsureGesture<plat::TapRecognizer>(gameObject(), "OnTap").sendToSelection = true;
}

void TapSelectionHandler::SetPickCamera(plat::Camera* camera) {
  const bool enabledNow = isActiveAndEnabled();
  // The old camera must be released before pickCamera_ changes, because the release compares
  // against it. While disabled, the new one is only stored for OnEnable.
  if (enabledNow) releasePickCamera();
  pickCamera_ = plat::Ref<plat::Camera>(camera);
  if (enabledNow) OnEnable();
}

void TapSelectionHandler::OnEnable() {
  // With no camera set, the global pick camera stays as it is.
  if (plat::Camera* camera = pickCamera_.get()) plat::GestureRecognizer::setPickCamera(camera);
}

void TapSelectionHandler::OnDisable() { releasePickCamera(); }

// Another handler's camera set since is left in place.
void TapSelectionHandler::releasePickCamera() {
  plat::Camera* camera = pickCamera_.get();
  if (camera && plat::GestureRecognizer::PickCamera() == camera) plat::GestureRecognizer::setPickCamera(nullptr);
}

bool TapSelectionHandler::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  static const plat::MessageTable<TapSelectionHandler> table{{"OnTap", &TapSelectionHandler::OnTap}};
  return table.Invoke(*this, method, gesture) || Behaviour::ReceiveGesture(method, gesture);
}

void TapSelectionHandler::OnTap(const plat::Gesture& gesture) {
  if (gesture.selection) return;
  Messenger::Broadcast(EGameEvent::E_CLICK_3D_EMPTY);
}
