#include "login/package/PatchJob.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>
#include <utility>

#include "login/package/PackageFile.h"

namespace {

// One write to the program's input; also the step of the progress.
constexpr std::size_t kFeedChunk = 64 * 1024;
// What the program says on failure is a few lines; more is dropped.
constexpr std::size_t kMaxErrorText = 2048;


class Pipe {
 public:
  Pipe() {
    if (::pipe2(fds_, O_CLOEXEC) != 0) fds_[0] = fds_[1] = -1;
  }
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  bool ok() const { return fds_[0] >= 0; }
  int read() const { return fds_[0]; }
  int write() const { return fds_[1]; }
  void closeRead() { closeFd(fds_[0]); }
  void closeWrite() { closeFd(fds_[1]); }

 private:
  static void closeFd(int& fd) {
    if (fd >= 0) ::close(std::exchange(fd, -1));
  }
  int fds_[2];
};

// The patch's input pipe is written by this thread alone; a program that dies
// early must give EPIPE here, not a signal that ends the whole client.
class SigpipeBlocked {
 public:
  SigpipeBlocked() {
    sigemptyset(&set_);
    sigaddset(&set_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set_, &old_);
  }
  ~SigpipeBlocked() {
    const timespec none{0, 0};
    while (sigtimedwait(&set_, nullptr, &none) == SIGPIPE) {
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  SigpipeBlocked(const SigpipeBlocked&) = delete;
  SigpipeBlocked& operator=(const SigpipeBlocked&) = delete;

 private:
  sigset_t set_;
  sigset_t old_;
};

std::string describeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? "" : "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

// Writes the patch to the program's input while reading what it says on its
// error output, so that neither side can block the other; returns that text.
template <typename OnProgress>
std::string feedPatch(Pipe& input, int errors, const std::string& patch, OnProgress onProgress) {
  ::fcntl(input.write(), F_SETFL, ::fcntl(input.write(), F_GETFL) | O_NONBLOCK);
  std::size_t written = 0;
  std::string said;
  // Closing our end tells the program that the patch is complete.
  if (patch.empty()) input.closeWrite();
  bool errorsOpen = true;
  while (errorsOpen || input.write() >= 0) {
    pollfd fds[2];
    nfds_t count = 0;
    fds[count++] = {errors, static_cast<short>(errorsOpen ? POLLIN : 0), 0};
    if (input.write() >= 0) fds[count++] = {input.write(), POLLOUT, 0};
    if (!errorsOpen) fds[0].fd = -1;
    if (::poll(fds, count, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (count == 2 && fds[1].revents != 0) {
      const std::size_t chunk = std::min(kFeedChunk, patch.size() - written);
      const ssize_t n = ::write(input.write(), patch.data() + written, chunk);
      if (n > 0) {
        written += static_cast<std::size_t>(n);
        onProgress(static_cast<double>(written) / static_cast<double>(patch.size()));
      }
      // A program that stopped reading has failed; its status tells why.
      if (written == patch.size() || (n < 0 && errno != EAGAIN && errno != EINTR)) input.closeWrite();
    }
    if (errorsOpen && fds[0].revents != 0) {
      char buffer[512];
      const ssize_t n = ::read(errors, buffer, sizeof buffer);
      if (n > 0) {
        const std::size_t room = kMaxErrorText - std::min(kMaxErrorText, said.size());
        said.append(buffer, std::min(static_cast<std::size_t>(n), room));
      } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        errorsOpen = false;
      }
    }
  }
  input.closeWrite();
  return trimmed(std::move(said));
}

}  // namespace

PatchJob::PatchJob(std::filesystem::path program, std::filesystem::path source,
                   std::shared_ptr<const std::string> patch, std::filesystem::path target)
    : program_(std::move(program)),
      source_(std::move(source)),
      patch_(patch ? std::move(patch) : std::make_shared<const std::string>()),
      target_(std::move(target)),
      worker_([this] { run(); }) {}

PatchJob::~PatchJob() {
  {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    if (child_ > 0) ::kill(child_, SIGKILL);
  }
  if (worker_.joinable()) worker_.join();
}

bool PatchJob::done() const {
  std::lock_guard lock(mutex_);
  return done_;
}

double PatchJob::progress() const {
  std::lock_guard lock(mutex_);
  return progress_;
}

void PatchJob::run() {
  std::string error;
  {
    SigpipeBlocked blocked;
    try {
      error = decode();
    } catch (const std::exception& e) {
      error = std::string("patch failed: ") + e.what();
    }
  }
  std::lock_guard lock(mutex_);
  error_ = std::move(error);
  done_ = true;
}

std::string PatchJob::decode() {
  std::string error;
  std::optional<PendingFile> output = PendingFile::create(target_, error);
  if (!output) return error;
  Pipe input;
  Pipe errors;
  if (!input.ok() || !errors.ok()) return systemError("cannot make a pipe");
  if (!spawn(input.read(), output->fd(), errors.write(), error)) return error;
  input.closeRead();
  errors.closeWrite();

  const std::string said = feedPatch(input, errors.read(), *patch_, [this](double fraction) {
    std::lock_guard lock(mutex_);
    progress_ = fraction;
  });
  const std::string status = reap();
  {
    std::lock_guard lock(mutex_);
    if (cancelled_) return "patch cancelled";
  }
  if (!status.empty()) return program_.filename().string() + " failed (" + status + ")" + (said.empty() ? "" : ": " + said);

  const off_t length = ::lseek(output->fd(), 0, SEEK_END);
  if (length < 0) return systemError("cannot read the length of " + output->path().string());
  if (!output->commit(error)) return error;
  outputLength_ = length;
  return {};
}

bool PatchJob::spawn(int input, int output, int errors, std::string& error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

  // The child starts with no signal blocked and SIGPIPE at its default.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // Decode (-d) to standard output (-c) with no external decompression (-D)
  // and no recompression (-R); the environment stays empty, since the program
  // reads options from it.
  std::string sourceArg = source_.string();
  char* argv[] = {const_cast<char*>("xdelta3"), const_cast<char*>("-d"), const_cast<char*>("-c"),
                  const_cast<char*>("-D"),      const_cast<char*>("-R"), const_cast<char*>("-s"),
                  sourceArg.data(),             nullptr};
  char* envp[] = {nullptr};

  int result = 0;
  {
    std::lock_guard lock(mutex_);
    if (cancelled_) {
      result = ECANCELED;
    } else {
      pid_t pid = 0;
      result = posix_spawn(&pid, program_.c_str(), &actions, &attributes, argv, envp);
      if (result == 0) child_ = pid;
    }
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) error = "cannot run " + program_.string() + ": " + std::strerror(result);
  return result == 0;
}

std::string PatchJob::reap() {
  pid_t pid = 0;
  {
    std::lock_guard lock(mutex_);
    pid = child_;
  }
  // Wait without reaping, so that a kill from the destructor can never reach
  // another process that reuses the id.
  siginfo_t info{};
  while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  {
    std::lock_guard lock(mutex_);
    child_ = 0;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return systemError("cannot wait for " + program_.string());
  }
  return describeStatus(status);
}
