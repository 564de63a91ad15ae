#pragma once
// Writes a data tree as one object graph of the platform's binary object
// format, in the layout the platform itself writes: the root first, every
// other object as a reference resolved by a record later in the stream, one
// full class record per class and short records for its later objects.
#include <string>

#include "platform/nrbf/Node.h"

namespace plat::nrbf {

struct WriteResult {
  std::string bytes;
  std::string error;  // a value that does not match its declared type, and the like

  bool ok() const { return error.empty(); }
};

// The root must be a class object, an array or a text.
WriteResult write(const Value& root);

}  // namespace plat::nrbf
