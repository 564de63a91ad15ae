#pragma once
// The tour's own command-line options, each taken off the arguments so that the client's
// options (ParseClientOptions) see only theirs.
#include <string>
#include <string_view>

namespace client_road {

// "OPTION FILE" taken off the arguments; "" without.
std::string TakeFileOption(int& argc, char** argv, std::string_view option);

// Whether the flag was among the arguments; taken off them.
bool TakeFlag(int& argc, char** argv, std::string_view flag);

// "--census FILE" taken off the arguments; "" without.
std::string TakeCensusFile(int& argc, char** argv);

// The walk the command line asks for, taken off the arguments: "" for the road itself.
std::string TakeWalk(int& argc, char** argv);

}  // namespace client_road
