#pragma once
// The process's inventory of the slots a lower library leaves for the ones above it:
// every view slot (ViewSlot) and every hook table that names its members with
// CORVANE_HOOK_TABLE. A test on the client's wiring lists them and whether the
// running client filled each. Main thread only.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class ViewSlotLog;

// One slot of a hook table: its member's name and whether a function is in it.
struct HookSlot {
  std::string name;
  bool filled = false;
};

// A hook table's entry while it exists: its name and how to read its slots now.
class HookTableEntry {
 public:
  HookTableEntry(std::string name, std::function<std::vector<HookSlot>()> slots);
  ~HookTableEntry();
  HookTableEntry(const HookTableEntry&) = delete;
  HookTableEntry& operator=(const HookTableEntry&) = delete;

  const std::string& name() const { return name_; }
  std::vector<HookSlot> slots() const { return slots_(); }

 private:
  std::string name_;
  std::function<std::vector<HookSlot>()> slots_;
};

namespace wiring {

// The view slots and hook tables that exist now, in the order they were made.
const std::vector<const ViewSlotLog*>& viewSlots();
const std::vector<const HookTableEntry*>& hookTables();

// Called by ViewSlotLog as it is made and goes.
void addViewSlot(const ViewSlotLog& slot);
void removeViewSlot(const ViewSlotLog& slot);

template <class T>
struct IsFunction : std::false_type {};
template <class Signature>
struct IsFunction<std::function<Signature>> : std::true_type {};

// A member of a table: a slot when it holds a function; other members (data, a
// nested table registered on its own) are named only so the count below holds.
template <class Member>
void addSlot(std::vector<HookSlot>& slots, const char* name, const Member& member) {
  if constexpr (IsFunction<Member>::value) slots.push_back({name, static_cast<bool>(member)});
}

// Converts to any member type: counts the members of an aggregate.
struct AnyMember {
  template <class T>
  operator T() const;
};

template <class Table, class... Members>
constexpr std::size_t memberCount() {
  if constexpr (requires { Table{Members{}..., AnyMember{}}; }) {
    return memberCount<Table, Members..., AnyMember>();
  } else {
    return sizeof...(Members);
  }
}

}  // namespace wiring

// Expands a macro once per argument (at most 64 arguments).
#define CORVANE_HT_PARENS ()
#define CORVANE_HT_EXPAND(...) CORVANE_HT_EXPAND3(CORVANE_HT_EXPAND3(CORVANE_HT_EXPAND3(__VA_ARGS__)))
#define CORVANE_HT_EXPAND3(...) CORVANE_HT_EXPAND2(CORVANE_HT_EXPAND2(CORVANE_HT_EXPAND2(__VA_ARGS__)))
#define CORVANE_HT_EXPAND2(...) CORVANE_HT_EXPAND1(CORVANE_HT_EXPAND1(CORVANE_HT_EXPAND1(__VA_ARGS__)))
#define CORVANE_HT_EXPAND1(...) __VA_ARGS__
#define CORVANE_HT_FOR_EACH(macro, ...) __VA_OPT__(CORVANE_HT_EXPAND(CORVANE_HT_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define CORVANE_HT_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(CORVANE_HT_FOR_EACH_AGAIN CORVANE_HT_PARENS(macro, __VA_ARGS__))
#define CORVANE_HT_FOR_EACH_AGAIN() CORVANE_HT_FOR_EACH_STEP
#define CORVANE_HT_ONE(member) +1
#define CORVANE_HT_SLOT(member) ::wiring::addSlot(slots, #member, table.member);
#define CORVANE_HT_CAT2(a, b) a##b
#define CORVANE_HT_CAT(a, b) CORVANE_HT_CAT2(a, b)

// The slots of a table of type Type, as a callable on the table, with every member
// of Type named once: a member added to Type and not named here fails to compile.
#define CORVANE_HOOK_SLOTS(Type, ...)                                                                  \
  [](const Type& table) {                                                                              \
    static_assert(std::is_aggregate_v<Type>, "a hook table is an aggregate");                          \
    static_assert(::wiring::memberCount<Type>() == 0 CORVANE_HT_FOR_EACH(CORVANE_HT_ONE, __VA_ARGS__), \
                  "every member of " #Type " is named where its slots are listed");                   \
    std::vector<HookSlot> slots;                                                                       \
    CORVANE_HT_FOR_EACH(CORVANE_HT_SLOT, __VA_ARGS__)                                                  \
    return slots;                                                                                      \
  }

// Registers the process's one table of type Type, read through the expression access,
// under the name. Placed at namespace scope in the table's source file.
#define CORVANE_HOOK_TABLE(Type, name, access, ...)                                  \
  static const HookTableEntry CORVANE_HT_CAT(hookTableEntry_, __COUNTER__) {            \
    name, [] { return CORVANE_HOOK_SLOTS(Type, __VA_ARGS__)(access); }               \
  }

// Registers one slot that stands outside a table (a static member or a variable),
// under its owner's name, with the member's name and the expression that reads it.
// Placed at namespace scope in the slot's source file.
#define CORVANE_HOOK_SLOT(owner, member, access)                                         \
  static const HookTableEntry CORVANE_HT_CAT(hookTableEntry_, __COUNTER__) {             \
    owner, [] { return std::vector<HookSlot>{HookSlot{#member, static_cast<bool>(access)}}; } \
  }
