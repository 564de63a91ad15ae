/*
 * Turns game timers into local notifications that the host application shows while the game is
 * away. A pause reads a fresh snapshot through the sources hook and sends one host call per due
 * event; the resume clears them all again. Text received from the host is kept in one shared
 * string, and an opened notification is parsed from it and scheduled through the same call. The
 * host's answer on the anchor comes back through the subscription made in the constructor.
 */
#include "player/host/PushNotifications.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "player/host/HostFields.h"

namespace {

constexpr float kResourcesDelay = 21600;  // six hours after leaving
constexpr float kMapWarMinimum = 3600;

// Toward zero, saturated: outside times must not overflow the conversion.
std::int32_t wholeSeconds(float seconds) {
  // NaN has to go first: clamp would pass it through, and converting it to an integer is
  // undefined.
  if (std::isnan(seconds)) return 0;
  constexpr float kMax = static_cast<float>(std::numeric_limits<std::int32_t>::max() / 2);
  // The limit is half the integer range, about 1.07 billion, which leaves room for float rounding.
  // 3600.9 becomes 3600 and -0.5 becomes 0.
  return static_cast<std::int32_t>(std::clamp(seconds, -kMax, kMax));
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter: tolower is undefined for negative char values, which non-ASCII
           // bytes can be.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string formatOne(std::string format, const std::string& argument) {
  const std::string token = "{0}";
  // Replaces the first "{0}" only; a format without the token comes back unchanged.
  if (auto at = format.find(token); at != std::string::npos) format.replace(at, token.size(), argument);
  return format;
}

}  // namespace

PushMessageManager::PushMessageManager(std::shared_ptr<plat::Host> host, PushHooks hooks)
    : host_(std::move(host)), hooks_(std::move(hooks)) {
  subscriptions_.push_back(
      host_->callbacks().on("JudgeNeedSetAnchorRsp", [this](const std::string& s) { JudgeNeedSetAnchorRsp(s); }));
}


void PushMessageManager::AddLocalNotification(std::int32_t, const std::string& content, const std::string& title,
                                              std::int32_t broadcastTime, const std::string&) {
  // The host receives title, content, time, in that order, although the parameters put content
  // first. The unnamed id and extras are not sent. If the fields cannot be joined, no call is
  // made.
  auto text = joinHostFields({hostText(title), hostText(content), hostExact(std::to_string(broadcastTime))},
                             "AddLocalNotification");
  if (text) host_->call("AddLocalNotification", *text);
}

void PushMessageManager::ClearAllLocalNotifications() { host_->call("ClearLocalNotifications"); }

void PushMessageManager::ClearTheNotificationById(std::int32_t id) {
  host_->call("RemoveNotifications", std::to_string(id));
}

void PushMessageManager::CleanTags() {
  // The hook gets the number before the increment: the first call passes 0 and leaves
  // callbackSequence() at 1. The count also advances without a hook.
  if (hooks_.cleanPushTags) hooks_.cleanPushTags(callbackId);
  ++callbackId;
}

void PushMessageManager::StopPush() { host_->call("StopPush"); }
void PushMessageManager::ResumePush() { host_->call("ResumePush"); }

void PushMessageManager::OnOpenNotification(const std::string& jsonStr) {
  str_zandu = jsonStr;
  CarryOutPushJson();
}

void PushMessageManager::schedule(const std::string& title, const std::string& content, float delay) {
  AddLocalNotification(0, content, title, wholeSeconds(delay), {});
}

// Sends the whole background set and clears nothing beforehand, so it relies on the resume having
// emptied the previous one. Worker jobs and the resources reminder go out unconditionally; the
// other entries are filtered by their times.
void PushMessageManager::CarryOutPush() {
  const PushSources s = hooks_.sources ? hooks_.sources() : PushSources{};
  const std::string title = plat::ui::Localization::Get("Kestrion");
  for (const auto& job : s.workerJobs) schedule(title, job.text, job.remaining);
  schedule(title, plat::ui::Localization::Get("ResourcesReceive"), kResourcesDelay);
  // Strictly more than an hour: a war starting in exactly 3600 seconds is not announced.
  if (s.mapWarBegin > kMapWarMinimum) schedule(title, plat::ui::Localization::Get("Slg_Begin_Push"), s.mapWarBegin);
  if (s.galaxyBattleOpen > 0) {
    schedule(title, plat::ui::Localization::Get("Galaxy_Battle_Begin_Push"), s.galaxyBattleOpen);
  }
  if (s.protectionRemaining && *s.protectionRemaining > 0)
    schedule(title, plat::ui::Localization::Get("ProtectiveFailure"), *s.protectionRemaining);
  if (s.shipQueues) {
    auto remaining = [&](std::int8_t type) -> float {
      auto it = s.shipQueues->find(type);
      return it == s.shipQueues->end() ? 0.0f : it->second;
    };
    float ship = 0;
    if (s.shipQueues->size() < 2) {
      // With a single queue, type 2 is preferred and type 3 is the fallback; an empty map, or one
      // holding only another type, gives 0 and schedules nothing.
      ship = s.shipQueues->count(2) ? remaining(2) : remaining(3);
    } else {
      // One notification covers both yards, timed for the later one: 120 and 300 seconds left give
      // 300.
      ship = std::max(remaining(2), remaining(3));
    }
    if (ship > 0) schedule(title, plat::ui::Localization::Get("Ship_ProductionCompleted"), ship);
  }
  if (s.ammoRemaining > 0) schedule(title, plat::ui::Localization::Get("ammoFinished"), s.ammoRemaining);
  const std::string marchFormat = plat::ui::Localization::Get("slg_Marching_Completed");
  for (const auto* marches : {&s.colonizeMarches, &s.attackMarches}) {
    for (const auto& march : *marches) {
      // The total time only decides whether the march counts; the delay is the time it has left.
      if (march.totalTime >= 1) schedule(title, formatOne(marchFormat, march.argument), march.lastedTime);
    }
  }
}

void PushMessageManager::CarryOutPushJson() {
  if (str_zandu.empty()) return;
  // Parsing without exceptions: malformed text yields a discarded value, which is not an object
  // and so fails the check below.
  const auto json = nlohmann::json::parse(str_zandu, nullptr, false);
  if (!json.is_object() || !json.contains("title") || !json["title"].is_string() || !json.contains("content") ||
      !json["content"].is_string() || !json.contains("time") || !json["time"].is_number()) {
    plat::log::warning("opened notification ignored: not a title, content and time");
    return;
  }
  const std::string timeText = json["time"].dump();
  std::int32_t time = 0;
  // The number is read back from its JSON text so that only 32-bit whole numbers pass: 60 is
  // accepted, 60.0 stops at the point, and 3000000000 is out of range.
  auto [end, ec] = std::from_chars(timeText.data(), timeText.data() + timeText.size(), time);
  if (ec != std::errc{} || end != timeText.data() + timeText.size()) {
    plat::log::warning("opened notification ignored: time is not a 32-bit whole number");
    return;
  }
  AddLocalNotification(0, json["content"].get<std::string>(), json["title"].get<std::string>(), time, {});
}

void PushMessageManager::OnApplicationPause(bool paused, bool gameReached) {
  // Until the game is reached, a pause schedules nothing and a resume clears nothing.
  if (!gameReached) return;
  if (paused) CarryOutPush();
  else ClearAllLocalNotifications();
}

void PushMessageManager::JudgeNeedSetAnchor() { host_->call("judgeNeedSetAnchor"); }

void PushMessageManager::JudgeNeedSetAnchorRsp(const std::string& state) {
  bool value = false;
  if (equalsIgnoreCase(state, "true")) value = true;
  else if (!equalsIgnoreCase(state, "false")) {
    plat::log::warning("judgeNeedSetAnchor answer ignored: not a boolean");
    return;
  }
  if (hooks_.setNeedSetAnchor) hooks_.setNeedSetAnchor(value);
}
