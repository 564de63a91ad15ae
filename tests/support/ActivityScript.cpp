/*
 * Answers activity, battle pass and fund requests for tests that talk to a scripted server.
 * Handlers are registered by main and sub id; each decodes the request where it needs to and
 * returns the frames to send, or none if the request cannot be read. The activity handlers share
 * one State per installation, so a claim changes what later lists show. The pass, fund and
 * compensation answers keep no memory between requests. The payload builders can also be called
 * alone, and then work from a fresh state.
 */
#include "tests/support/ActivityScript.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "proto/BattlePassClient.pb.h"
#include "proto/Client.pb.h"
#include "proto/sendResource.pb.h"
#include "tests/support/ActivityWire.h"
#include "tests/support/BattlePassScript.h"
#include "tests/support/PassWire.h"
#include "tests/support/ScriptPayloads.h"

namespace testing_support {

namespace {

// The main and sub ids before a request's body.
constexpr std::size_t kRequestIds = 3;

// The request's sized message; none when it does not parse.
template <class M>
std::optional<M> sizedRequest(const ServerRequest& request) {
  // The message starts after the three id bytes and a four-byte size, so at offset 7, and is taken
  // to run to the end of the payload.
  constexpr std::size_t at = kRequestIds + 4;
  M m;
  // The length is checked first because the subtraction below is unsigned: a payload shorter than
  // seven bytes would wrap to a huge size.
  if (request.payload.size() < at) return std::nullopt;
  if (!m.ParseFromArray(request.payload.data() + at, static_cast<int>(request.payload.size() - at))) return std::nullopt;
  return m;
}

// The little-endian int32 of the body's first four bytes; none when shorter.
std::optional<std::int32_t> intBody(const ServerRequest& request) {
  if (request.payload.size() < kRequestIds + 4) return std::nullopt;
  std::uint32_t v = 0;
  // Goes from the highest byte down: 2C 01 00 00 gives 0, 0, 1 and then 0x12C, which is 300. The
  // value is built unsigned and turned signed only at the end, so negative numbers come through as
  // well.
  for (int i = 3; i >= 0; --i) v = (v << 8) | request.payload[kRequestIds + static_cast<std::size_t>(i)];
  return static_cast<std::int32_t>(v);
}

Proto::Icon icon(const char* path, const char* count) {
  Proto::Icon i;
  i.set_path(path);
  i.set_counttip(count);
  return i;
}

// The milestones of the novice bar: (sid, progress, state).
Proto::ActivityTask milestone(std::int32_t sid, const char* progress, std::int32_t state, const char* reward) {
  // Rows in state 0 can be claimed and go to 2 once claimed; rows in any other state are passed
  // over by the claim handlers.
  Proto::ActivityTask t;
  t.set_sid(sid);
  t.set_progress(progress);
  t.set_state(state);
  *t.add_award_prop() = icon(reward, "x1");
  return t;
}

// An exchange row can be used three times, each for two of the ten cost items held.
constexpr std::int32_t kExchanges = 3, kCostHeld = 10, kCostEach = 2;

// The row's times left ("Left:[FFFFFF]n[-]") and its cost ("held/need") after `used`; used up at the end.
void showExchange(Proto::ActExchangeTask& row, std::int32_t used) {
  // With one use the row reads "Left:[FFFFFF]2[-]" and its cost "8/2"; after three it reads 0 left
  // and "4/2". Items are still held then, so it is the number of uses that closes the row and not
  // the cost.
  row.set_exchange_times("Left:[FFFFFF]" + std::to_string(kExchanges - used) + "[-]");
  for (auto& cost : *row.mutable_need_prop()) {
    cost.set_counttip(std::to_string(kCostHeld - kCostEach * used) + "/" + std::to_string(kCostEach));
  }
  if (used >= kExchanges) row.set_state(2);
}

// What the server holds between requests.
struct State {
  // The member initialisers have already run when this body starts, so the festival list is
  // complete and can be trimmed. Exchange rows get their texts here for zero uses, so the first
  // list and those after a claim are written by the same function.
  explicit State(bool adverts = true) {
    if (!adverts) festival.clear_advert_info();
    for (auto& a : *festival.mutable_act_info()->mutable_activaty()) {
      for (auto& row : *a.mutable_activity_exchange()->mutable_act_exchange_task()) showExchange(row, 0);
    }
  }

  // Exchanges made (one exchangeable row).
  std::int32_t exchanged = 0;
  Proto::CLIENT_LOGIC_GET_ALL_ACTIVITY_INFO festival = festivalList();
  Proto::NewPlayerActivityInfo novice = [] {
    Proto::NewPlayerActivityInfo info = noviceInfo();
    // The first group offers an exchange too, so that it shows a second tab.
    for (auto& group : *info.mutable_task_group()) {
      // This row has to be added before the loop below, which gives each exchange row sub type 2;
      // added later it would miss its tab.
      if (group.index() == 1) *group.add_act_exchange_task() = actExchange(15, 0);
    }
    // The groups' rows on the groups' own tabs: tasks on tab 1, exchanges on tab 2.
    for (auto& group : *info.mutable_task_group()) {
      for (auto& row : *group.mutable_act_task()) row.set_sub_type("1");
      for (auto& row : *group.mutable_act_exchange_task()) row.set_sub_type("2");
    }
    // Only the first milestone starts in state 0, so it is the only one a claim can succeed on.
    Proto::ActivityCompleteTask* bar = info.mutable_complete_task();
    *bar->add_award() = milestone(1, "150", 0, "IC_mineral");
    *bar->add_award() = milestone(2, "300", 1, "IC_crystal");
    *bar->add_award() = milestone(3, "600", 1, "IC_coin");
    return info;
  }();

  // Points into the festival list itself, so changes made through it show up in later replies.
  // Gives null when no activity has the name.
  Proto::Activity* activity(const std::string& name) {
    for (auto& a : *festival.mutable_act_info()->mutable_activaty()) {
      if (a.act_name() == name) return &a;
    }
    return nullptr;
  }
};

// A claim of a task row (state 2 after it) or an exchange (one more of its
// three used; used up at three): the activity after it, then the row pushed.
std::vector<Frame> claim(State& state, const Proto::CLIENT_LOGIC_GET_TASK_AWARD& asked) {
  // The push doubles as the sign of success: it is filled only when a row in state 0 matched.
  // Tasks are searched first, and an exchange with the same sid is left alone once a task has been
  // claimed.
  Proto::LOGIC_CLIENT_GET_TASK_AWARD reply;
  reply.set_act_name(asked.act_name());
  Proto::Activity* activity = state.activity(asked.act_name());
  std::optional<Proto::UpdateTask> push;
  if (activity) {
    for (auto& row : *activity->mutable_activity_task()->mutable_act_task()) {
      if (row.sid() != asked.mission_sid() || row.state() != 0) continue;
      row.set_state(2);
      push = taskPush({{asked.act_name(), row}});
    }
    for (auto& row : *activity->mutable_activity_exchange()->mutable_act_exchange_task()) {
      if (row.sid() != asked.mission_sid() || row.state() != 0 || push) continue;
      // A negative count adds nothing and the total stops at three: with one use made, asking for
      // five leaves three used, not six. A count of zero still succeeds and pushes the row
      // unchanged.
      state.exchanged = std::min(kExchanges, state.exchanged + std::max(0, asked.count()));
      showExchange(row, state.exchanged);
      push = taskPush({}, {{asked.act_name(), row}});
    }
  }
  // Reached for an unknown activity, an unknown sid or a row already used up. Only the refusal
  // goes out, without a row push.
  if (!push) {
    *reply.mutable_result() = resultOf(false, "Tip_NoSuchTask");
    return {framedPayload(sizedPayload(3204, reply))};
  }
  *reply.mutable_result() = resultOf(true);
  *reply.mutable_activaty() = *activity;
  // Both frames are built after the change, so the activity in the first and the row in the second
  // agree.
  return {framedPayload(sizedPayload(3204, reply)), framedPayload(sizedPayload(3203, *push))};
}

std::vector<std::uint8_t> noviceReply(const State& state) {
  Proto::LOGIC_CLIENT_GET_NEW_PLAYER_ACTIVITY_INFO m = noviceList();
  *m.mutable_act_info() = state.novice;
  return sizedPayload(3208, m);
}

// A level's reward: free or paid, unlocked or not, its task's state and icon.
Proto::BattlePassLevelExchangeLockTaskMessage levelReward(std::int32_t sid, bool senior, bool unlocked,
                                                          std::int32_t state, const char* path) {
  Proto::BattlePassLevelExchangeLockTaskMessage m;
  m.set_issenior(senior);
  m.set_isunlock(unlocked);
  *m.mutable_task() = passTask(sid, state, 0);
  Proto::BattlePassPropsIcon* i = m.mutable_task()->add_award_propicon();
  i->set_path(path);
  i->set_count("x1");
  return m;
}

}  // namespace

Proto::ClienGetBattlePass ActivityScript::passState(bool passHeld) {
  Proto::ClienGetBattlePass s = BattlePassScript::state();
  if (passHeld) {
    Proto::BattlePass* pass = s.mutable_battlepassmsg()->add_battlepass();
    pass->set_sid(BattlePassScript::kPlainPass);
    pass->set_name("pass_plain");
    pass->set_tip("pass_plain_tip");
  }
  for (auto& level : *s.mutable_battlepassmsg()->mutable_taskindex()) {
    // Levels 1 and 2 are due for claiming (state 0), later ones are not (state 1). At level 4 the
    // free reward has sid base + 4 and the paid one base + 14, the offset of ten keeping the two
    // apart. Without the pass each paid reward is locked and its task stays in state 0 whatever
    // the level.
    const std::int32_t n = level.level();
    const std::int32_t due = n < 3 ? 0 : 1;
    *level.add_tasksmessage() = levelReward(kLevelRewardBase + n, false, true, due, "IC_mineral");
    *level.add_tasksmessage() =
        levelReward(kLevelRewardBase + 10 + n, true, passHeld, passHeld ? due : 0, "IC_BattlePassCoin");
  }
  return s;
}

std::vector<std::uint8_t> ActivityScript::fundState(bool bought, std::int32_t received) {
  Proto::AllGrowUpTask fund;
  fund.set_is_fund(bought);
  fund.set_free(kFundCents);
  for (const auto& [level, coins] : {std::pair{"20", "800"}, std::pair{"5", "200"}, std::pair{"10", "400"}}) {
    // The player's command centre is at level 7 on the road: only the first step is reached.
    const std::int32_t state = !bought ? 3 : std::to_string(received) == level ? 2 : std::string(level) == "5" ? 0 : 1;
    *fund.add_growuptasks() = fundStep(level, coins, state);
  }
  return bytesPayload(3218, fundReply(false, true, "fund_tip", fund));
}

std::vector<std::uint8_t> ActivityScript::awardDisplay() {
  Proto::LOGIC_CLIENT_POP_ICON pop;
  *pop.add_icon() = icon("IC_mineral", "x500");
  *pop.add_icon() = icon("IC_crystal", "x200");
  return sizedPayload(1530, pop);
}

// Built from a new State, so it shows the starting list whatever has been claimed on an installed
// server.
std::vector<std::uint8_t> ActivityScript::festivalReply(bool adverts) { return sizedPayload(3201, State(adverts).festival); }

std::vector<std::uint8_t> ActivityScript::noviceStart() { return noviceReply(State()); }

std::vector<std::uint8_t> ActivityScript::milestoneAward(const Proto::ActivityTask& node) {
  Proto::LOGIC_CLINET_PUSH_AWARD_ICON push;
  push.set_award_title(kMilestoneTitle);
  *push.mutable_icon() = node.award_prop();
  return sizedPayload(3206, push);
}

void ActivityScript::installActivities(ScriptedServer& server, bool milestoneAwardShown, bool adverts) {
  // Each handler holds its own share of this state, which therefore lives as long as any of them.
  // Every installation gets a separate one, so servers do not see each other's claims.
  auto state = std::make_shared<State>(adverts);
  server.on(3060, 1, [state](const ServerRequest&) {
    return std::vector<Frame>{framedPayload(sizedPayload(3201, state->festival))};
  });
  server.on(3060, 2, [state](const ServerRequest&) {
    Proto::LOGIC_CLIENT_GET_ACTIVITY_TASK_INFO reply;
    *reply.mutable_result() = resultOf(true);
    reply.set_actname(kBlueActivity);
    if (Proto::Activity* blue = state->activity(kBlueActivity)) {
      // The progress is written to the shared state before the copy, so later festival lists show
      // it too. The activity needs at least one task, since the first is indexed directly.
      blue->mutable_activity_task()->mutable_act_task(0)->set_progress("2/2");
      *reply.mutable_activaty() = *blue;
    }
    return std::vector<Frame>{framedPayload(sizedPayload(3202, reply))};
  });
  server.on(3060, 3, [state](const ServerRequest& request) {
    const auto asked = sizedRequest<Proto::CLIENT_LOGIC_GET_TASK_AWARD>(request);
    return asked ? claim(*state, *asked) : std::vector<Frame>{};
  });
  server.on(3060, 4, [state](const ServerRequest&) { return std::vector<Frame>{framedPayload(noviceReply(*state))}; });
  server.on(3060, 5, [state, milestoneAwardShown](const ServerRequest& request) {
    const auto asked = sizedRequest<Proto::CLIENT_LOGIC_GET_COMPLETE_TASK_AWARD>(request);
    if (!asked) return std::vector<Frame>{};
    std::vector<Frame> frames;
    std::optional<Proto::ActivityTask> claimed;
    for (auto& node : *state->novice.mutable_complete_task()->mutable_award()) {
      if (node.sid() != asked->sid() || node.state() != 0) continue;
      node.set_state(2);
      // Copied after the state change. The copy outlives the loop and tells the code below whether
      // anything was claimed.
      claimed = node;
    }
    // The novice list goes out even when nothing could be claimed, so the client gets the current
    // states either way. The award follows it, and only for a real claim.
    frames.push_back(framedPayload(noviceReply(*state)));
    if (claimed && milestoneAwardShown) frames.push_back(framedPayload(milestoneAward(*claimed)));
    return frames;
  });
}

void ActivityScript::installPassLevels(ScriptedServer& server, bool passHeld) {
  // The frame is built once at installation, so repeated requests get the same levels.
  server.onFrames(3060, 20, {framedPayload(sizedPayload(3213, passState(passHeld)))});
}

void ActivityScript::install(ScriptedServer& server) {
  installPassLevels(server);
  installActivities(server);
  server.on(3060, 25, [](const ServerRequest& request) {
    // The size is tested before the first body byte is read. Any value but 1, or no body at all,
    // gets no answer.
    const bool opened = request.payload.size() > kRequestIds && request.payload[kRequestIds] == 1;
    return opened ? std::vector<Frame>{framedPayload(fundState(false))} : std::vector<Frame>{};
  });
  server.on(3060, 27, [](const ServerRequest&) {
    GoodsWire goods = goodsOf(kFundGoods, "goods_fund", 1, 17, 1);
    // The same amount as in the fund's own state, so the goods and the fund show one price.
    goods.free = kFundCents;
    return std::vector<Frame>{framedPayload(bytesPayload(3219, fundGoods(goods)))};
  });
  server.on(3060, 26, [](const ServerRequest& request) {
    // The request's number is taken as the level just received: 5 marks that step as 2. A body too
    // short to hold a number counts as 0, which matches no step.
    return std::vector<Frame>{framedPayload(fundState(true, intBody(request).value_or(0)))};
  });
  Bytes compensation;
  // The reader must take the fields in this order: the flag, then the metal, then the crystal.
  compensation.b(true).i32(kMetalAfter).i32(kCrystalAfter);
  server.onFrames(3010, 17, {framedPayload(bytesPayload(1294, compensation))});
}

}  // namespace testing_support
