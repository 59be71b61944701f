#pragma once
// HTTP(S) GET through libcurl on a worker thread, to memory or to a file.
//
//   auto req = WebRequest::Get("https://example.org/news.json");
//   req->OnComplete([](WebRequest& r) { if (r.ok()) Use(r.text()); });
//   req->Send();
//
// Only http:// and https:// URLs with a host are accepted (redirects too);
// certificates are always verified. Results (isDone, ok, responseCode, error,
// text/data) change only on the main thread, when MainThreadDispatcher runs the
// completion, so code polling from routines sees one consistent state. The
// progress counters are live and may be read at any time from any thread.
// Callbacks are registered and run on the main thread.
//
// A request keeps itself alive while its transfer runs, so the caller may drop
// its pointer; the completion still runs (and can be ignored).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ze {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  using Callback = std::function<void(WebRequest&)>;

  // A GET whose body is kept in memory (text()/data()).
  static std::shared_ptr<WebRequest> Get(std::string url);
  // A GET whose body goes to `path`. It is written to "<path>.part" and renamed
  // to `path` only after a complete 2xx response; on any failure or cancel the
  // partial file is removed and an existing file at `path` is left untouched.
  // The body of an error status is never written. Two requests must not share
  // a target at the same time (they would share the ".part" file).
  static std::shared_ptr<WebRequest> DownloadToFile(std::string url, std::string path);

  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Starts the transfer on a worker thread. Only the first call counts. An
  // invalid URL completes (on the main thread) with error "invalid URL".
  void Send();
  // Stops the transfer; it completes with error "cancelled" (within about a
  // second, however slow the server). Before Send() it completes right away
  // (still through the dispatcher); after completion it does nothing.
  void Cancel();

  // Called on the main thread when the request completes. Registered after
  // completion, the callback runs immediately on the calling thread.
  void OnComplete(Callback callback);
  // Called on the main thread when the counters have moved, at most once per
  // dispatcher run, and never after the completion.
  void OnProgress(Callback callback);

  const std::string& url() const { return url_; }
  bool isDone() const { return done_.load(); }
  // True for a finished 2xx response (and, for files, the file in place).
  bool ok() const;
  // Last HTTP status code, 0 when no response arrived.
  long responseCode() const;
  // Empty on success; else "HTTP 404", "cancelled", "invalid URL", a file
  // error ("cannot write ...") or libcurl's text for a network failure.
  std::string error() const;
  bool cancelled() const { return isDone() && error() == "cancelled"; }
  // Body of a memory request (also kept for an error status such as 404).
  // data() is for the main thread, after completion.
  std::string text() const;
  const std::vector<uint8_t>& data() const { return data_; }
  const std::string& filePath() const { return filePath_; }

  // Body bytes received so far (of the final response, after redirects).
  uint64_t downloadedBytes() const { return downloaded_.load(); }
  // Content length from the server, -1 while unknown; after a successful
  // transfer without a length it is the byte count received.
  int64_t totalBytes() const { return total_.load(); }
  // 0..1; 1 once a successful request is done, 0 while the total is unknown.
  float progress() const;

  // Cancels every running request and waits up to `timeoutMs` for their
  // workers to end; true when none is left. Call before exit so no worker
  // outlives the process's statics. Completions still go through the dispatcher.
  static bool CancelAllAndWait(int timeoutMs);
  // Number of worker threads still running.
  static int ActiveCount();

  // Validates a URL and returns it in the form handed to libcurl: scheme must
  // be http or https, a host must be present (its percent-encoding is decoded
  // and checked), no control characters; characters that may not appear raw
  // (spaces and the like) are percent-encoded. nullopt when unacceptable.
  static std::optional<std::string> NormalizeUrl(std::string_view url);
  // Decodes %XX escapes ("+" stays "+"); nullopt for a malformed escape or a
  // decoded NUL.
  static std::optional<std::string> PercentDecode(std::string_view text);
  // scheme://host[:port]/path of a URL, without user info, query or fragment:
  // what may be written to a log.
  static std::string RedactForLog(std::string_view url);

 private:
  WebRequest(std::string url, std::string filePath, bool toFile);
  void Run();
  void Finish(bool ok, long code, std::string error, std::vector<uint8_t> body);
  void PostProgress();

  friend struct WebRequestTransfer;

  std::string url_;
  std::string filePath_;
  bool toFile_ = false;

  std::atomic<bool> sent_{false};
  std::atomic<bool> cancelRequested_{false};
  std::atomic<bool> finished_{false};  // worker result posted (or about to be)
  std::atomic<bool> done_{false};      // flipped on the main thread
  std::atomic<bool> progressPosted_{false};
  std::atomic<uint64_t> downloaded_{0};
  std::atomic<int64_t> total_{-1};

  mutable std::mutex mutex_;  // guards the fields below against readers on other threads
  bool ok_ = false;
  long responseCode_ = 0;
  std::string error_;
  std::vector<uint8_t> data_;
  std::vector<Callback> callbacks_;
  std::vector<Callback> progressCallbacks_;
};

}  // namespace ze
