/*
 * Turns types and caught exceptions into log text, with a fallback when no readable text can be
 * had.
 */
#include "platform/core/Diagnostics.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace plat {

std::string typeName(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && readable) ? readable : type.name();
  // The demangler allocates its result with malloc; free also accepts the null of a failed call.
  std::free(readable);
  return name;
}

std::string errorText(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "unknown error";
}

}  // namespace plat
