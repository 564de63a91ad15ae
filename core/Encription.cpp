/*
 * Scrambles text by XOR and carries the result as Base64. Encrypting runs XOR and then toBase64;
 * decrypting runs fromBase64 and then the same XOR, which undoes itself.
 */
#include "core/Encription.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text/Trim.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toBase64(const std::vector<uint8_t>& bytes) {
  std::string out;
  // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    uint32_t group = uint32_t(bytes[i]) << 16;
    if (n > 1) group |= uint32_t(bytes[i + 1]) << 8;
    if (n > 2) group |= bytes[i + 2];
    // n input bytes fill n + 1 characters and "=" fills the rest. The single byte 0x4D gives the
    // sextets 19 and 16, so "TQ==".
    for (std::size_t c = 0; c < 4; ++c)
      out.push_back(c <= n ? kAlphabet[(group >> (18 - 6 * c)) & 0x3F] : '=');
  }
  return out;
}

int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  // "=" also ends here, so padding anywhere but in the last two places is rejected by fromBase64.
  return -1;
}

std::vector<uint8_t> fromBase64(std::string_view text) {
  std::string digits;
  digits.reserve(text.size());
  for (char c : text)
    if (!plat::text::IsAsciiBlank(c)) digits.push_back(c);
  if (digits.size() % 4 != 0) throw std::invalid_argument("Base64 text length is not a multiple of 4");
  std::size_t padding = 0;
  while (padding < 2 && padding < digits.size() && digits[digits.size() - 1 - padding] == '=') ++padding;
  std::vector<uint8_t> out;
  out.reserve(digits.size() / 4 * 3);
  const std::size_t end = digits.size() - padding;
  uint32_t group = 0;
  std::size_t count = 0;
  for (std::size_t i = 0; i < end; ++i) {
    const int v = sextet(digits[i]);
    if (v < 0) throw std::invalid_argument("Base64 text holds a character outside its alphabet");
    group = (group << 6) | uint32_t(v);
    if (++count == 4) {
      out.push_back(uint8_t(group >> 16));
      out.push_back(uint8_t(group >> 8));
      out.push_back(uint8_t(group));
      group = 0;
      count = 0;
    }
  }
  // Two sextets hold 12 bits, of which the low 4 are filler; three hold 18 with 2 filler. "TQ=="
  // gives 19 * 64 + 16 = 1232, and 1232 >> 4 = 0x4D. One sextet alone cannot remain, since the
  // length is a multiple of 4 and at most two "=" are cut.
  if (count == 2) {
    out.push_back(uint8_t(group >> 4));
  } else if (count == 3) {
    out.push_back(uint8_t(group >> 10));
    out.push_back(uint8_t(group >> 2));
  }
  return out;
}

}  // namespace

std::vector<uint8_t>& Encription::XOR(std::vector<uint8_t>& bytes) {
  // Bytes 0 and 251 are XORed with 0 and stay as they are; byte 252 is XORed with 1.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= uint8_t(i % kPeriod);
  return bytes;
}

std::string Encription::XOREncrypt(std::string_view text) {
  std::vector<uint8_t> bytes(text.begin(), text.end());
  return toBase64(XOR(bytes));
}

std::string Encription::XORDecrypt(std::string_view base64) {
  std::vector<uint8_t> bytes = fromBase64(base64);
  XOR(bytes);
  return std::string(bytes.begin(), bytes.end());
}
