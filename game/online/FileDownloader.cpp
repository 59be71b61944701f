/*
 * Runs a queue of downloads in which only the head is in transfer. Enqueue starts the head when
 * the queue was empty; OnFileCompleted checks the staged file, moves it into place, tells the
 * subscribers, then drops the head and starts the next. It does not hold queueLock_ while the
 * subscribers run, so they may call Enqueue or Contains. The callbacks of a transfer use alive_
 * and client_ to notice that their downloader or transfer has been replaced.
 */
#include "game/online/FileDownloader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/net/WebRequest.h"

namespace ze {

namespace {

std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Only s is folded to lower case, so suffix must be given in lower case.
bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    char c = s[s.size() - suffix.size() + i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != suffix[i]) return false;
  }
  return true;
}

// The host of a URL NormalizeUrl accepted, lower-cased, without user info or port.
std::string HostOf(std::string_view url) {
  size_t start = url.find("://");
  if (start == std::string_view::npos) return {};
  std::string_view rest = url.substr(start + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // User info goes before the port is cut, since it may hold a colon of its own:
  // "me:x@LocalHost:8080" ends as "localhost".
  if (size_t at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  std::string_view host = rest;
  // An IPv6 address has colons inside its brackets, so it is cut after the closing one: "[::1]:80"
  // gives "[::1]".
  if (!host.empty() && host.front() == '[') {
    host = host.substr(0, host.find(']') + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  std::string out(host);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

// What a downloaded file is written as until its content has been checked.
std::string StagingPath(const std::string& path) { return path + ".download"; }

}  // namespace

FileDownloader::FileDownloader() { Init(); }

FileDownloader::~FileDownloader() {
  // The token goes first, so a completion raised by Cancel finds it expired and does not call into
  // an object being destroyed.
  alive_.reset();
  if (client_) client_->Cancel();
}

void FileDownloader::Init() {
  status_ = DownloadStatus{};
  std::lock_guard lock(queueLock_);
  queue_.clear();
  // Replacing the token makes the callbacks of a transfer started before this call expire.
  alive_ = std::make_shared<int>(0);
}

bool FileDownloader::IsAllowedUrl(std::string_view url) {
  std::optional<std::string> normal = WebRequest::NormalizeUrl(url);
  if (!normal) return false;
  if (normal->rfind("https://", 0) == 0) return true;
  if (normal->rfind("http://", 0) != 0) return false;
  // The whole host is compared, so a longer name that merely begins with "localhost" is refused.
  const std::string host = HostOf(*normal);
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

bool FileDownloader::HasValidContent(const std::string& path) { return ContentSuits(path, path); }

// A staged file ends in ".download", so the expected type comes from path, the final name, while
// the bytes come from file. A name with neither music ending passes with any content that is not
// empty.
bool FileDownloader::ContentSuits(const std::string& file, std::string_view path) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  unsigned char head[4] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  // A file shorter than four bytes fails the read, but gcount still tells how many bytes arrived,
  // and the tests below check n before trusting a byte.
  const std::streamsize n = in.gcount();
  if (n <= 0) return false;
  if (EndsWithNoCase(path, ".ogg")) return n >= 4 && head[0] == 'O' && head[1] == 'g' && head[2] == 'g' && head[3] == 'S';
  if (EndsWithNoCase(path, ".mp3")) {
    const bool id3 = n >= 3 && head[0] == 'I' && head[1] == 'D' && head[2] == '3';
    // The sync is eleven set bits: 0xFF 0xFB passes, since 0xFB & 0xE0 is 0xE0, while a page
    // starting with "<h" does not.
    const bool frameSync = n >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    return id3 || frameSync;
  }
  return true;
}

void FileDownloader::Enqueue(const std::string& url, const std::string& path) {
  if (!IsAllowedUrl(url) || path.empty()) {
    // The refusal travels in a status of its own, because status_ belongs to the transfer at the
    // head. Subscribers hear of it before Enqueue returns.
    DownloadStatus failed;
    failed.url = url;
    failed.path = path;
    failed.error = path.empty() ? "no target file" : "invalid URL";
    failed.state = DownloadState::FAILED;
    RaiseCompleted(failed);
    return;
  }
  std::lock_guard lock(queueLock_);
  queue_.push_back({url, path});
  // A size of 1 means nothing was running. Otherwise OnFileCompleted starts this request once
  // those before it have ended.
  if (queue_.size() == 1) StartHead();
}

bool FileDownloader::Contains(std::string_view url) const {
  const std::string_view wanted = Trim(url);
  std::lock_guard lock(queueLock_);
  return std::any_of(queue_.begin(), queue_.end(), [&](const Request& r) { return Trim(r.url) == wanted; });
}

size_t FileDownloader::QueuedCount() const {
  std::lock_guard lock(queueLock_);
  return queue_.size();
}

void FileDownloader::StartHead() {
  const Request& head = queue_.front();
  status_ = DownloadStatus{};
  status_.url = head.url;
  status_.path = head.path;
  status_.state = DownloadState::PROGRESS;
  client_ = WebRequest::DownloadToFile(head.url, StagingPath(head.path));
  std::weak_ptr<int> alive = alive_;
  // Both callbacks act only while the downloader lives and this transfer is still client_. The
  // token is tested first, because client_ cannot be read once the downloader is gone.
  WebRequest* mine = client_.get();
  client_->OnProgress([this, alive, mine](WebRequest& r) {
    if (!alive.expired() && client_.get() == mine) OnProgressChanged(r);
  });
  client_->OnComplete([this, alive, mine](WebRequest& r) {
    if (!alive.expired() && client_.get() == mine) OnFileCompleted(r);
  });
  client_->Send();
}

void FileDownloader::OnProgressChanged(WebRequest& request) {
  status_.bytesReceived = int64_t(request.downloadedBytes());
  status_.totalBytes = request.totalBytes();
  // Rounded down: a progress of 0.567 is reported as 56.
  status_.percent = int(std::floor(request.progress() * 100.0f));
  status_.state = DownloadState::PROGRESS;
  const DownloadStatus copy = status_;
  for (const auto& [id, handler] : std::vector(progress_)) handler(copy);
}

void FileDownloader::OnFileCompleted(WebRequest& request) {
  {
    std::lock_guard lock(queueLock_);
    if (queue_.empty()) return;
  }
  namespace fs = std::filesystem;
  const std::string staged = StagingPath(status_.path);
  status_.bytesReceived = int64_t(request.downloadedBytes());
  status_.totalBytes = request.totalBytes();
  status_.percent = int(std::floor(request.progress() * 100.0f));
  std::error_code ec;
  if (request.cancelled()) {
    status_.state = DownloadState::CANCELLED;
    status_.error = "Cancelled";
  } else if (!request.ok()) {
    status_.state = DownloadState::FAILED;
    status_.error = request.error();
  } else if (!ContentSuits(staged, status_.path)) {
    fs::remove(staged, ec);
    status_.state = DownloadState::FAILED;
    status_.error = "unexpected content for " + fs::path(status_.path).filename().string();
  } else {
    // The staged file lies in the same folder as its target, and the rename replaces an older file
    // of that name.
    fs::rename(staged, status_.path, ec);
    if (ec) {
      fs::remove(staged, ec);
      status_.state = DownloadState::FAILED;
      status_.error = "cannot move the file into place";
    } else {
      status_.state = DownloadState::COMPLETED;
      status_.error.clear();
    }
  }
  const DownloadStatus copy = status_;
  RaiseCompleted(copy);

  // The finished head stays queued while the subscribers run, so a request they add is only
  // appended. If it were popped earlier, Enqueue could find the queue empty and start a transfer
  // that the StartHead below would then start again.
  std::lock_guard lock(queueLock_);
  if (queue_.empty()) return;
  queue_.pop_front();
  queue_.shrink_to_fit();
  client_.reset();
  if (!queue_.empty()) StartHead();
}

void FileDownloader::RaiseCompleted(const DownloadStatus& status) {
  // A copy, so a subscriber may unsubscribe (or subscribe) from inside its call.
  for (const auto& [id, handler] : std::vector(completed_)) handler(status);
}

FileDownloader::HandlerId FileDownloader::AddCompletedHandler(CompletedHandler handler) {
  // Both lists draw their ids from one counter that begins at 1, which leaves 0 free to mean no
  // handler, as DownloadManager uses it.
  completed_.emplace_back(nextHandler_, std::move(handler));
  return nextHandler_++;
}

// An unknown id removes nothing. A handler removed during a RaiseCompleted pass can still get that
// one call, since the pass goes over a copy.
void FileDownloader::RemoveCompletedHandler(HandlerId id) {
  std::erase_if(completed_, [id](const auto& h) { return h.first == id; });
}

FileDownloader::HandlerId FileDownloader::AddProgressHandler(ProgressHandler handler) {
  progress_.emplace_back(nextHandler_, std::move(handler));
  return nextHandler_++;
}

void FileDownloader::RemoveProgressHandler(HandlerId id) {
  std::erase_if(progress_, [id](const auto& h) { return h.first == id; });
}

}  // namespace ze
