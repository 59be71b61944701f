#pragma once
// The player's key/value preferences: ints, floats and strings under case-sensitive keys.
//
// All reads and writes hit an in-memory map. Open() binds the map to a SQLite file (WAL
// journal) and starts a writer thread that owns the connection. EndFrame() hands the
// frame's changed keys to the writer without waiting (WakeWriter() between frames sets it
// going); the writer commits them in one
// transaction (several frames in one when it was still busy with an earlier one, never a
// part of a frame) and checkpoints the log between commits. So a crash loses at most the
// frames the writer had not yet written (in practice the frame in progress, at most one
// more) and never leaves a torn store, nor one that mixes two frames. Save(), Backup() and
// Close() wait until the writer has written everything handed before them.
// Without Open() the store lives in memory only. Main thread only; a forked child gets the
// values in memory but no file: it must Open() its own store. Floats are stored as 32-bit
// values; a NaN reads back as 0 after a reopen.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ze {

class PlayerPrefs {
 public:
  // Closes any open file, then loads every key of sqliteFile (creating the file and its
  // table when missing). On failure logs why, returns false and stays in memory with an
  // empty store. Unsaved in-memory values from before the call are dropped.
  // A file that is not a readable database (garbage, truncated header, a damaged page) is
  // moved aside to <file>.corrupt with a warning, so the game can save again. The store then
  // starts from the last-good copy (see Backup) when there is a sound one, else afresh, and
  // every row still readable from the damaged file is kept over it.
  static bool Open(const std::string& sqliteFile);
  // <data folder>/PlayerPrefs.sqlite, and Open() on it.
  static std::string DefaultFile();
  static bool OpenDefault();
  // Flushes pending changes, leaves a last-good copy and closes the file; the store is then
  // empty and in memory.
  static void Close();
  // Writes the last-good copy now: <file>.bak, a consistent snapshot written to a flushed
  // temporary file and renamed into place. EndFrame also does it every kBackupEvery of play.
  static bool Backup();
  static std::string BackupFile(const std::string& sqliteFile);
  static constexpr std::chrono::minutes kBackupEvery{5};
  // When the last Open() had to restore the store from a last-good copy: the time that copy
  // was taken, for telling the player; nullopt otherwise.
  static std::optional<std::chrono::system_clock::time_point> RestoredFromBackup();
  // The player has been told; RestoredFromBackup() reads nullopt until the next restore.
  static void ForgetRestore();
  static bool IsOpen();

  // A missing key, or one stored with another type, reads as def.
  static int GetInt(std::string_view key, int def = 0);
  static float GetFloat(std::string_view key, float def = 0.0f);
  static std::string GetString(std::string_view key, std::string_view def = "");

  // Writing a key replaces its value and its type.
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // Makes room ahead for n keys new to the store (keys up to 48 characters), so that
  // the frames that first write them allocate nothing. A level calls it as it starts.
  static void ReserveKeys(size_t n);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes pending changes now and waits until they are in the file (or the write failed).
  static void Save();
  // The engine calls this at the end of every frame: the frame's changes go to the writer
  // (nothing at all when nothing changed; in a loop that calls WakeWriter, they go from
  // there), and every kBackupEvery the writer also leaves a last-good copy. Never waits
  // for the disk. A failed write is logged once and retried with everything written after
  // it, until it goes through or the store is closed.
  static void EndFrame();
  // The game loop calls this between frames (after one is shown): it hands the frame's
  // changes to the writer and wakes it, so the frame itself pays for neither. Without it
  // EndFrame hands them over and the next EndFrame (or Save) wakes the writer.
  static void WakeWriter();

  // True while some change is not yet in the file: made this frame, waiting for the
  // writer, being written, or kept after a failed write.
  static bool HasPendingChanges();
};

}  // namespace ze
