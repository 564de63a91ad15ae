#pragma once
// TickList: member operations of shared records, called in order of registration once
// per Run with the step's length in seconds (a component's FixedUpdate runs it once per
// physics step, reading the length once for the whole pass).
//
// - An entry is an (owner, operation) pair, the operation named at compile time
//   (Add<&Radar::OnUpdate>(radar)), so a call is one indirect call straight into it;
//   adding a pair that is listed does nothing, removing takes that pair only (the
//   owner's other operations stay).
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
// so a pass with no changes copies nothing. Adding an owner not yet listed costs no
// walk of the list (a count of entries by owner answers it).
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace plat {

class TickList {
  template <class Member>
  struct OperationOf;
  template <class Class>
  struct OperationOf<void (Class::*)(float step)> {
    using Owner = Class;
  };

  // One per listed operation, shared by its entries; its address names the operation.
  struct Operation {
    void (*invoke)(void* owner, float step);
    const std::type_info* ownerType;
  };

  template <auto operation>
  static void invoke(void* owner, float step) {
    using Owner = typename OperationOf<decltype(operation)>::Owner;
    (static_cast<Owner*>(owner)->*operation)(step);
  }

  // Not const, so that no linker folds two equal records into one.
  template <auto operation>
  static inline Operation listedOperation{&invoke<operation>, &typeid(typename OperationOf<decltype(operation)>::Owner)};

 public:
  explicit TickList(std::string name) : name_(std::move(name)) {}
  TickList(const TickList&) = delete;
  TickList& operator=(const TickList&) = delete;

  const std::string& name() const { return name_; }

  // Lists the pair; returns false when it was listed already (nothing changes) or the
  // owner is null.
  template <auto operation>
  bool Add(const std::shared_ptr<typename OperationOf<decltype(operation)>::Owner>& owner) {
    if (!owner) return false;
    const Operation* op = &listedOperation<operation>;
    const void* key = static_cast<const void*>(owner.get());
    if (find(key, op) != npos) return false;
    writable().push_back(Entry{owner, key, op});
    ++listedByKey_[key];
    return true;
  }

  // Takes the pair off; returns false when it was not listed.
  template <auto operation>
  bool Remove(const typename OperationOf<decltype(operation)>::Owner* owner) {
    return removeAt(find(static_cast<const void*>(owner), &listedOperation<operation>));
  }

  template <auto operation>
  bool Contains(const typename OperationOf<decltype(operation)>::Owner* owner) const {
    return find(static_cast<const void*>(owner), &listedOperation<operation>) != npos;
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

  struct Entry {
    // 32 bytes on 64-bit targets: two entries a cache line.
    std::weak_ptr<void> owner;
    const void* ownerKey = nullptr;
    const Operation* operation = nullptr;
  };

  std::size_t find(const void* key, const Operation* operation) const;
  bool removeAt(std::size_t index);
  // The entries for a change: copied first when a running pass shares them.
  std::vector<Entry>& writable();
  void forgetKey(const void* key);
  void reportFailure(const Entry& entry, const std::exception_ptr& error) const;

  std::string name_;
  std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
  // Entries (live or gone, not yet dropped) by owner key.
  std::unordered_map<const void*, std::uint32_t> listedByKey_;
};

}  // namespace plat
