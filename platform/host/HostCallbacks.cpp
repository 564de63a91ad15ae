/*
 * Registers handlers for host callbacks and delivers queued calls to them. HostCallbacks shares
 * ownership of the handler table, while a subscription holds a weak reference and an id, so either
 * may be destroyed first. dispatch() checks the name and size, queues the call and, unless a
 * delivery is already running, drains the queue through deliver(). Nothing here locks, so
 * registration, dispatch and removal must stay on one thread.
 */
#include "platform/host/HostCallbacks.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/host/HostEntryPoints.h"
#include "platform/log/Log.h"
#include "platform/sys/SafePath.h"

namespace plat {

namespace detail {

struct HostHandlerTable {
  struct Entry {
    std::uint64_t id;
    std::string entryPoint;
    std::shared_ptr<HostHandler> handler;
  };
  std::vector<Entry> entries;  // registration order
  // Ids start at 1 and are not reused, so 0 can mark a subscription that holds nothing.
  std::uint64_t nextId = 1;
  bool delivering = false;
  // Owned copies of entry point and argument, since the caller's views may be gone when a nested
  // call is delivered.
  std::deque<std::pair<std::string, std::string>> pending;

  bool has(std::uint64_t id) const {
    return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
  }
  void remove(std::uint64_t id) {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }),
                  entries.end());
  }
  void deliver(const std::string& entryPoint, const std::string& argument) {
    // Handlers added meanwhile wait for the next callback; handlers removed meanwhile are skipped.
    std::vector<std::pair<std::uint64_t, std::shared_ptr<HostHandler>>> targets;
    // The copied shared pointers keep a handler alive while it runs, even if it removes its own
    // entry, and let handlers change entries during the loop below.
    for (const Entry& e : entries) {
      if (e.entryPoint == entryPoint) targets.emplace_back(e.id, e.handler);
    }
    for (auto& [id, handler] : targets) {
      // With handlers 1, 2 and 3, if 1 resets the subscription of 2, has(2) is false here and 3
      // runs next.
      if (!has(id)) continue;
      try {
        (*handler)(argument);
      } catch (const std::exception& ex) {
        log::exception(fmt::format("Host callback {} failed: {}", entryPoint, ex.what()));
      } catch (...) {
        log::exception(fmt::format("Host callback {} failed", entryPoint));
      }
    }
  }
};

}  // namespace detail

HostSubscription::HostSubscription(std::weak_ptr<detail::HostHandlerTable> table, std::uint64_t id)
    : table_(std::move(table)), id_(id) {}

HostSubscription::~HostSubscription() { reset(); }

// The source is left with id 0 and no table, so destroying it does not unregister the handler.
HostSubscription::HostSubscription(HostSubscription&& other) noexcept
    : table_(std::move(other.table_)), id_(std::exchange(other.id_, 0)) {}

HostSubscription& HostSubscription::operator=(HostSubscription&& other) noexcept {
  if (this != &other) {
    // Unregisters the handler held so far; otherwise its entry would stay with no subscription
    // left to remove it.
    reset();
    table_ = std::move(other.table_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void HostSubscription::reset() {
  if (auto table = table_.lock()) table->remove(id_);
  table_.reset();
  id_ = 0;
}

bool HostSubscription::active() const {
  auto table = table_.lock();
  return table && table->has(id_);
}

HostCallbacks::HostCallbacks() : table_(std::make_shared<detail::HostHandlerTable>()) {}

HostCallbacks::~HostCallbacks() = default;

HostSubscription HostCallbacks::on(std::string_view entryPoint, HostHandler handler) {
  if (!isHostEntryPoint(entryPoint)) {
    log::error(fmt::format("Host: '{}' is not a host entry point; handler not registered",
                           printableName(entryPoint)));
    return {};
  }
  // An empty handler yields an inactive subscription without a log entry.
  if (!handler) return {};
  const std::uint64_t id = table_->nextId++;
  table_->entries.push_back({id, std::string(entryPoint), std::make_shared<HostHandler>(std::move(handler))});
  return HostSubscription(table_, id);
}

bool HostCallbacks::dispatch(std::string_view entryPoint, std::string_view argument) {
  if (!isHostEntryPoint(entryPoint)) {
    log::warning(fmt::format("Host: ignored call of unknown entry point '{}'", printableName(entryPoint)));
    return false;
  }
  // The limit is inclusive: 65536 bytes pass, 65537 are dropped.
  if (argument.size() > kMaxHostArgumentBytes) {
    log::warning(fmt::format("Host: ignored {}: its text of {} bytes is longer than {}", entryPoint,
                             argument.size(), kMaxHostArgumentBytes));
    return false;
  }
  // Keeps the table alive if a handler destroys the object that owns it.
  std::shared_ptr<detail::HostHandlerTable> table = table_;
  table->pending.emplace_back(std::string(entryPoint), std::string(argument));
  // A nested call is only queued here, so true means accepted, not yet delivered. If a handler of
  // A dispatches B, the remaining handlers of A run before B starts.
  if (table->delivering) return true;
  // Clears the flag on every exit, exceptions included; left set, later calls would queue without
  // being delivered. Declared after the table pointer, it is destroyed while the table still
  // exists.
  struct Delivering {
    detail::HostHandlerTable& t;
    explicit Delivering(detail::HostHandlerTable& table) : t(table) { t.delivering = true; }
    ~Delivering() { t.delivering = false; }
  } guard(*table);
  while (!table->pending.empty()) {
    auto [name, text] = std::move(table->pending.front());
    table->pending.pop_front();
    table->deliver(name, text);
  }
  return true;
}

std::size_t HostCallbacks::handlerCount(std::string_view entryPoint) const {
  return static_cast<std::size_t>(std::count_if(table_->entries.begin(), table_->entries.end(),
                                                [&](const auto& e) { return e.entryPoint == entryPoint; }));
}

}  // namespace plat
