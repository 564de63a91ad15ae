#pragma once
// A JSON form of the data tree that keeps everything the binary form needs
// (class and library names, member types, array kinds), so object files can
// be read as text and written by hand:
//   {"class": "Star", "library": "...", "members": [
//     {"name": "sid", "type": "Int16", "value": 3},
//     {"name": "name", "value": "alpha"}]}
//   {"array": "SinglePrimitive", "element": "Int32", "items": [1, 2]}
// A member's type may be left out unless it is primitive; a missing library
// makes a class of the platform's own library.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/nrbf/Node.h"

namespace plat::nrbf {

using Json = nlohmann::ordered_json;

Json treeToJson(const Value& root);

struct TreeFromJson {
  Value root;
  std::string error;  // names the JSON path of the first fault

  bool ok() const { return error.empty(); }
};

TreeFromJson treeFromJson(const Json& json);

}  // namespace plat::nrbf
