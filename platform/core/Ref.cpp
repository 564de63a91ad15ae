/*
 * Builds the error for a failed Ref access; wasSet separates a destroyed object from a Ref never
 * set.
 */
#include "platform/core/Ref.h"

namespace plat::detail {

void throwMissingReference(const std::type_info& type, bool wasSet) {
  if (wasSet) {
    throw MissingReference("missing reference: the " + typeName(type) + " has been destroyed but is still being used");
  }
  throw MissingReference("missing reference: a reference to " + typeName(type) + " was used before it was set");
}

}  // namespace plat::detail
