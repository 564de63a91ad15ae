#pragma once
// One step of a road demo over a loopback road stage (the 3v3 and solo roads): the
// action, then the stage settled until the step's requests and replies have come;
// each request printed as "MAIN/SUB" with its bytes, each reply by its id with its
// body, the panel when it became current and a warning shown; and the payment pop-up's
// line of the store roads. Main thread only.
#include <cstdio>
#include <functional>
#include <string>

#include "ui/shell/UiTag.h"

namespace demo_support {

// False, with the step named on stderr, when the answers did not come.
template <class Rig>
bool RoadDemoStep(Rig& rig, Corvane::UI::UiTag& shown, const char* demo, const char* title, std::size_t requests,
                  std::size_t replies, const std::function<void()>& action) {
  std::printf("== %s\n", title);
  action();
  if (!rig.settleFor(requests, replies)) {
    std::fprintf(stderr, "%s: %s did not finish\n", demo, title);
    return false;
  }
  for (std::size_t i = 0; i < rig.requests.size(); ++i) {
    std::printf("-> request %s  %s\n", rig.requests[i].c_str(), rig.requestHex[i].c_str());
  }
  for (std::size_t i = 0; i < rig.replies.size(); ++i) {
    std::printf("<- reply %d  %s\n", rig.replies[i], rig.replyHex[i].c_str());
  }
  rig.requests.clear();
  rig.requestHex.clear();
  rig.replies.clear();
  rig.replyHex.clear();
  if (rig.manager->currentTag != shown) {
    shown = rig.manager->currentTag;
    std::printf("   panel %s\n", Corvane::UI::UiTagName(shown).c_str());
  }
  const std::string warning = rig.warning();
  if (!warning.empty()) std::printf("   warning \"%s\"\n", warning.c_str());
  return true;
}

// RoadDemoStep on the rig's road, then each host call the step made ("   host " and the
// call), for rigs whose host stand-in records its calls (takeHostCalls).
template <class Rig>
bool RoadDemoStepWithHost(Rig& rig, Corvane::UI::UiTag& shown, const char* demo, const char* title,
                          std::size_t requests, std::size_t replies, const std::function<void()>& action) {
  if (!RoadDemoStep(rig.road, shown, demo, title, requests, replies, action)) return false;
  for (const std::string& call : rig.takeHostCalls()) std::printf("   host %s\n", call.c_str());
  return true;
}

// The payment pop-up the rig shows (payPopup): its title, price and channel; false, with
// the step named on stderr, when none is shown.
template <class Rig>
bool PrintPayPopup(Rig& rig, const char* demo) {
  const auto* popup = rig.payPopup();
  if (!popup) {
    std::fprintf(stderr, "%s: the payment pop-up did not finish\n", demo);
    return false;
  }
  std::printf("   pay \"%s\" \"%s\", channel %d\n", popup->PayTitleProperty.get().c_str(),
              popup->PayPriceProperty.get().c_str(), popup->PaymentProperty.get());
  return true;
}

}  // namespace demo_support
