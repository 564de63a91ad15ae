#include "platform/ar/ArSession.h"

namespace plat::ar {

namespace {
std::shared_ptr<ArSession>& current() {
  static std::shared_ptr<ArSession> session;
  return session;
}
}  // namespace

void FakeArSession::Run(const WorldTrackingConfiguration& configuration, bool resetTracking, bool removeExistingAnchors) {
  running = true;
  ++runs;
  lastConfiguration = configuration;
  lastResetTracking = resetTracking;
  lastRemoveAnchors = removeExistingAnchors;
}

void FakeArSession::Pause() {
  running = false;
  ++pauses;
}

void FakeArSession::DeliverFrame() {
  if (running) frameUpdated.Send(pose);
}

void FakeArSession::DeliverAnchor(const PlaneAnchor& anchor) {
  if (running) anchorAdded.Send(anchor);
}

// The pointer does not own the session: replacing the session may destroy it.
ArSession* CurrentSession() { return current().get(); }
void SetCurrentSession(std::shared_ptr<ArSession> session) { current() = std::move(session); }

}  // namespace plat::ar
