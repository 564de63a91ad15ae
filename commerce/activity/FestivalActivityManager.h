#pragma once
// The feature manager of the server-described activities: the festival list
// (task, exchange, advert, notice and blueprint-customize entries), the novice
// activity's day groups and the grow-up fund's steps, with the button fields
// the main screen shows, the two red-dot questions, every 3060 request but the
// battle pass's and the replies 3201-3219.
//
// Ownership: entries are shared. 3201, 3202, 3204 and 3208 build a new list
// and swap it in whole, so an entry a screen still holds stays valid until the
// screen finds its entry again (by m_index) at the next broadcast. A push
// (3203) replaces rows inside the entries it names; an entry's row vectors
// keep their size. A reply is parsed whole before anything changes: a
// malformed body throws (the pump logs it) and leaves every list as it was.
// One instance for the process, its state class-wide so that the main screen
// reads it before the managers exist. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commerce/activity/ActivityInfoItem.h"
#include "core/IManager.h"
#include "net/ByteBuffer.h"
#include "proto/Object.pb.h"
#include "ui/shell/UIArgs.h"

class FestivalActivityManager final : public IManager {
 public:
  using Entry = std::shared_ptr<ActivityInfoItem>;
  using Entries = std::vector<Entry>;

  // Main id of the requests and their sub ids.
  static constexpr std::int16_t ACTIVITY_INFO = 3060;
  static constexpr std::uint8_t ACTIVITY_GetAllActivity = 1, AACTIVITY_GetOneActivity = 2, ACTIVITY_Get_Award = 3,
                                ACTIVITY_GetAllNoviceActivity = 4, ACTIVITY_GetScheduleAward = 5,
                                GetBlueMapAward_Req = 24, GetGrowUpTaskInfo = 25, ReceiveGrowUpAward = 26,
                                GetGrowUpGood = 27;
  // Reply ids (3205 and 3209 have no handler).
  static constexpr std::int16_t FES_GET_ALL = 3201, FES_GET_ONE = 3202, FES_PUSH_ACTIVITY_TASK = 3203,
                                FES_GET_AWARD = 3204, FES_HAVE_ACIVITY = 3205, FES_SHOW_AWARD_LIST = 3206,
                                OPEN_ACTIVITY_PAGE_RSP = 3207, GET_ALL_NOVICE_ACTIVITY_RSP = 3208,
                                GetScheduleAward_RSP = 3209, Get_All_GrowUp_Task = 3218, Get_GrowUp_Good = 3219;
  static constexpr std::int32_t kDefaultActIndex = 3000;

  // What the manager asks of the libraries above it.
  struct Hooks {
    // Queues the activities screen on the main screen (3207).
    std::function<void()> openActivityPage;
  };
  static inline Hooks hooks;

  // Registers the manager's factory. Idempotent.
  static bool Install();

  // Festival entries, ascending m_index.
  static inline Entries allActivitys;
  // Novice day groups (kind 5), ascending m_index.
  static inline Entries allNoviceActivitys;
  // The fund's steps, in server order until the fund panel sorts them.
  static inline std::vector<Proto::GrowUpTask> allGrowUpTask;
  // The last novice activity record; its name goes into its day groups' entries.
  static inline Proto::NewPlayerActivityInfo noviceActivityInfo;

  static inline bool hasActivity = false;
  static inline std::string activityIcon;
  static inline std::string activityName;
  // Seconds left, counted down by the main screen.
  static inline std::int32_t activityTime = 0;
  static inline std::string activityTimeTips;
  static inline bool hasnoviceActivity = false;
  static inline std::string noviceactivityIcon;
  static inline std::string noviceactivityName;
  // Base index of the festival entries, as the server last sent it.
  static inline std::int32_t actIndex = kDefaultActIndex;

  void Initialize() override {}
  // Clears the button flags, icon and name and actIndex; the lists stay.
  void UnInitialize() override;
  void RegistNetHandler() override;

  // Requests. 1 and 4 and 24 are unwatched, the others name their ids.
  static void SendGetAllActivity();
  static void SendGetOneActivity(const std::string& actName);
  // Claims count times the row of the activity.
  static void Send_Get_Award(const std::string& actName, std::int32_t missionSid, std::int32_t count);
  static void SendGetAllNoviceActivity();
  // A completion node of the novice activity (its record's name goes along).
  static void SendGetScheduleAward(std::int32_t sid);
  // The ship type (as a signed byte) the blueprint task aims at.
  static void SendGetBlueMapAward(std::int32_t missionSid, std::int32_t shipType, const std::string& actName);
  static void SendGetGrowUpTaskInfo(std::int8_t state);
  static void SendReceiveGrowUpTaskAward(std::int32_t needValue);
  static void SendGetGrowUpTaskGood();

  // Red dots: a festival entry with a claimable task (kinds 1 only), a novice
  // group with a claimable task.
  static bool NeedAlert();
  static bool NoviceActivityNeedAlert();
  // The entry of the list with that m_index, or none.
  static Entry FindEntry(const Entries& list, std::int32_t index);

  // A new award pop-up under the panel manager, shown with (title, awards).
  static void CreateAwardPage(const Corvane::UI::UIArgs& args);

  // Replies (the buffer positioned after the reply id).
  static void GetAllActivity_Rsp(Corvane::Net::ByteBuffer& buffer);
  static void GetOneActivity_Rsp(Corvane::Net::ByteBuffer& buffer);
  static void PushActivityTask(Corvane::Net::ByteBuffer& buffer);
  static void GetOneActivityAward_Rsp(Corvane::Net::ByteBuffer& buffer);
  static void ShowAwardList(Corvane::Net::ByteBuffer& buffer);
  static void OPEN_ACTIVITY_PAGE(Corvane::Net::ByteBuffer& buffer);
  static void GetAllNoviceActivity_RSP(Corvane::Net::ByteBuffer& buffer);
  static void GET_GROWUPACTIVITY(Corvane::Net::ByteBuffer& buffer);
  static void Get_GrowUpTaskInfo(Corvane::Net::ByteBuffer& buffer);

  // The update steps of the replies. A pushed row replaces the first row of
  // the same sid in each entry of its activity (tasks: kinds 1 and 5;
  // exchanges: kinds 2 and 5) and takes its place in the (state, sid) order;
  // unknown rows are ignored.
  static void RefreshActivityTask(Entries& list, const Proto::UpdateTask& update);
  // Keeps the record and swaps in a new novice list built from its groups.
  static void ByteReadNoviceActivity(const Proto::NewPlayerActivityInfo& info);

  static void ResetForTests();
};
