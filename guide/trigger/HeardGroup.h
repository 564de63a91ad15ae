#pragma once
// Guide events that hear one bus event with one payload share bus registrations:
// a group is one listener on the bus that calls its members in the order they
// joined. A hot event heard by many live triggers then costs the bus one call
// and each trigger a step along one array.
//
// The bus order stays what one registration per event would give: an event joins
// the newest group only while nothing else has registered on the bus since that
// group was made (and the group still listens); otherwise it starts a new group,
// registered at the end of the event's chain as its own registration would be.
// Within one broadcast a member that leaves is not called any more and one that
// joins is not called yet, as with the bus's own listeners; an error thrown by a
// member ends the broadcast and reaches the caller. An event already listening
// is refused as a replicated listener. Counting listeners on the bus counts a
// group once, and a broadcast after a mark (BroadcastAfter) treats a group as the
// one registration it is; no guide event hears an event broadcast that way.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "guide/trigger/Event.h"
#include "guide/trigger/Firing.h"
#include "guide/trigger/KeptAnswer.h"

namespace Corvane::Trigger {

template <EGameEvent heard, class... Args>
class HeardGroup {
 public:
  using Call = void (*)(Event*, const Args&...);

  // An event's place in a group. A copy is not listening; a membership that goes leaves.
  class Membership {
   public:
    Membership() = default;
    Membership(const Membership&) {}
    Membership& operator=(const Membership&) { return *this; }
    ~Membership() { HeardGroup::leave(*this); }

   private:
    friend class HeardGroup;
    std::shared_ptr<HeardGroup> group;
    std::size_t slot = 0;
  };

  // Starts `event` listening through `call`. Throws ListenerException when it already
  // listens, or when a new group's registration is refused (another payload type).
  static void join(Membership& m, Event* event, Call call) {
    if (m.group) {
      const std::string_view name = EGameEventName(heard);
      throw ListenerException(fmt::format("Attempting to add replicated listener to type {}",
                                          name.empty() ? std::to_string(static_cast<int>(heard)) : std::string(name)));
    }
    std::shared_ptr<HeardGroup> group = newest().lock();
    if (!group || group->live_ == 0 || group->handle_.expired() || group->madeAt_ != Messenger::CurrentMark() ||
        !Messenger::HasEntry(heard)) {
      auto made = std::make_shared<HeardGroup>();
      // Room for the first member before the bus holds the group: no listener without one.
      made->members_.reserve(1);
      made->handle_ = Messenger::AddListener(
          heard, Listener<Args...>(made.get(), "guide events", [made](const Args&... args) { made->walk(args...); }));
      made->madeAt_ = Messenger::CurrentMark();
      newest() = made;
      group = std::move(made);
    }
    m.slot = group->members_.size();
    group->members_.push_back(Member{event, call, &m});
    ++group->live_;
    m.group = std::move(group);
  }

  // Stops the membership's event listening; nothing when it does not listen.
  static void leave(Membership& m) noexcept {
    std::shared_ptr<HeardGroup> group = std::move(m.group);
    if (!group) return;
    group->members_[m.slot] = Member{};
    if (--group->live_ == 0) Messenger::RemoveListener(group->handle_);
    if (group->walking_ == 0) group->compactWhenSparse();
  }

 private:
  struct Member {
    Event* event = nullptr;
    Call call = nullptr;
    Membership* owner = nullptr;
  };

  void walk(const Args&... args) {
    ++walking_;
    struct Done {
      HeardGroup* group;
      ~Done() {
        KeptAnswers::carry(false);
        if (--group->walking_ == 0) group->compactWhenSparse();
      }
    } done{this};
    // One broadcast: its members' walks share one run of kept answers (KeptAnswer.h),
    // begun here; whatever ends the run inside a member ends it for the rest too.
    KeptAnswers::drop();
    // Members joining now come after `count` (not called by this broadcast); a
    // member leaving is emptied in place.
    const std::size_t count = members_.size();
    for (std::size_t i = 0; i < count; ++i) {
      // The members ahead start loading their walks, a step deeper the nearer they are
      // (two members between steps: each step's loads are in before the next reads them).
      if (i + 8 < count) {
        readyAhead<0>(i + 8);
        readyAhead<1>(i + 6);
        readyAhead<2>(i + 4);
      }
      const Member& member = members_[i];
      if (!member.event) continue;
      KeptAnswers::carry(true);
      member.call(member.event, args...);
    }
  }

  template <int depth>
  [[gnu::always_inline]] void readyAhead(std::size_t i) const {
    if (const Event* const event = members_[i].event) event->template readyWalk<depth>();
  }

  // Drops the emptied places once they outnumber the members, keeping the order.
  void compactWhenSparse() noexcept {
    if (members_.size() <= 2 * live_) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members_.size(); ++i) {
      if (!members_[i].event) continue;
      members_[i].owner->slot = kept;
      members_[kept++] = members_[i];
    }
    members_.resize(kept);
  }

  // The group the next event may join; never destroyed (memberships may leave at exit).
  static std::weak_ptr<HeardGroup>& newest() {
    static auto* group = new std::weak_ptr<HeardGroup>;
    return *group;
  }

  std::vector<Member> members_;
  std::size_t live_ = 0;
  int walking_ = 0;
  Messenger::Handle handle_;
  Messenger::Mark madeAt_ = 0;
};

}  // namespace Corvane::Trigger
