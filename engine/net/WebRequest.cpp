/*
 * Runs each HTTP transfer on its own detached thread and hands the outcome to the main thread.
 * Send starts a worker whose Run checks the URL, drives libcurl and ends in Finish, which posts
 * the result and the completion callbacks through MainThreadDispatcher. Atomic flags and counters
 * are shared between the worker and its callers, while the result fields and callback lists are
 * guarded by mutex_. A process-wide registry counts the workers so that shutdown can cancel them
 * and wait. A request is sent at most once.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engine/net/CurlLibrary.h"
#include "engine/sys/Log.h"
#include "engine/sys/MainThreadDispatcher.h"

namespace ze {
namespace {

constexpr long kConnectTimeoutSeconds = 15;
// A transfer slower than 1 byte/s for this long is treated as dead.
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 10;

// Running workers, so the app can stop them before exit. Never destroyed:
// a worker may still be ending while statics are torn down.
struct Registry {
  // Guards the list and the count; idle is signalled when active falls to zero.
  std::mutex mutex;
  std::condition_variable idle;
  // Weak, so being listed here does not keep a finished request alive.
  std::vector<std::weak_ptr<WebRequest>> running;
  int active = 0;
};

Registry& Workers() {
  static Registry* registry = new Registry;
  return *registry;
}

// Only s is folded to lower case, and only for ASCII letters, so prefix must be given in lower
// case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Characters RFC 3986 never allows raw in a URL; everything else is left as
// the caller wrote it so existing escapes and reserved delimiters keep their meaning.
bool NeedsEscape(unsigned char c) {
  if (c >= 0x80) return true;
  switch (c) {
    case ' ': case '"': case '<': case '>': case '\\': case '^': case '`':
    case '{': case '|': case '}':
      return true;
    default:
      return false;
  }
}

bool IsSuccess(long code) { return code >= 200 && code < 300; }

// The user's no_proxy plus loopback: a local address never goes through a proxy.
std::string NoProxyList() {
  const char* env = std::getenv("no_proxy");
  if (!env || !*env) env = std::getenv("NO_PROXY");
  std::string list = env ? env : "";
  if (list == "*") return list;
  if (!list.empty()) list += ",";
  return list + "localhost,127.0.0.1,::1";
}

}  // namespace

// State the libcurl callbacks need; lives on the worker's stack.
struct WebRequestTransfer {
  WebRequest* request = nullptr;
  const CurlLibrary* lib = nullptr;
  CURL* curl = nullptr;
  std::FILE* file = nullptr;
  std::vector<uint8_t> body;
  bool writeFailed = false;
  bool statusRejected = false;  // an error status ended a file download early
  long rejectedCode = 0;

  // Called by libcurl on the worker thread for each piece of body. Returning fewer bytes than were
  // offered makes libcurl stop with a write error, so the flags set here record the real reason
  // for Run to report.
  static size_t Write(char* ptr, size_t size, size_t count, void* user) {
    auto* t = static_cast<WebRequestTransfer*>(user);
    size_t n = size * count;
    if (t->request->cancelRequested_.load()) return 0;  // aborts the transfer
    if (t->file) {
      // An error page must never end up under the target's name.
      long code = 0;
      t->lib->easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &code);
      if (!IsSuccess(code)) {
        t->statusRejected = true;
        t->rejectedCode = code;
        return 0;
      }
      if (std::fwrite(ptr, 1, n, t->file) != n) {
        t->writeFailed = true;
        return 0;
      }
    } else {
      // Without a file the body is kept whatever the status, so the text of an error reply can
      // still be read.
      t->body.insert(t->body.end(), ptr, ptr + n);
    }
    t->request->downloaded_.fetch_add(n);
    t->request->PostProgress();
    return n;
  }

  // libcurl also calls this while no data arrives, so a cancel is noticed during a stall or while
  // connecting. A total of 0 means the size is not known yet, and a report is posted only when the
  // total changes.
  static int Progress(void* user, curl_off_t dltotal, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<WebRequestTransfer*>(user);
    if (dltotal > 0 && t->request->total_.exchange(static_cast<int64_t>(dltotal)) != dltotal)
      t->request->PostProgress();
    return t->request->cancelRequested_.load() ? 1 : 0;
  }
};

// Turns "%41" into 4 * 16 + 1 = 65, the letter A. A cut-off or non-hex escape fails the whole
// text, and so does "%00", which would end the string early for C functions. A plus sign is left
// as it is.
std::optional<std::string> WebRequest::PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    int hi = HexValue(text[i + 1]);
    int lo = HexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    char c = static_cast<char>(hi * 16 + lo);
    if (c == '\0') return std::nullopt;
    out.push_back(c);
    i += 2;
  }
  return out;
}

// Trims blanks at both ends, escapes what may not stand raw, then lets libcurl parse the result
// and returns the URL as libcurl writes it. Needs the library loaded, so it returns nothing when
// that fails, even for a good URL.
std::optional<std::string> WebRequest::NormalizeUrl(std::string_view url) {
  while (!url.empty() && (url.front() == ' ' || url.front() == '\t')) url.remove_prefix(1);
  while (!url.empty() && (url.back() == ' ' || url.back() == '\t')) url.remove_suffix(1);
  size_t afterScheme = 0;
  if (StartsWithNoCase(url, "http://")) afterScheme = 7;
  else if (StartsWithNoCase(url, "https://")) afterScheme = 8;
  else return std::nullopt;
  // "http:///path" would otherwise be read as a host named "path".
  if (afterScheme >= url.size() || url[afterScheme] == '/') return std::nullopt;

  std::string escaped;
  escaped.reserve(url.size() + 16);
  for (size_t i = 0; i < url.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    if (c < 0x20 || c == 0x7f) return std::nullopt;  // no header injection, no NUL
    // A percent sign not followed by two hex digits is taken literally and escaped itself: "100%"
    // becomes "100%25", while "%20" stays as it is and is not escaped twice.
    bool badEscape = c == '%' && (i + 2 >= url.size() || HexValue(url[i + 1]) < 0 ||
                                  HexValue(url[i + 2]) < 0);
    if (NeedsEscape(c) || badEscape) {
      static const char* kHex = "0123456789ABCDEF";
      escaped.push_back('%');
      escaped.push_back(kHex[c >> 4]);
      escaped.push_back(kHex[c & 15]);
    } else {
      escaped.push_back(static_cast<char>(c));
    }
  }

  const CurlLibrary* lib = CurlLibrary::Get();
  if (!lib) return std::nullopt;
  CURLU* handle = lib->url();
  if (!handle) return std::nullopt;
  std::optional<std::string> result;
  if (lib->url_set(handle, CURLUPART_URL, escaped.c_str(), 0) == CURLUE_OK) {
    // Null from the start because the chain of calls below may stop early, and all three are freed
    // either way; curl_free accepts null.
    char* scheme = nullptr;
    char* host = nullptr;
    char* full = nullptr;
    // The host comes back percent-decoded; libcurl refuses hosts that decode
    // to separators or control characters, and we insist it is not empty.
    if (lib->url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        lib->url_get(handle, CURLUPART_HOST, &host, CURLU_URLDECODE) == CURLUE_OK &&
        lib->url_get(handle, CURLUPART_URL, &full, 0) == CURLUE_OK) {
      std::string s = scheme;
      if ((s == "http" || s == "https") && host[0] != '\0') result = std::string(full);
    }
    lib->free(scheme);
    lib->free(host);
    lib->free(full);
  }
  lib->url_cleanup(handle);
  return result;
}

// Cuts the query and fragment first, so that an "@" or a slash inside them cannot confuse the
// search for the host. User info is then dropped up to the last "@" before the path:
// "user:pass@host/a?k=1" after the scheme becomes "host/a".
std::string WebRequest::RedactForLog(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return std::string(url);
  size_t authority = scheme + 3;
  size_t pathStart = url.find('/', authority);
  std::string_view host = url.substr(authority, pathStart == std::string_view::npos
                                                    ? std::string_view::npos
                                                    : pathStart - authority);
  size_t at = host.rfind('@');
  if (at != std::string_view::npos) host.remove_prefix(at + 1);
  std::string out(url.substr(0, authority));
  out += host;
  if (pathStart != std::string_view::npos) out += url.substr(pathStart);
  return out;
}

WebRequest::WebRequest(std::string url, std::string filePath, bool toFile)
    : url_(std::move(url)), filePath_(std::move(filePath)), toFile_(toFile) {}

WebRequest::~WebRequest() = default;

// The object must be owned by a shared_ptr, because Send, PostProgress and Finish call
// shared_from_this.
std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), {}, false));
}

std::shared_ptr<WebRequest> WebRequest::DownloadToFile(std::string url, std::string path) {
  // An empty target still means "to file"; it fails in Run() with a clear error.
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), std::move(path), true));
}

void WebRequest::Send() {
  // A second Send does nothing, and neither does a Send after Cancel, which sets the same flag.
  if (sent_.exchange(true)) return;
  auto self = shared_from_this();
  Registry& reg = Workers();
  {
    std::lock_guard lock(reg.mutex);
    // Counted before the thread exists, so a CancelAllAndWait right after Send cannot see zero and
    // return too soon.
    ++reg.active;
    std::erase_if(reg.running, [](const auto& w) { return w.expired(); });
    reg.running.push_back(self);
  }
  try {
    // The thread's copy of self keeps the request alive while Run works, even if the caller drops
    // its own pointer.
    std::thread([self] {
      self->Run();
      Registry& r = Workers();
      std::lock_guard lock(r.mutex);
      if (--r.active == 0) r.idle.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    {
      // The thread never started, so its share of the count is taken back here.
      std::lock_guard lock(reg.mutex);
      if (--reg.active == 0) reg.idle.notify_all();
    }
    Finish(false, 0, "cannot start transfer", {});
  }
}

// Only asks: a running worker notices the flag at its next check and may still finish with success
// if it is past the last one. A request not yet sent has no worker to report for it, so it is
// finished here, and taking sent_ keeps a later Send from starting it.
void WebRequest::Cancel() {
  if (finished_.load()) return;
  cancelRequested_.store(true);
  if (!sent_.exchange(true)) Finish(false, 0, "cancelled", {});
}

bool WebRequest::CancelAllAndWait(int timeoutMs) {
  Registry& reg = Workers();
  // Strong references are collected under the lock and cancelled after it is released, so Cancel
  // never runs with the registry locked. The return value tells whether all workers ended in time;
  // a negative timeout counts as zero.
  std::vector<std::shared_ptr<WebRequest>> running;
  {
    std::lock_guard lock(reg.mutex);
    for (auto& w : reg.running)
      if (auto r = w.lock()) running.push_back(std::move(r));
  }
  for (auto& r : running) r->Cancel();
  running.clear();
  std::unique_lock lock(reg.mutex);
  return reg.idle.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)),
                           [&] { return reg.active == 0; });
}

int WebRequest::ActiveCount() {
  Registry& reg = Workers();
  std::lock_guard lock(reg.mutex);
  return reg.active;
}

void WebRequest::OnComplete(Callback callback) {
  if (!callback) return;
  {
    // done_ is tested under the lock that the posted job in Finish holds when it sets done_ and
    // takes the list. A callback is therefore either in the list before it is taken or run at once
    // below, on the caller's thread.
    std::lock_guard lock(mutex_);
    if (!done_.load()) {
      callbacks_.push_back(std::move(callback));
      return;
    }
  }
  // Called without the lock, because the callback will likely read ok() or text(), which lock
  // mutex_ themselves.
  callback(*this);
}

void WebRequest::OnProgress(Callback callback) {
  if (!callback) return;
  std::lock_guard lock(mutex_);
  progressCallbacks_.push_back(std::move(callback));
}

// Like the other result getters, this gives the initial value until the job posted by Finish has
// run on the main thread.
bool WebRequest::ok() const {
  std::lock_guard lock(mutex_);
  return ok_;
}

long WebRequest::responseCode() const {
  std::lock_guard lock(mutex_);
  return responseCode_;
}

std::string WebRequest::error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

std::string WebRequest::text() const {
  std::lock_guard lock(mutex_);
  return std::string(data_.begin(), data_.end());
}

// Returns 0 while the size is unknown and 1 after success, even for an empty body. In between, 50
// of 200 bytes give 0.25. The clamp covers counts that run past the announced total.
float WebRequest::progress() const {
  if (done_.load() && ok()) return 1.0f;
  int64_t total = total_.load();
  if (total <= 0) return 0.0f;
  double f = static_cast<double>(downloaded_.load()) / static_cast<double>(total);
  return static_cast<float>(std::clamp(f, 0.0, 1.0));
}

void WebRequest::PostProgress() {
  // One report in flight at a time; it reads the counters when it runs.
  if (progressPosted_.exchange(true)) return;
  auto self = shared_from_this();
  MainThreadDispatcher::Post([self] {
    // Cleared before the callbacks run, so data arriving meanwhile can post another report.
    self->progressPosted_.store(false);
    if (self->done_.load()) return;
    std::vector<Callback> callbacks;
    {
      std::lock_guard lock(self->mutex_);
      // Copied, not taken, since these callbacks run again at the next report.
      callbacks = self->progressCallbacks_;
    }
    for (auto& cb : callbacks) cb(*self);
  });
}

// The first caller wins, so a request completes only once. The results are stored on the main
// thread together with done_, under one lock, so whoever sees done_ set can read the full result.
void WebRequest::Finish(bool ok, long code, std::string error, std::vector<uint8_t> body) {
  if (finished_.exchange(true)) return;
  auto self = shared_from_this();
  MainThreadDispatcher::Post([self, ok, code, error = std::move(error),
                              body = std::move(body)]() mutable {
    std::vector<Callback> callbacks;
    {
      std::lock_guard lock(self->mutex_);
      self->ok_ = ok;
      self->responseCode_ = code;
      self->error_ = std::move(error);
      self->data_ = std::move(body);
      self->done_.store(true);
      callbacks.swap(self->callbacks_);
      // Dropping the callbacks also frees what they captured, which could be a pointer to this
      // very request.
      self->progressCallbacks_.clear();
    }
    for (auto& cb : callbacks) cb(*self);
  });
}

void WebRequest::Run() {
  // Checked before the URL, because NormalizeUrl fails too without the library and would report an
  // invalid URL instead.
  const CurlLibrary* lib = CurlLibrary::Get();
  if (!lib) return Finish(false, 0, "web requests unavailable", {});
  if (cancelRequested_.load()) return Finish(false, 0, "cancelled", {});
  std::optional<std::string> url = NormalizeUrl(url_);
  if (!url) return Finish(false, 0, "invalid URL", {});

  namespace fs = std::filesystem;
  WebRequestTransfer transfer;
  transfer.request = this;
  std::string partPath;
  if (toFile_) {
    if (filePath_.empty()) return Finish(false, 0, "no target file", {});
    // Data goes to a side file, so the target name appears only once the download is complete, and
    // an older file there survives a failure.
    partPath = filePath_ + ".part";
    std::error_code ec;
    fs::path parent = fs::path(filePath_).parent_path();
    // The error is not looked at: if the folder is still missing, fopen fails and reports it.
    if (!parent.empty()) fs::create_directories(parent, ec);
    transfer.file = std::fopen(partPath.c_str(), "wb");
    if (!transfer.file) return Finish(false, 0, "cannot write " + partPath, {});
  }

  CURL* curl = lib->easy_init();
  if (!curl) {
    if (transfer.file) {
      std::fclose(transfer.file);
      std::remove(partPath.c_str());
    }
    return Finish(false, 0, "cannot start transfer", {});
  }
  transfer.lib = lib;
  transfer.curl = curl;
  std::string noProxy = NoProxyList();
  char errorBuffer[CURL_ERROR_SIZE] = {};
  lib->easy_setopt(curl, CURLOPT_URL, url->c_str());
  lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are held to the same two schemes, so a server cannot send the request on to a local
  // file, for instance.
  lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  lib->easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  lib->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  lib->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  lib->easy_setopt(curl, CURLOPT_NOPROXY, noProxy.c_str());
  lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  // There is no limit on the total time, so a large download may take as long as it needs while
  // data keeps coming.
  lib->easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  lib->easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
  lib->easy_setopt(curl, CURLOPT_USERAGENT, "Zestrel/1.0");
  lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WebRequestTransfer::Write);
  lib->easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &WebRequestTransfer::Progress);
  lib->easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  // libcurl calls the progress function only with this set to 0.
  lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

  CURLcode res = lib->easy_perform(curl);
  long code = 0;
  // Both values are read before easy_cleanup, which frees the handle they come from.
  lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  curl_off_t contentLength = -1;
  lib->easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &contentLength);
  lib->easy_cleanup(curl);

  std::string error;
  // The order matters: a cancel, a failed write and a refused status all make easy_perform fail as
  // well, so the recorded causes are tested before the general libcurl error. A cancel that
  // arrives just after a complete transfer still counts, and the file is discarded.
  if (cancelRequested_.load()) {
    error = "cancelled";
  } else if (transfer.writeFailed) {
    error = "cannot write " + partPath;
  } else if (transfer.statusRejected) {
    error = "HTTP " + std::to_string(transfer.rejectedCode);
  } else if (res != CURLE_OK) {
    error = errorBuffer[0] ? errorBuffer : lib->easy_strerror(res);
  } else if (!IsSuccess(code)) {
    error = "HTTP " + std::to_string(code);
  } else if (contentLength >= 0 &&
             downloaded_.load() != static_cast<uint64_t>(contentLength)) {
    error = "incomplete download";
  }

  if (transfer.file) {
    // fclose writes out what is still buffered, so a full disk may show up only here; the rename
    // waits for it.
    bool closed = std::fclose(transfer.file) == 0;
    if (error.empty() && !closed) error = "cannot write " + partPath;
    if (error.empty()) {
      std::error_code ec;
      fs::rename(partPath, filePath_, ec);
      if (ec) error = "cannot rename to " + filePath_ + ": " + ec.message();
    }
    if (!error.empty()) std::remove(partPath.c_str());
  }
  // The server gave no size, so the received count becomes the total.
  if (error.empty() && total_.load() < 0)
    total_.store(static_cast<int64_t>(downloaded_.load()));

  // The URL may carry tokens or credentials; only its redacted form is logged.
  if (!error.empty() && error != "cancelled")
    Log::Warning("web: " + RedactForLog(url_) + ": " + error);
  // Worked out before error is moved away.
  bool ok = error.empty();
  Finish(ok, code, std::move(error), std::move(transfer.body));
}

}  // namespace ze
