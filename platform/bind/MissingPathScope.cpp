/*
 * Links the living scopes into a stack through one static pointer, so they must end in the reverse
 * order of their creation.
 */
#include "platform/bind/MissingPathScope.h"

namespace plat::bind {

namespace {

MissingPathScope*& innermost() {
  static MissingPathScope* scope = nullptr;
  return scope;
}

}  // namespace

MissingPathScope::MissingPathScope() : outer_(innermost()) { innermost() = this; }

MissingPathScope::~MissingPathScope() { innermost() = outer_; }

bool MissingPathScope::Take(std::string_view path) {
  MissingPathScope* scope = innermost();
  if (!scope) return false;
  // Stored as a string of its own, since the caller's view may end before the scope.
  scope->paths_.emplace_back(path);
  return true;
}

}  // namespace plat::bind
