/*
 * Keeps typed values in an ordered map and tracks whether they changed. Each real change sets the
 * dirty flag and advances the revision together, while setting an equal value or deleting an
 * absent key touches neither. Saving only counts the call; a derived class does the writing and
 * clears the flag.
 */
#include "platform/sys/MemoryPrefs.h"

#include <utility>

namespace plat {

namespace {

// Null both for an absent key and for a value of another kind, which is how the getters arrive at
// their fallback.
template <typename T>
const T* lookup(const MemoryPrefs::Values& values, std::string_view key) {
  auto it = values.find(key);
  if (it == values.end()) return nullptr;
  return std::get_if<T>(&it->second);
}

}  // namespace

// The comparison covers kind as well as content: float 1.0 over int 1 is a change. NaN never
// equals itself, so setting it again counts as a change too.
void MemoryPrefs::assign(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (it->second != value) {
    it->second = std::move(value);
  } else {
    return;
  }
  dirty_ = true;
  ++revision_;
}

void MemoryPrefs::SetInt(std::string_view key, std::int32_t value) { assign(key, value); }
void MemoryPrefs::SetFloat(std::string_view key, float value) { assign(key, value); }
void MemoryPrefs::SetString(std::string_view key, std::string_view value) {
  // A string replacing a string is copied into the kept one (its buffer is reused).
  auto it = values_.find(key);
  std::string* kept = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  // An absent key or a value of another kind has no string to reuse, so assign inserts or replaces
  // it.
  if (!kept) return assign(key, std::string(value));
  if (*kept == value) return;
  kept->assign(value);
  dirty_ = true;
  ++revision_;
}

std::int32_t MemoryPrefs::GetInt(std::string_view key, std::int32_t fallback) const {
  const auto* v = lookup<std::int32_t>(values_, key);
  return v ? *v : fallback;
}

float MemoryPrefs::GetFloat(std::string_view key, float fallback) const {
  const auto* v = lookup<float>(values_, key);
  return v ? *v : fallback;
}

std::string MemoryPrefs::GetString(std::string_view key, std::string_view fallback) const {
  const auto* v = lookup<std::string>(values_, key);
  return v ? *v : std::string(fallback);
}

bool MemoryPrefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPrefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
  ++revision_;
}

void MemoryPrefs::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
  ++revision_;
}

bool MemoryPrefs::Save() {
  // Leaves the dirty flag set, because FilePrefs::Save tests it right after this call.
  ++saves_;
  return true;
}

}  // namespace plat
