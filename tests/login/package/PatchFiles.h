#pragma once
// Makes binary patches for tests and benchmarks with the same program the
// client decodes them with, run without a shell.
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

namespace testing_support {

inline const std::filesystem::path kPatchProgram = "/usr/bin/xdelta3";

// Writes to `patch` the patch that turns `source` into `target`; false when
// the program fails.
inline bool makePatch(const std::filesystem::path& source, const std::filesystem::path& target,
                      const std::filesystem::path& patch) {
  std::string s = source.string(), t = target.string(), p = patch.string();
  char* argv[] = {const_cast<char*>("xdelta3"), const_cast<char*>("-e"), const_cast<char*>("-f"),
                  const_cast<char*>("-s"),      s.data(),                t.data(),
                  p.data(),                     nullptr};
  char* envp[] = {nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, kPatchProgram.c_str(), nullptr, nullptr, argv, envp) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Bytes that do not compress, from a fixed seed.
inline std::string noiseBytes(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  unsigned long long state = seed * 0x9E3779B97F4A7C15ull + 1;
  for (char& byte : bytes) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

}  // namespace testing_support
