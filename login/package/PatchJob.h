#pragma once
// Applies a binary patch (VCDIFF as the xdelta3 program writes it, window
// checksums included) to a source file on a worker thread, by running that
// program with a fixed argument list, no shell and an empty environment. The
// patch goes to the program's input; its output becomes the target file only
// when the program succeeds.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class PatchJob {
 public:
  // Starts the worker at once.
  PatchJob(std::filesystem::path program, std::filesystem::path source, std::shared_ptr<const std::string> patch,
           std::filesystem::path target);
  // Kills a running program and joins the worker; nothing is left at the target.
  ~PatchJob();
  PatchJob(const PatchJob&) = delete;
  PatchJob& operator=(const PatchJob&) = delete;

  bool done() const;
  // The share of the patch handed to the program so far, 0 to 1.
  double progress() const;
  // Read only once done(): the failure text (empty on success) and the
  // length of the written target.
  const std::string& error() const { return error_; }
  std::int64_t outputLength() const { return outputLength_; }

 private:
  void run();
  std::string decode();
  bool spawn(int input, int output, int errors, std::string& error);
  std::string reap();

  const std::filesystem::path program_;
  const std::filesystem::path source_;
  const std::shared_ptr<const std::string> patch_;
  const std::filesystem::path target_;

  mutable std::mutex mutex_;  // guards the fields below it
  double progress_ = 0;
  bool done_ = false;
  bool cancelled_ = false;
  pid_t child_ = 0;  // set while the program runs and has not been reaped

  std::string error_;
  std::int64_t outputLength_ = 0;
  std::thread worker_;  // last, so it starts once the fields above exist
};
