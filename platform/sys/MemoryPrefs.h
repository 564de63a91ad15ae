#pragma once
// Settings held in memory only: the store behind FilePrefs, and the stand-in
// that tests inject.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "platform/sys/Prefs.h"

namespace plat {

class MemoryPrefs : public Prefs {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;
  // Ordered by key so that whatever walks the values (the file writer) is reproducible.
  using Values = std::map<std::string, Value, std::less<>>;

  MemoryPrefs() = default;
  explicit MemoryPrefs(Values values) : values_(std::move(values)) {}

  void SetInt(std::string_view key, std::int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  // Nothing to write; counts the calls so tests can see when a save was asked for.
  bool Save() override;
  // Starts at 1 and moves with every change of a value.
  std::uint64_t Revision() const override { return revision_; }

  const Values& values() const { return values_; }
  int saveCount() const { return saves_; }

 protected:
  // True when a value changed since the last clearDirty().
  bool dirty() const { return dirty_; }
  void clearDirty() { dirty_ = false; }
  void markDirty() { dirty_ = true; }
  void resetValues(Values values) {
    values_ = std::move(values);
    ++revision_;
  }

 private:
  void assign(std::string_view key, Value value);

  Values values_;
  bool dirty_ = false;
  int saves_ = 0;
  std::uint64_t revision_ = 1;
};

}  // namespace plat
