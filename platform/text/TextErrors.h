#pragma once
// Errors of the text layer, matching the original platform's exceptions so
// callers that catch them (a reply handler, a timer action) keep working.
#include <stdexcept>

namespace plat::text {

// A malformed composite format, standard or custom format, or number text.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An index, length or argument outside what the operation accepts.
class ArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A number text whose value does not fit the target type.
class OverflowError : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

}  // namespace plat::text
