/*
 * Puts new file content in place through POSIX calls, holding no state between them. Copy has
 * CopyTo fill and flush a temporary file, then Replace renames it and syncs the folder. A caller
 * that wrote its own temporary file runs Sync before Replace.
 */
#include "engine/prefs/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace ze {

namespace {

bool SyncFd(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  // close comes first in the condition so the descriptor is released even when fsync failed.
  return ::close(fd) == 0 && ok;
}

void SetError(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
}

}  // namespace

bool DurableFile::Sync(const std::string& path) { return SyncFd(path, O_RDONLY); }

bool DurableFile::Replace(const std::string& tmp, const std::string& dst, std::string* error) {
  if (std::rename(tmp.c_str(), dst.c_str()) != 0) {
    SetError(error, "cannot rename " + tmp);
    return false;
  }
  // A bare name such as "a.db" has an empty parent, so "." is synced instead.
  std::filesystem::path folder = std::filesystem::path(dst).parent_path();
  // Some file systems refuse to sync a folder; the rename has happened, so say nothing.
  SyncFd(folder.empty() ? std::string(".") : folder.string(), O_RDONLY | O_DIRECTORY);
  return true;
}

bool DurableFile::Copy(const std::string& src, const std::string& dst, std::string* error) {
  // Sits beside dst because rename cannot cross file systems.
  const std::string tmp = dst + ".tmp";
  if (!CopyTo(src, tmp, error)) return false;
  if (Replace(tmp, dst, error)) return true;
  ::unlink(tmp.c_str());
  return false;
}

bool DurableFile::CopyTo(const std::string& src, const std::string& tmp, std::string* error) {
  int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    SetError(error, "cannot read " + src);
    return false;
  }
  int out = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) {
    SetError(error, "cannot write " + tmp);
    ::close(in);
    return false;
  }
  bool ok = true;
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    // write may accept only part: with n = 65536 and w = 40000, the next pass sends the remaining
    // 25536 bytes from buf + 40000.
    for (ssize_t done = 0; ok && done < n;) {
      ssize_t w = ::write(out, buf + done, size_t(n - done));
      if (w < 0 && errno == EINTR) continue;
      ok = w > 0;
      done += w > 0 ? w : 0;
    }
    if (!ok) break;
  }
  if (ok) ok = ::fsync(out) == 0;
  // Comes before the closes, which could overwrite errno.
  if (!ok) SetError(error, "cannot copy " + src);
  ok = ::close(out) == 0 && ok;
  ::close(in);
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

}  // namespace ze
