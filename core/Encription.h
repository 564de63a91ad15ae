#pragma once
// A light scrambler for JSON texts: each byte is XORed with its position
// modulo a fixed period, then Base64. It hides text from a casual look and
// protects nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Encription {
 public:
  Encription() = delete;

  static constexpr std::size_t kPeriod = 251;

  // Scrambles in place and returns the same bytes; applying it twice restores them.
  static std::vector<uint8_t>& XOR(std::vector<uint8_t>& bytes);
  static std::string XOREncrypt(std::string_view text);
  // Throws std::invalid_argument when the text is not valid Base64.
  static std::string XORDecrypt(std::string_view base64);
};
