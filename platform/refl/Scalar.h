#pragma once
// Reading and writing the scalar and enum values of described fields by kind:
// the text forms of XML (the XML Schema lexical forms) and the numeric access
// that the object-file and JSON forms convert through.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/refl/Type.h"

namespace plat::refl {

// A stored value that does not fit its field: the message names the value and the type.
class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decimal integers with an optional sign, numbers with a decimal point or an
// exponent ("INF", "-INF", "NaN"), "true"/"false"/"1"/"0", enumeration values
// by name; white space around the value is allowed. Throws ReadError when the
// text does not parse or is out of range. Text fields take the text as it is.
void parseText(const Type& type, std::string_view text, void* value);
std::string formatText(const Type& type, const void* value);

// Numbers as the widest type of their family. The setters throw ReadError when
// the value is out of the field's range (floating values: not a whole number
// for an integer field).
std::int64_t getSigned(Kind kind, const void* value);
std::uint64_t getUnsigned(Kind kind, const void* value);
double getFloating(Kind kind, const void* value);
void setSigned(Kind kind, void* value, std::int64_t v);
void setUnsigned(Kind kind, void* value, std::uint64_t v);
void setFloating(Kind kind, void* value, double v);

// Shortest text that reads back as the same float or double.
std::string shortestText(float v);
std::string shortestText(double v);
// The double whose shortest text is the float's (0.1f gives 0.1, not 0.10000000149).
double widenFloat(float v);

}  // namespace plat::refl
