#pragma once
// TouchRouter: turns the frame's touches into UI events (the routing rules are in
// UiCamera.h). One record per finger lives from its press to its release.
#include <map>

#include "platform/core/Input.h"
#include "platform/ui/UiCamera.h"

namespace plat {
class Engine;
}

namespace plat::ui {

class TouchRouter {
 public:
  TouchRouter() = default;
  ~TouchRouter();
  TouchRouter(const TouchRouter&) = delete;
  TouchRouter& operator=(const TouchRouter&) = delete;

  void Process(Engine& engine);
  // Fingers down now.
  std::size_t activeTouches() const { return touches_.size(); }

 private:
  void begin(const Touch& touch, float now);
  void move(TouchRecord& record, const Touch& touch, float now);
  void end(TouchRecord& record, bool canceled, float now);
  // Hit test at the record's position: updates hover, the record's current object and
  // the last world position; answers the camera that saw it (or the frontmost one).
  UiCamera* track(TouchRecord& record);

  std::map<int, TouchRecord> touches_;
  std::map<int, float> clickTimes_;
};

}  // namespace plat::ui
