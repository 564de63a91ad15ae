#pragma once
// TickList: member operations of shared records, called in order of registration once
// per Run with the step's length in seconds (a component's FixedUpdate runs it once per
// physics step, reading the length once for the whole pass).
//
// - An entry is an (owner, operation) pair; adding a pair that is listed does nothing,
//   removing takes that pair only (the owner's other operations stay).
// - The list holds owners weakly: an owner that has gone is skipped and dropped. It does
//   not hold an owner during its call (that costs two atomic operations an entry each
//   step): an operation that may drop its owner's last reference, itself or through
//   what it calls, keeps the owner from then on (a shared_ptr from weak_from_this()).
// - Run works on the entries listed when it began: one removed during the pass is still
//   called in that pass (its owner alive), one added during the pass waits for the next.
// - An operation that throws is logged as an exception naming the list and the owner's
//   class; the pass goes on with the next entry.
//
// The entries are shared with a running pass and copied only when changed during it,
// so a pass with no changes copies nothing.
#include <cstddef>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace plat {

class TickList {
 public:
  explicit TickList(std::string name) : name_(std::move(name)) {}
  TickList(const TickList&) = delete;
  TickList& operator=(const TickList&) = delete;

  const std::string& name() const { return name_; }

  // Lists the pair; returns false when it was listed already (nothing changes) or the
  // owner or operation is null.
  template <class Owner>
  bool Add(const std::shared_ptr<Owner>& owner, void (Owner::*operation)(float step)) {
    if (!owner || !operation) return false;
    Entry entry = makeEntry(owner.get(), operation);
    if (find(entry) != npos) return false;
    entry.owner = owner;
    writable().push_back(std::move(entry));
    return true;
  }

  // Takes the pair off; returns false when it was not listed.
  template <class Owner>
  bool Remove(const Owner* owner, void (Owner::*operation)(float step)) {
    std::size_t index = find(makeEntry(owner, operation));
    if (index == npos) return false;
    std::vector<Entry>& entries = writable();
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
  }

  template <class Owner>
  bool Contains(const Owner* owner, void (Owner::*operation)(float step)) const {
    return find(makeEntry(owner, operation)) != npos;
  }

  void Clear();
  // Entries whose owner is still alive.
  std::size_t liveCount() const;
  bool empty() const { return liveCount() == 0; }

  // One pass over the entries listed now (see the top of the file), each operation
  // given step.
  void Run(float step);

 private:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  // Room for a member function pointer of any class of single or multiple inheritance.
  static constexpr std::size_t kOperationBytes = 2 * sizeof(void*);

  struct Entry {
    // 64 bytes on 64-bit targets: one cache line an entry.
    std::weak_ptr<void> owner;
    const void* ownerKey = nullptr;
    const std::type_info* ownerType = nullptr;
    alignas(void*) unsigned char operation[kOperationBytes] = {};
    void (*invoke)(void* owner, const Entry& entry, float step) = nullptr;
    bool (*sameOperation)(const Entry& a, const Entry& b) = nullptr;
  };

  template <class Owner>
  static Entry makeEntry(const Owner* owner, void (Owner::*operation)(float step)) {
    using Operation = void (Owner::*)(float);
    static_assert(sizeof(Operation) <= kOperationBytes, "member pointer too large for a tick entry");
    Entry entry;
    entry.ownerKey = static_cast<const void*>(owner);
    entry.ownerType = &typeid(Owner);
    std::memcpy(entry.operation, &operation, sizeof(Operation));
    entry.invoke = [](void* target, const Entry& self, float step) {
      Operation call;
      std::memcpy(&call, self.operation, sizeof(Operation));
      (static_cast<Owner*>(target)->*call)(step);
    };
    entry.sameOperation = [](const Entry& a, const Entry& b) {
      Operation left;
      Operation right;
      std::memcpy(&left, a.operation, sizeof(Operation));
      std::memcpy(&right, b.operation, sizeof(Operation));
      return left == right;
    };
    return entry;
  }

  std::size_t find(const Entry& probe) const;
  // The entries for a change: copied first when a running pass shares them.
  std::vector<Entry>& writable();
  void reportFailure(const Entry& entry, const std::exception_ptr& error) const;

  std::string name_;
  std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
};

}  // namespace plat
