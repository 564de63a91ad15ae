#pragma once
// The events the colonize screens and their pop-ups broadcast, one function
// each so that every broadcast carries the argument types its listeners take.
#include <string>

#include "core/EGameEvent.h"
#include "core/Messenger.h"

namespace colonize_events {

// The upgrade pop-up's exit button; the host screens close the pop-up.
inline void ExitColonizeUpgrade() { Messenger::Broadcast(EGameEvent::E_ExitColonizeUpgrade); }
// The ship screen opened its upgrade pop-up (the tutorial's upgrade trigger waits for it).
inline void ShowUpgradePanel() { Messenger::Broadcast(EGameEvent::E_ShowUpgradePanel); }
// The factory entered produce mode (the tutorial's triggers wait for it).
inline void OpenProduceColonizePanel() { Messenger::Broadcast(EGameEvent::E_OpenProduceColonize_Panel); }
// The ship screen collected all resources (the tutorial's collection trigger waits for it).
inline void ColloectRes() { Messenger::Broadcast(EGameEvent::E_Colloect_Res); }
// A chat line with an icon (the chat panel shows it); the text is shown as it is.
inline void AddMsg(const std::string& icon, const std::string& text) {
  Messenger::Broadcast(EGameEvent::E_AddMsg, icon, text);
}

}  // namespace colonize_events
