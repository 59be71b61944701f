#pragma once
// Downloads files one at a time, in the order they were asked for, over the engine's
// web request, and reports progress and completion to process-wide subscribers.
//
// A file takes its place only after a check: a complete 2xx answer whose body is not
// empty and, for music, starts with the format's magic ("OggS" for .ogg, "ID3" or an
// MPEG frame sync for .mp3). Anything else (an HTML page answered with 200, say) is
// deleted and reported FAILED; an older file at the path stays untouched.
// Addresses are https, or plain http to the loopback address only; an unacceptable one is
// reported FAILED at once and never queued. A failed file is not retried.
//
// Everything here runs on the main thread: requests complete through the dispatcher,
// and subscribers are added, removed and called there.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ze {

class WebRequest;

enum class DownloadState { COMPLETED = 0, CANCELLED = 1, FAILED = 2, PROGRESS = 3 };

struct DownloadStatus {
  int64_t bytesReceived = 0;
  int64_t totalBytes = 0;  // -1 while the server has not said
  int percent = 0;
  std::string url;   // as queued
  std::string path;  // where the file goes
  std::string error;  // empty, "Cancelled" or the failure's text
  DownloadState state = DownloadState::COMPLETED;
};

class FileDownloader {
 public:
  struct Request {
    std::string url;
    std::string path;
  };
  using CompletedHandler = std::function<void(DownloadStatus)>;
  using ProgressHandler = std::function<void(DownloadStatus)>;
  using HandlerId = int;

  FileDownloader();
  // A download still running is cancelled; nothing more is reported for it.
  ~FileDownloader();
  FileDownloader(const FileDownloader&) = delete;
  FileDownloader& operator=(const FileDownloader&) = delete;

  void Init();
  void Enqueue(const std::string& url, const std::string& path);
  // Some queued request has this URL, both sides trimmed of blanks; case counts.
  bool Contains(std::string_view url) const;
  size_t QueuedCount() const;
  const DownloadStatus& status() const { return status_; }

  static HandlerId AddCompletedHandler(CompletedHandler handler);
  static void RemoveCompletedHandler(HandlerId id);
  static HandlerId AddProgressHandler(ProgressHandler handler);
  static void RemoveProgressHandler(HandlerId id);

  // https with a host, or http to 127.0.0.1, localhost or [::1]; parsed as given.
  static bool IsAllowedUrl(std::string_view url);
  // The downloaded file's content suits its name (see the top of this file).
  static bool HasValidContent(const std::string& path);

 private:
  // `file` holds what `path` would hold; the name of `path` says what it must be.
  static bool ContentSuits(const std::string& file, std::string_view path);
  void StartHead();  // queueLock_ held
  void OnProgressChanged(WebRequest& request);
  void OnFileCompleted(WebRequest& request);
  static void RaiseCompleted(const DownloadStatus& status);

  DownloadStatus status_;
  std::deque<Request> queue_;
  mutable std::mutex queueLock_;
  std::shared_ptr<WebRequest> client_;  // the head's transfer
  // Completions of a transfer outlive neither this downloader nor a newer transfer.
  std::shared_ptr<int> alive_;

  static inline std::vector<std::pair<HandlerId, CompletedHandler>> completed_;
  static inline std::vector<std::pair<HandlerId, ProgressHandler>> progress_;
  static inline HandlerId nextHandler_ = 1;
};

}  // namespace ze
