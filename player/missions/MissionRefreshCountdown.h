#pragma once
// The time left until the daily missions refresh, as the mission screens show it.
// Main thread only.
#include <optional>
#include <string>

enum class MissionCountdownLook {
  // The time alone: "05:12:09".
  TimeOnly,
  // The label grey, the time gold: "[A1A1A1]<Mission_refresh>:[-] [F2B616]<time>[-]".
  GreyLabel,
  // The label as the screen colours it, the time gold: "<Mission_refresh>: [F2B616]<time>[-]".
  PlainLabel,
};

// None while the player counts no refresh (no player, or no refresh timer); the
// time is the timer's whole seconds left.
std::optional<std::string> MissionRefreshCountdown(MissionCountdownLook look);
