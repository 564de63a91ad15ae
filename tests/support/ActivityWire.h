#pragma once
// The activities' wire in tests: task and exchange rows, a festival list
// (3201) with three activities (one with tasks and exchanges, one with tasks,
// a blueprint-customize one), an advert page and a notice page; row pushes
// (3203); the novice activity (3208); the fund's reply (3218) built field by
// field and its goods row (3219). Reply bodies are a sized message unless
// said otherwise.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "proto/Client.pb.h"
#include "proto/Object.pb.h"
#include "tests/support/StoreWire.h"

namespace testing_support {

// A task row; its title names the sid, its reward one icon "IC_<sid>".
inline Proto::ActivityTask actTask(std::int32_t sid, std::int32_t state, std::string subType = "1",
                                   std::int32_t taskType = 0) {
  Proto::ActivityTask t;
  t.set_sid(sid);
  t.set_state(state);
  t.set_sub_type(std::move(subType));
  t.set_title("task_" + std::to_string(sid));
  t.set_progress("1/2");
  t.set_task_type(taskType);
  Proto::Icon* icon = t.add_award_prop();
  icon->set_path("IC_" + std::to_string(sid));
  icon->set_counttip("x1");
  return t;
}

// An exchange row costing one icon and giving one.
inline Proto::ActExchangeTask actExchange(std::int32_t sid, std::int32_t state, std::string subType = "1") {
  Proto::ActExchangeTask t;
  t.set_sid(sid);
  t.set_state(state);
  t.set_sub_type(std::move(subType));
  t.set_title("exchange_" + std::to_string(sid));
  t.set_exchange_times("0/3");
  t.add_need_prop()->set_path("IC_cost_" + std::to_string(sid));
  t.add_award_prop()->set_path("IC_gain_" + std::to_string(sid));
  return t;
}

inline void addSubTypes(google::protobuf::RepeatedPtrField<Proto::ActivitySubType>& subTypes) {
  // Given out of order: readers sort by index.
  for (const auto& [name, index] : {std::pair{"2", 2}, std::pair{"1", 1}}) {
    Proto::ActivitySubType* sub = subTypes.Add();
    sub->set_name(name);
    sub->set_index(index);
    sub->set_title(std::string("sub_") + name);
  }
}

// An activity whose task part has index 1 and exchange part index 2; a part
// without rows is left out.
inline Proto::Activity festivalActivity(std::int32_t index, const std::string& name,
                                        const std::vector<Proto::ActivityTask>& tasks,
                                        const std::vector<Proto::ActExchangeTask>& exchanges = {}) {
  Proto::Activity a;
  a.set_index(index);
  a.set_act_name(name);
  if (!tasks.empty()) {
    Proto::ActivityTaskList* part = a.mutable_activity_task();
    part->set_index(1);
    part->set_act_name(name);
    part->set_task_name(name + "_tasks");
    part->set_pic_url("pic_" + name);
    addSubTypes(*part->mutable_sub_type());
    for (const auto& t : tasks) *part->add_act_task() = t;
  }
  if (!exchanges.empty()) {
    Proto::ActivityExchange* part = a.mutable_activity_exchange();
    part->set_index(2);
    part->set_act_name(name);
    part->set_task_name(name + "_shop");
    part->set_pic_url("pic_" + name + "_shop");
    addSubTypes(*part->mutable_sub_type());
    for (const auto& t : exchanges) *part->add_act_exchange_task() = t;
  }
  return a;
}

inline Proto::ResultInfo resultOf(bool success, std::string errInfo = {}) {
  Proto::ResultInfo r;
  r.set_is_success(success);
  r.set_err_info(std::move(errInfo));
  return r;
}

constexpr const char* kBlueActivity = "FestivalAct_blue_1";

// Base index 3000. Entries by m_index: advert 5 ("adverts", adverts 2 then 1
// as sent), "spring" tasks 3011 (rows 3:1, 1:0, 2:2) and its shop 3012 (7:0,
// 6:1), "summer" tasks 3021 (5:1), the blueprint tasks 3031 (9:0, task type
// 6), notice 3040 ("news"). Sent out of that order.
inline Proto::CLIENT_LOGIC_GET_ALL_ACTIVITY_INFO festivalList() {
  Proto::CLIENT_LOGIC_GET_ALL_ACTIVITY_INFO m;
  *m.mutable_result() = resultOf(true);
  Proto::ActivityInfo* info = m.mutable_act_info();
  info->set_index(3000);
  *info->add_activaty() = festivalActivity(20, "summer", {actTask(5, 1)});
  *info->add_activaty() = festivalActivity(10, "spring", {actTask(3, 1), actTask(1, 0, "2"), actTask(2, 2)},
                                           {actExchange(7, 0), actExchange(6, 1, "2")});
  *info->add_activaty() = festivalActivity(30, kBlueActivity, {actTask(9, 0, "1", 6)});
  Proto::NoticeInfo* notice = m.add_notice_info();
  notice->set_index(3040);
  notice->set_name("news");
  Proto::Notice* n = notice->add_notice();
  n->set_title("notice_title");
  n->set_context("notice_text");
  Proto::AdvertInfo* advert = m.add_advert_info();
  advert->set_index(5);
  advert->set_name("adverts");
  for (const auto& [index, url] : {std::pair{2, "http://ads.test/b.png"}, std::pair{1, "http://ads.test/a.png"}}) {
    Proto::Advert* a = advert->add_advert();
    a->set_index(index);
    a->set_pic_url(url);
    a->set_url("Store");
  }
  m.set_activity_pic("IC_festival");
  m.set_activity_showname("Festival");
  m.set_activity_count_down_tip("Ends in ");
  m.set_activity_count_down(90);
  return m;
}

// A push of task rows and exchange rows, each with its activity's name.
inline Proto::UpdateTask taskPush(const std::vector<std::pair<std::string, Proto::ActivityTask>>& tasks,
                                  const std::vector<std::pair<std::string, Proto::ActExchangeTask>>& exchanges = {}) {
  Proto::UpdateTask u;
  for (const auto& [name, row] : tasks) {
    Proto::UpdateActivityTask* t = u.add_acttask();
    t->set_act_name(name);
    *t->mutable_activitytask() = row;
  }
  for (const auto& [name, row] : exchanges) {
    Proto::UpdateActExchangeTask* t = u.add_exchangetask();
    t->set_act_name(name);
    *t->mutable_actexchangetask() = row;
  }
  return u;
}

constexpr const char* kNoviceActivity = "novice_7";

// The novice activity "novice_7", day 2 of 7: groups sent as index 2 (tasks
// 21:1, 20:0 in sub-tab "b"; exchange 25:0), 1 (task 11:1) and 3 (no rows).
inline Proto::NewPlayerActivityInfo noviceInfo() {
  Proto::NewPlayerActivityInfo info;
  info.set_act_name(kNoviceActivity);
  info.set_start_time(1000);
  info.set_over_time(1000 + 7 * 86400);
  info.set_now_day(2);
  info.mutable_complete_task()->set_total_count(600);
  info.mutable_complete_task()->set_complete_count(240);
  const auto group = [&](std::int32_t index) {
    Proto::ActivityTaskGroup* g = info.add_task_group();
    g->set_index(index);
    g->set_show_name("day_" + std::to_string(index));
    g->set_pic("pic_day_" + std::to_string(index));
    addSubTypes(*g->mutable_sub_type());
    return g;
  };
  Proto::ActivityTaskGroup* second = group(2);
  *second->add_act_task() = actTask(21, 1, "b");
  *second->add_act_task() = actTask(20, 0, "b");
  *second->add_act_exchange_task() = actExchange(25, 0, "c");
  *group(1)->add_act_task() = actTask(11, 1, "a");
  group(3);
  return info;
}

inline Proto::LOGIC_CLIENT_GET_NEW_PLAYER_ACTIVITY_INFO noviceList() {
  Proto::LOGIC_CLIENT_GET_NEW_PLAYER_ACTIVITY_INFO m;
  *m.mutable_result() = resultOf(true);
  *m.mutable_act_info() = noviceInfo();
  m.set_activity_pic("IC_novice");
  m.set_activity_showname("Novice");
  return m;
}

inline Proto::GrowUpTask fundStep(std::string needValue, std::string uCoin, std::int32_t state) {
  Proto::GrowUpTask t;
  t.set_needvalue(std::move(needValue));
  t.set_ucoin(std::move(uCoin));
  t.set_state(state);
  t.set_tips("level " + t.needvalue());
  return t;
}

// The fund reply 3218: alert, shown, the tip (7-bit length), then the sized record.
inline Bytes fundReply(bool alert, bool shown, const std::string& tip, const Proto::AllGrowUpTask& fund) {
  Bytes b;
  b.b(alert).b(shown).text(tip);
  return sizedMessage(b, fund);
}

// The fund's goods reply 3219: the row id and the goods record.
inline Bytes fundGoods(const GoodsWire& goods) {
  Bytes b;
  return goodsRow(b, goods);
}

// A reply body that is one sized message.
inline Bytes sizedBody(const google::protobuf::MessageLite& message) {
  Bytes b;
  return sizedMessage(b, message);
}

}  // namespace testing_support
