#pragma once
// The least of the guide overlay: the action its click target runs once at the player's
// next tap, then forgets.
#include <functional>
#include <string>

class Help_Model {
 public:
  Help_Model() = delete;

  static inline std::function<void()> m_OnClickCallback;
  // The node a firing guide trigger points the overlay at (least form: the overlay
  // itself reads it once it is built).
  static inline std::string helpName;

  // The tap on the click target: runs the held callback, if any, once.
  static void OnClickTarget() {
    std::function<void()> callback = std::move(m_OnClickCallback);
    m_OnClickCallback = nullptr;
    if (callback) callback();
  }
};
