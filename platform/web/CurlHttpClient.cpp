/*
 * Runs HTTP requests on one worker thread around a libcurl multi handle. A caller's request is put
 * in a locked queue and the worker is woken; it turns the job into a Transfer, drives it with the
 * others and ends the request with complete. The easy handles and the running map are touched by
 * the worker thread alone, so only the queue and the stopping flag need the mutex. Destroying the
 * client stops the thread first and then ends what is still queued.
 */
#include "platform/web/CurlHttpClient.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace plat::web {

namespace {

constexpr const char* kWebSchemes = "http,https";
// Loopback traffic never goes through a proxy taken from the environment.
constexpr const char* kNoProxy = "127.0.0.1,localhost,::1";
// The longest the worker sleeps without socket activity, a libcurl timer or a wakeup.
constexpr int kPollMillis = 1000;

// Global set-up runs once per process, however many clients are made, and before the first multi
// handle exists.
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Job {
  std::shared_ptr<HttpRequest> request;
  std::vector<FormField> fields;
};

// One running transfer; owned by the worker thread only.
struct Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  std::string body;
  std::size_t limit = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The easy handle refers to the mime data, so it is cleaned up before that data is freed.
    if (easy) curl_easy_cleanup(easy);
    if (mime) curl_mime_free(mime);
  }
};

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // The body never grows past the limit, so the subtraction cannot wrap. With a limit of 100 and
  // 90 bytes held, a block of 10 fits and one of 11 stops the transfer.
  if (bytes > transfer->limit - transfer->body.size()) {
    transfer->tooLarge = true;
    return 0;  // aborts the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

// Called by libcurl on the worker thread, often; it only stores the counts,
// which the main thread reads when it draws its next frame.
int reportProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
  static_cast<Transfer*>(user)->request->reportProgress(downloaded, downloadTotal);
  return 0;
}

std::string tooLargeText(std::size_t limit) { return "response larger than " + std::to_string(limit) + " bytes"; }

}  // namespace

struct CurlHttpClient::Worker {
  HttpSettings settings;
  CURLM* multi = nullptr;
  std::mutex mutex;  // guards queue and stopping
  std::vector<Job> queue;
  bool stopping = false;
  std::map<CURL*, std::unique_ptr<Transfer>> running;  // worker thread only
  std::thread thread;

  explicit Worker(HttpSettings s) : settings(s) {
    initCurlOnce();
    multi = curl_multi_init();
    // Started last, since run uses the multi handle, the mutex and the queue at once.
    thread = std::thread([this] { run(); });
  }

  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    // Without the wakeup the join could wait until the poll times out.
    curl_multi_wakeup(multi);
    thread.join();
    // Jobs the worker never picked up. The thread has ended, so the queue is read without the
    // lock.
    for (Job& job : queue) job.request->complete(0, {}, "cancelled");
    curl_multi_cleanup(multi);
  }

  // False when the client is stopping; the job is then the caller's to end.
  bool enqueue(Job& job) {
    {
      std::lock_guard lock(mutex);
      if (stopping) return false;
      queue.push_back(std::move(job));
    }
    curl_multi_wakeup(multi);
    return true;
  }

  void run() {
    for (;;) {
      std::vector<Job> jobs;
      {
        std::lock_guard lock(mutex);
        if (stopping) break;
        // Takes the whole queue in one swap, so callers are not held up while the transfers are
        // set up.
        jobs.swap(queue);
      }
      for (Job& job : jobs) start(std::move(job));
      int active = 0;
      curl_multi_perform(multi, &active);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        // The message is not valid once its handle has left the multi handle, so finish gets the
        // handle and the result by value.
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
      }
      // A wakeup sent before this call still makes it return at once, so a job queued after the
      // swap above does not wait out the poll.
      curl_multi_poll(multi, nullptr, 0, kPollMillis, nullptr);
    }
    for (auto& [easy, transfer] : running) {
      // Each handle leaves the multi handle before clear destroys its Transfer, which cleans the
      // handle up.
      curl_multi_remove_handle(multi, easy);
      transfer->request->complete(0, {}, "cancelled");
    }
    running.clear();
  }

  void start(Job job) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(job.request);
    transfer->limit = settings.maxResponseBytes;
    CURL* easy = curl_easy_init();
    if (!easy) {
      transfer->request->complete(0, {}, "could not start the request");
      return;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, transfer->request->url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebSchemes);
    // Redirects are held to the same schemes, so an answer cannot lead the client to a file or
    // another protocol.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebSchemes);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, settings.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
    // Keeps libcurl from using signals for its time-outs, which do not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, kNoProxy);
    // Refuses a body whose announced size is over the limit; writeBody counts the bytes that
    // really arrive, announced or not.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxResponseBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
    // The raw pointer stays good when the unique_ptr moves into running, because the Transfer
    // itself does not move.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    // Progress reports are off by default; without this the callback below is not called.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    if (transfer->request->method() == HttpRequest::Method::Post) {
      transfer->mime = curl_mime_init(easy);
      for (const FormField& field : job.fields) {  // the parts keep copies
        curl_mimepart* part = curl_mime_addpart(transfer->mime);
        curl_mime_name(part, field.name.c_str());
        curl_mime_data(part, field.value.data(), field.value.size());
        if (field.binary) {
          curl_mime_filename(part, field.name.c_str());
          curl_mime_type(part, "application/octet-stream");
        }
      }
      curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer->mime);
    }
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
      // The Transfer was not stored, so returning destroys it together with its easy handle.
      transfer->request->complete(0, {}, "could not start the request");
      return;
    }
    running.emplace(easy, std::move(transfer));
  }

  void finish(CURL* easy, CURLcode result) {
    auto found = running.find(easy);
    if (found == running.end()) return;
    // Held locally until the end of the method, because the status and the error text are read
    // from the easy handle and the Transfer after the map entry is gone.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    running.erase(found);
    curl_multi_remove_handle(multi, easy);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    // Tested first: when writeBody stops a transfer, libcurl reports a mere write error, and the
    // flag tells the real cause.
    if (transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      error = tooLargeText(settings.maxResponseBytes);
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
      error = "timed out";
    } else if (result == CURLE_UNSUPPORTED_PROTOCOL) {
      error = "unsupported URL scheme";
    } else if (result != CURLE_OK) {
      // libcurl may leave the buffer empty; the general text for the code then stands in.
      error = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(result);
    }
    transfer->request->complete(status, std::move(transfer->body), std::move(error));
  }
};

CurlHttpClient::CurlHttpClient(HttpSettings settings) : worker_(std::make_unique<Worker>(settings)) {}

// Defined here, where Worker is a complete type, as the unique_ptr needs to delete it.
CurlHttpClient::~CurlHttpClient() = default;

std::shared_ptr<HttpRequest> CurlHttpClient::Get(std::string url) {
  return submit(HttpRequest::Method::Get, std::move(url), {});
}

std::shared_ptr<HttpRequest> CurlHttpClient::PostForm(std::string url, std::vector<FormField> fields) {
  return submit(HttpRequest::Method::Post, std::move(url), std::move(fields));
}

std::shared_ptr<HttpRequest> CurlHttpClient::submit(HttpRequest::Method method, std::string url,
                                                    std::vector<FormField> fields) {
  auto request = newRequest(method, std::move(url));
  // A refused scheme has already ended the request, so it does not reach the worker.
  if (request->isDone()) return request;
  Job job{request, std::move(fields)};
  if (!worker_->enqueue(job)) request->complete(0, {}, "cancelled");
  return request;
}

}  // namespace plat::web
