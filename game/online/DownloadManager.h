#pragma once
// Fetches the music that is not packaged with the game, in six parts that fall due as
// the player's highest level grows, into "PATH_AUDIO" in the data folder. "DOWNLOAD_PART"
// holds the highest part whose files (and those of every part below it) are all in
// place; the music players read the files from there. Lives across scenes; the world
// map's heart timer asks for the check. With no addresses configured it fetches nothing.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "game/online/FileDownloader.h"

namespace ze {

class DownloadManager : public Component {
 public:
  // One file of a music part: the address index in `urls` and the file name.
  struct MusicFile {
    int part;
    int dueAbove;  // "Levels" must be above this (-1: always due)
    int urlIndex;
    const char* fileName;
  };
  static constexpr std::array<MusicFile, 7> kFiles{{
      {1, -1, 0, "GameMenu.ogg"},
      {1, -1, 1, "GamePlay1.ogg"},
      {2, 27, 2, "GamePlay2.ogg"},
      {3, 107, 3, "GamePlay4.mp3"},
      {4, 157, 4, "GamePlaySeafood.mp3"},
      {5, 207, 5, "PizzaMusic.ogg"},
      {6, 277, 6, "SubwayMusic.mp3"},
  }};
  static constexpr int kParts = 6;
  static constexpr float kQueueDelay = 0.2f;
  static constexpr float kSaveDelay = 0.1f;

  // Source address of each file, by index; settings of the build (empty: not fetched).
  std::vector<std::string> urls = std::vector<std::string>(7);
  std::unique_ptr<FileDownloader> downloader;
  DownloadStatus status;
  int requestedPart = 0;

  // The live manager; else one found in the scenes; else a new persistent one.
  static DownloadManager& Instance();
  // Where a downloaded music file lives (the folder may not exist yet).
  static std::string FilePath(const std::string& fileName);
  // The file is in place and its content suits its name.
  static bool FileInPlace(const std::string& fileName);
  // Every file of the part is in place.
  static bool PartInPlace(int part);

  void onCheckDownloadFiles();
  void onDownloadPart(int part);
  void QueueFile(const std::string& url, const std::string& fileName);
  void StartFileDownload(const std::string& url, const std::string& fileName);
  void OnFileDownloaded(DownloadStatus s);
  void OnDownloadProgress(DownloadStatus s);
  void SaveDownloadedPart();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline Ref<DownloadManager> current_;
  FileDownloader::HandlerId completedId_ = 0, progressId_ = 0;
};

}  // namespace ze
