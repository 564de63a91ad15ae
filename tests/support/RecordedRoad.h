#pragma once
// What a loopback road records for its steps (tests and the road demos' step printer,
// tools/RoadDemoStep.h): the loopback client to a stand-in game server, each request
// since the last take ("main/sub" with its bytes) and each reply after the login (its
// id with its body), and the settling of a step: frames until the step's requests and
// replies have come. The panel manager and the warning banner are the rig's. Main
// thread only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/FakeGameServer.h"
#include "tests/support/LoopbackGameClient.h"
#include "tests/support/RoadRecord.h"
#include "tests/support/UiRig.h"

namespace testing_support {

class RecordedRoad : public RoadRecord {
 public:
  RecordedRoad(const ScriptedServer& server, std::function<void()> frame) : server_(server), frame_(std::move(frame)) {}

  // Connects, sends every request through the connection and logs in; false when the
  // connection or the snapshot fails.
  bool login() {
    client_ = recordingClient(std::chrono::seconds(10));
    return client_->connect(server_.address()) && client_->logIn();
  }
  // Closes the connection; the game's requests go nowhere after it.
  void close() { client_.reset(); }

  // Frames until every request is out, answered and applied, and the counts of
  // requests and replies since the last take have come; false when a wait ran out or
  // after 30 frames.
  bool settleFor(std::size_t requestCount, std::size_t replyCount) {
    if (!client_ ||
        !client_->settleUntil(server_, frame_,
                              [&] { return requests.size() >= requestCount && replies.size() >= replyCount; })) {
      return false;
    }
    frame_();  // a panel entered by a reply shows on the next frame
    return true;
  }

  // The key or text the warning banner shows (then forgotten); empty when none.
  static std::string warning() { return takeBannerWarning(); }

  // The rig's panel manager.
  Corvane::UI::UIManager* manager = nullptr;

 private:
  const ScriptedServer& server_;
  std::function<void()> frame_;
  std::unique_ptr<LoopbackGameClient> client_;
};

}  // namespace testing_support
