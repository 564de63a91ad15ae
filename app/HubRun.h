#pragma once
// What the main job does in "universe" once the road's first panel is the
// main screen: it waits for the screen to be ready and for the first queued
// pop-up's moment, then reports the main screen's and the status bar's bound
// texts and the pop-ups shown. Main thread only.
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "login/road/LoginRoad.h"

class HubRun {
 public:
  // Seconds after readiness by which the first queued pop-up has shown.
  static constexpr float kSettleSeconds = 0.3f;

  // True while the current panel is the main screen.
  static bool MainScreenFirst();
  // Call once a frame with the real time; true once ready and settled.
  bool Settled(float now);

  // "label: text" lines of the bound values the job prints.
  static std::vector<std::string> Texts();
  // The pop-up kinds shown so far, by name.
  static std::vector<std::string> PopUpsShown();

  // The main job's loop: frames (each followed by pace) until the road's
  // first panel is open and, on the main screen, the hub has settled; then
  // the report to out. With stay the frames go on until the seconds of real
  // time have passed, and a replay the server opens meanwhile is reported as it
  // opens and ends (ReplayWatch). 0 when the first panel opened, else 1.
  static int RunJob(LoginRoad& road, double seconds, bool stay, const std::function<void()>& pace, std::FILE* out);

  // The main job's road: the hub installed before the settings' own features and wired
  // to the login, each step printed to out as "corvane: STEP: DETAIL". None, after a
  // message to err, when the road cannot be made.
  static std::unique_ptr<LoginRoad> MakeRoad(LoginRoadSettings settings, std::FILE* out, std::FILE* err);

 private:
  std::optional<float> readyAt_;
};
