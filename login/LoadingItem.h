#pragma once
// One step of the login loading queue: built by the login manager, run by the
// login screen, which starts the action, shows the progress and asks for the
// next step once the shown progress reaches 1.
#include <functional>
#include <string>

struct LoadingItem {
  // Localisation key shown while the step runs.
  std::string m_info;
  // Starts the step's work, which runs over several frames.
  std::function<void()> m_action;
  // The step's progress, 0 to 1.
  std::function<float()> m_percent;
  // The step's name in the channel events ("Start<name>", "<name>Over").
  std::string m_eventName;
};
