#pragma once
// The game's calls into the host application: a method by name with one text
// argument or none, no result read, nothing awaited. Only the methods the
// host implements are called; naming any other is a programming error.
#include <array>
#include <stdexcept>
#include <string_view>

namespace HostMethods {

// The player logged out (the return to "login" and the exit).
inline constexpr std::string_view SetLogout = "SetLogout";
// The return to "login" on the overseas channel.
inline constexpr std::string_view SignOut = "SignOut";
// The quick-login check found no login information on the channel.
inline constexpr std::string_view quickLogin = "quickLogin";
// Leaving the game with the channel quick login; the host handles it.
inline constexpr std::string_view quickExit = "quickExit";
// Logging out with the channel quick login; the host handles it.
inline constexpr std::string_view quickLogOut = "quickLogOut";
// Joins the chat group whose key is the argument.
inline constexpr std::string_view joinQQGroup = "joinQQGroup";
// Asks the local prices of the product ids (joined by ","); the host answers with SetGoodsPrice.
inline constexpr std::string_view getGoodsPrice = "getGoodsPrice";
// The channel's guide step: the player opened the missions while the chapter guide mission is held.
inline constexpr std::string_view completeGuide = "completeGuide";

inline constexpr std::array<std::string_view, 8> kAll{SetLogout,   SignOut,     quickLogin,    quickExit,
                                                     quickLogOut, joinQQGroup, getGoodsPrice, completeGuide};

bool isKnown(std::string_view method);

}  // namespace HostMethods

// A call of a method that the host application does not implement.
class HostMethodNotFound : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};
