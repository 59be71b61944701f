#pragma once
// The music-part downloader. This build has no download server: the check finds nothing
// to fetch and leaves "DOWNLOAD_PART" as it is, so the built-in music plays.
namespace ze {

class DownloadManager {
 public:
  static DownloadManager& Instance() {
    static DownloadManager m;
    return m;
  }
  void onCheckDownloadFiles() { ++checks; }
  int checks = 0;
};

}  // namespace ze
