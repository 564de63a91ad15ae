#pragma once
// Texts for log lines about failures inside the engine.
#include <exception>
#include <string>
#include <typeinfo>

namespace plat {

// Readable class name of a type ("Corvane::Net::Client").
std::string typeName(const std::type_info& type);
// The message of a caught exception; "unknown error" for one that is not a std::exception.
std::string errorText(const std::exception_ptr& error);

}  // namespace plat
