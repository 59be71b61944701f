/*
 * Works out which music parts are due from the saved part number and the player's level, and hands
 * their files to a FileDownloader. A request runs from onCheckDownloadFiles through onDownloadPart
 * and a short delayed call to StartFileDownload; results come back through the process-wide
 * handlers that Start registers. Start has to run before a download can be queued, because it
 * makes the downloader. SaveDownloadedPart judges by the files on disk, not by counting
 * completions.
 */
#include "game/online/DownloadManager.h"

#include <filesystem>

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"
#include "engine/sys/Paths.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"
#include "game/online/PersistentOne.h"
#include "platform/Reachability.h"

namespace ze {

DownloadManager& DownloadManager::Instance() { return FindOrMakePersistentOne(current_, "DownloadManager"); }

std::string DownloadManager::FilePath(const std::string& fileName) {
  return Paths::Join(Paths::Join(Paths::DataDir(), PrefKeys::PathAudio), fileName);
}

bool DownloadManager::FileInPlace(const std::string& fileName) {
  const std::string path = FilePath(fileName);
  std::error_code ec;
  // The error_code form gives false for a missing file or folder instead of throwing.
  return std::filesystem::is_regular_file(path, ec) && FileDownloader::HasValidContent(path);
}

bool DownloadManager::PartInPlace(int part) {
  bool any = false;
  for (const MusicFile& f : kFiles) {
    if (f.part != part) continue;
    any = true;
    if (!FileInPlace(f.fileName)) return false;
  }
  // A part number with no entry in kFiles gives false, so it cannot count as complete.
  return any;
}

void DownloadManager::Awake() { AdoptPersistentOne(current_, this); }

void DownloadManager::Start() {
  // A manager that is not the adopted one stops here, with no downloader and no handlers, so a
  // completion is not handled twice.
  if (current_.get() != this) return;
  downloader = std::make_unique<FileDownloader>();
  // The handler lists are static and can outlast this component, so the handlers hold a Ref and
  // check it instead of a bare this.
  Ref<DownloadManager> self(this);
  completedId_ = FileDownloader::AddCompletedHandler([self](DownloadStatus s) {
    if (DownloadManager* m = self.get()) m->OnFileDownloaded(std::move(s));
  });
  progressId_ = FileDownloader::AddProgressHandler([self](DownloadStatus s) {
    if (DownloadManager* m = self.get()) m->OnDownloadProgress(std::move(s));
  });
}

void DownloadManager::OnDestroy() {
  if (completedId_) FileDownloader::RemoveCompletedHandler(completedId_);
  if (progressId_) FileDownloader::RemoveProgressHandler(progressId_);
  completedId_ = progressId_ = 0;
  downloader.reset();
}

void DownloadManager::onCheckDownloadFiles() {
  if (!Reachability::IsReachable()) return;
  const int saved = PrefsReader::GetInt(PrefKeys::DownloadPart, 0);
  const int level = PrefsReader::GetInt(PrefKeys::Levels, 0);
  bool requested = false;
  for (int part = 1; part <= kParts; ++part) {
    int dueAbove = -1;
    for (const MusicFile& f : kFiles)
      if (f.part == part) dueAbove = f.dueAbove;
    // With nothing saved and level 30, part 1 (above -1) and part 2 (above 27) are requested and
    // part 3 (above 107) is not. Going upwards leaves requestedPart at the highest due part, here
    // 2, which is the limit SaveDownloadedPart counts to.
    if (saved < part && level > dueAbove) {
      onDownloadPart(part);
      requested = true;
    }
  }
  // Files that all arrived in an earlier run, before it could record them, count now.
  if (requested) Invoke("SaveDownloadedPart", kSaveDelay, [this] { SaveDownloadedPart(); }, true);
}

void DownloadManager::onDownloadPart(int part) {
  if (part < 1 || part > kParts) {
    requestedPart = 0;
    return;
  }
  for (const MusicFile& f : kFiles) {
    if (f.part != part) continue;
    const std::string& url = size_t(f.urlIndex) < urls.size() ? urls[size_t(f.urlIndex)] : std::string();
    // A file already in place from an earlier run is not fetched again.
    if (url.empty() || FileInPlace(f.fileName)) continue;
    QueueFile(url, f.fileName);
  }
  requestedPart = part;
}

void DownloadManager::QueueFile(const std::string& url, const std::string& fileName) {
  Invoke("StartFileDownload", kQueueDelay, [this, url, fileName] { StartFileDownload(url, fileName); }, true);
}

void DownloadManager::StartFileDownload(const std::string& url, const std::string& fileName) {
  const std::string path = FilePath(fileName);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // Contains also sees the file in transfer, which stays at the head of the queue until it ends,
  // so a repeated check does not queue it twice.
  if (!downloader || !Reachability::IsReachable() || downloader->Contains(url)) return;
  downloader->Enqueue(url, path);
}

void DownloadManager::OnFileDownloaded(DownloadStatus s) {
  status = std::move(s);
  // A cancelled transfer carries an error text too, so it ends here and nothing is recorded.
  if (!status.error.empty()) {
    Log::Info("music download failed: " + std::filesystem::path(status.path).filename().string() + ": " + status.error);
    return;
  }
  if (Reachability::IsReachable()) Invoke("SaveDownloadedPart", kSaveDelay, [this] { SaveDownloadedPart(); }, true);
}

void DownloadManager::OnDownloadProgress(DownloadStatus s) { status = std::move(s); }

void DownloadManager::SaveDownloadedPart() {
  // A part counts only once its files and those of every part below it are in place,
  // so a part with a failed file is due again at the next check.
  int complete = 0;
  while (complete < requestedPart && PartInPlace(complete + 1)) ++complete;
  // With parts 1 and 3 in place and 2 missing, complete stops at 1. The saved number is raised
  // here but not lowered.
  if (complete > PrefsReader::GetInt(PrefKeys::DownloadPart, 0)) PlayerPrefs::SetInt(PrefKeys::DownloadPart, complete);
}

}  // namespace ze
