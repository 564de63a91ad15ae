#pragma once
// What the role panel and the introduction screen do to the home station
// scene, its cameras, sky, music, status bar and screen fades. The home
// scene's subsystem fills the entries when the game is wired; an empty entry
// does nothing, so the screens run (and are tested) without a home scene.
// Main thread only.
#include <cstdint>
#include <functional>

#include "login/role/CallIfSet.h"

enum class StatusBarMode { None, Main };
enum class SkyLight { None, MainStation };
enum class BackgroundMusic { Stopped, Main, Battle };

struct StationScene {
  // Locks or frees the main orbit camera.
  std::function<void(bool locked)> lockOrbitCamera;
  // Pinch zoom and motion of the main orbit camera.
  std::function<void(bool allowed)> orbitGestures;
  // The collider of "homeworld" under "HomeScene".
  std::function<void(bool enabled)> planetCollider;
  // The home planet's name tag.
  std::function<void()> showPlanetNameTag;
  // The status bar's mode, when there is a status bar.
  std::function<void(StatusBarMode mode)> statusBar;
  std::function<void(SkyLight light)> skyBox;
  std::function<void(BackgroundMusic music)> music;
  // The "Main Camera" object.
  std::function<void(bool active)> mainCamera;
  // "HomeScene" and "AsteroidFields" with the camera effects.
  std::function<void(bool shown)> homeScene;
  // The colonize-ship port prepares for the free station with this unique id.
  std::function<void(std::int32_t stationUid)> prepareColonizePort;
  std::function<void()> refreshColonizePort;
  // Fades the screen to or from black over the seconds, after the delay.
  std::function<void(bool toBlack, float seconds, float delay)> fadeScreen;
  // Shakes the main orbit camera's object by (0, 100, 0) over 10 s.
  std::function<void()> shakeCamera;
};

StationScene& stationScene();
// Replaces every entry (tests start from a fresh set).
void setStationScene(StationScene scene);
