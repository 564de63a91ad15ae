#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>

namespace plat {

std::string typeName(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && readable) ? readable : type.name();
  std::free(readable);
  return name;
}

namespace detail {
void throwMissingReference(const std::type_info& type, bool wasSet) {
  if (wasSet) {
    throw MissingReference("missing reference: the " + typeName(type) +
                           " has been destroyed but is still being used");
  }
  throw MissingReference("missing reference: a reference to " + typeName(type) +
                         " was used before it was set");
}
}  // namespace detail

}  // namespace plat
