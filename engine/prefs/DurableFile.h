#pragma once
// File steps that survive a kill or a power cut at any moment: the new content is written
// beside the target, flushed to disk, renamed over the target, and the folder is flushed so
// the rename itself is kept. A reader always sees the old file or the whole new one.
#include <string>

namespace ze {

struct DurableFile {
  // Flushes a written file's content to disk.
  static bool Sync(const std::string& path);
  // Renames tmp over dst and flushes dst's folder.
  static bool Replace(const std::string& tmp, const std::string& dst, std::string* error = nullptr);
  // Writes a flushed copy of src at tmp (the caller renames it with Replace).
  static bool CopyTo(const std::string& src, const std::string& tmp, std::string* error = nullptr);
  // Copies src to dst through dst + ".tmp" with the steps above.
  static bool Copy(const std::string& src, const std::string& dst, std::string* error = nullptr);
};

}  // namespace ze
