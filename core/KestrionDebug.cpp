/*
 * Passes feature log entries to the engine log by level. Write does not look at EnableLog itself,
 * so its callers test it first, which also saves building the text when logging is off.
 */
#include "core/KestrionDebug.h"

#include <typeinfo>

#include "platform/core/Ref.h"
#include "platform/log/Log.h"

void KestrionDebug::Write(Level level, std::string_view text, const void*) {
  switch (level) {
    case Level::Plain:
      plat::log::info(text);
      break;
    case Level::Warning:
      plat::log::warning(text);
      break;
    case Level::Error:
      plat::log::error(text);
      break;
  }
}

void KestrionDebug::LogException(const std::exception& error) {
  if (!EnableLog) return;
  // No stack trace is kept with a C++ exception; its class stands in for it.
  plat::log::exception(error.what(), plat::typeName(typeid(error)));
}

void KestrionDebug::LogFormat(std::string_view format, std::string_view argument) {
  if (!EnableLog) return;
  constexpr std::string_view placeholder = "{0}";
  std::string text;
  text.reserve(format.size() + argument.size());
  // The search runs over the format only, so a "{0}" inside the argument is not expanded again.
  // "a{0}b{0}" with "x" gives "axbx".
  for (std::size_t at = 0;;) {
    const std::size_t found = format.find(placeholder, at);
    if (found == std::string_view::npos) {
      text.append(format.substr(at));
      break;
    }
    text.append(format.substr(at, found - at)).append(argument);
    at = found + placeholder.size();
  }
  plat::log::info(text);
}
