#pragma once
// Process-level state and the host's lifecycle events (pause, focus, quit). Events are
// queued and delivered to behaviours at the host-events point of the next frame.
#include <vector>

namespace plat {

class Application {
 public:
  // Frames per second the run loop paces to; 0 or less runs as fast as it can.
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  bool runInBackground() const { return runInBackground_; }
  void setRunInBackground(bool run) { runInBackground_ = run; }
  bool screenNeverSleeps() const { return screenNeverSleeps_; }
  void setScreenNeverSleeps(bool never) { screenNeverSleeps_ = never; }

  // As last delivered.
  bool isPaused() const { return paused_; }
  bool isFocused() const { return focused_; }
  // Quit was asked for; OnApplicationQuit goes out at the next host-events point.
  bool isQuitting() const { return quitRequested_; }

  void QueuePause(bool paused) { queue_.push_back({Event::Pause, paused}); }
  void QueueFocus(bool focused) { queue_.push_back({Event::Focus, focused}); }
  void Quit() { quitRequested_ = true; }

 private:
  friend class Engine;
  struct Event {
    enum Kind { Pause, Focus } kind;
    bool value;
  };
  std::vector<Event> queue_;
  std::vector<Event> delivering_;
  int targetFrameRate_ = -1;
  bool runInBackground_ = false;
  bool screenNeverSleeps_ = false;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool quitDelivered_ = false;
};

}  // namespace plat
