#pragma once
// The logger feature code writes through, over the engine log. EnableLog
// mutes these calls only; other writers of the engine log are unaffected.
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

class KestrionDebug {
 public:
  KestrionDebug() = delete;

  static inline bool EnableLog = true;

  // The context marks which scene object an entry concerns; the engine log
  // keeps no such link, so it is accepted and not written.
  template <typename T>
  static void Log(const T& message, const void* context = nullptr) {
    if (EnableLog) Write(Level::Plain, TextOf(message), context);
  }
  template <typename T>
  static void LogWarning(const T& message, const void* context = nullptr) {
    if (EnableLog) Write(Level::Warning, TextOf(message), context);
  }
  template <typename T>
  static void LogError(const T& message, const void* context = nullptr) {
    if (EnableLog) Write(Level::Error, TextOf(message), context);
  }
  static void LogException(const std::exception& error);
  // Every "{0}" in the format is replaced by the argument; any other text,
  // braces included, is written as it stands.
  static void LogFormat(std::string_view format, std::string_view argument);

 private:
  enum class Level { Plain, Warning, Error };
  static void Write(Level level, std::string_view text, const void* context);

  template <typename T>
  static std::string TextOf(const T& message) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
      return std::string(std::string_view(message));
    else
      return fmt::format("{}", message);
  }
};
