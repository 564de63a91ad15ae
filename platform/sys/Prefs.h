#pragma once
// Stored settings by text key: small player choices that outlive the process
// (sound switches, language, saved accounts, last server). Each key holds one
// value of one kind; setting a key replaces whatever kind it held before.
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

class Prefs {
 public:
  virtual ~Prefs() = default;

  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  // A key that is absent, or holds a value of another kind, gives the fallback.
  virtual std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Makes the current values durable. Returns false (and logs a warning) when
  // they could not be written; the values in memory are kept either way.
  virtual bool Save() = 0;

  // A count that moves whenever a value changes, so that a reader keeping a
  // parsed copy of a value can tell whether it is still current without
  // reading it again. 0 when this store cannot tell: the reader reads again.
  virtual std::uint64_t Revision() const { return 0; }
};

}  // namespace plat
