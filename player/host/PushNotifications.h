#pragma once
// Local notifications scheduled through the host application while the game
// is in the background, and the push service's callbacks. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/Host.h"

// What the background set is built from, read when the game goes to the background.
struct PushSources {
  struct Job {
    std::string text;  // the job's push-form notification text
    float remaining = 0;
  };
  struct March {
    std::string argument;  // the text the march notification names
    float totalTime = 0;
    float lastedTime = 0;
  };
  std::vector<Job> workerJobs;
  float mapWarBegin = 0;       // strategic map's PushBegintime
  float galaxyBattleOpen = 0;  // galaxy battle's nextOpenTime
  std::optional<float> protectionRemaining;  // set while a protection timer runs
  // Remaining time per shipyard type that has a queue; absent without a queue map.
  std::optional<std::map<std::int8_t, float>> shipQueues;
  float ammoRemaining = 0;
  std::vector<March> colonizeMarches;
  std::vector<March> attackMarches;
};

struct PushHooks {
  std::function<PushSources()> sources;
  std::function<void(std::int32_t sequence)> cleanPushTags;
  std::function<void(bool)> setNeedSetAnchor;
};

class PushMessageManager {
 public:
  PushMessageManager(std::shared_ptr<plat::Host> host, PushHooks hooks);
  PushMessageManager(const PushMessageManager&) = delete;
  PushMessageManager& operator=(const PushMessageManager&) = delete;

  void AddLocalNotification(std::int32_t builderId, const std::string& content, const std::string& title,
                            std::int32_t broadcastTime, const std::string& extrasJsonStr);
  void ClearAllLocalNotifications();
  void ClearTheNotificationById(std::int32_t id);
  void CleanTags();
  void StopPush();
  void ResumePush();

  void OnReceiveMessage(const std::string& jsonStr) { str_zandu = jsonStr; }
  void OnOpenNotification(const std::string& jsonStr);
  void OnTagsResult(const std::string& result) { str_zandu = result; }
  void OnGetRegistrationId(const std::string& result) { str_zandu = "registration id: " + result; }

  void CarryOutPush();
  void CarryOutPushJson();

  // Engine pause event; `gameReached` is the login manager's isLoadOver.
  void OnApplicationPause(bool paused, bool gameReached);

  void JudgeNeedSetAnchor();
  // The host's "true"/"false" answer; anything else is ignored.
  void JudgeNeedSetAnchorRsp(const std::string& state);

  const std::string& lastPushText() const { return str_zandu; }
  std::int32_t callbackSequence() const { return callbackId; }

 private:
  void schedule(const std::string& title, const std::string& content, float delay);

  std::shared_ptr<plat::Host> host_;
  PushHooks hooks_;
  std::string str_zandu;
  std::int32_t callbackId = 0;
  std::vector<plat::HostSubscription> subscriptions_;
};
