#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pc/config.h"
#include "pc/dos/drive.h"
#include "pc/dos/faults.h"
#include "pc/dos/file.h"
#include "pc/host.h"
#include "pc/video/video.h"

namespace pc {

// The DOS services. Paths and texts are code page 437; drives are the letters 'A' to 'G'.
class Dos {
 public:
  Dos(const Config& config, Host& host, Video& video);

  // Whether there is such a file, even one that cannot be opened.
  bool Exists(std::string_view path);

  // Whether the host has another entry that would answer to this name once the file is gone.
  bool HasSecondSpelling(std::string_view path);

  // For reading only.
  std::optional<File> Open(std::string_view path);

  // For writing. An existing file is cut to length 0, unless it is read-only.
  std::optional<File> Create(std::string_view path);

  // Fails for a read-only file.
  bool Delete(std::string_view path);

  // Fails if the new name is taken.
  bool Rename(std::string_view from, std::string_view to);

  // Makes a read-only file a normal one.
  bool ClearAttributes(std::string_view path);

  // Every entry of the current directory.
  std::vector<FoundEntry> Search();

  char current_drive() const { return current_drive_; }
  int LogicalDriveCount() const;

  // A drive that is not there leaves the current one.
  void SelectDrive(char letter);

  // Without drive and leading backslash, so empty in the root.
  std::optional<std::string> CurrentDirectory();
  bool ChangeDirectory(std::string_view path);

  TimeOfDay GetTime() { return host_.LocalTime(); }

  // Each "NAME=value" followed by a NUL, then one more NUL.
  std::string_view environment() const { return environment_; }

  // Onto the text screen and to the host's standard output.
  void Print(std::string_view text);

  // One line to the host's standard error.
  void PrintError(std::string_view line);

  Faults& faults() { return faults_; }

 private:
  // Takes the drive letter off the path, if it has one.
  Drive* TakeDrive(std::string_view& path);
  std::optional<Drive::Location> Locate(DosCall call, std::string_view path);
  std::optional<File> OpenHostFile(const Drive::Location& location, int flags,
                                   std::string_view path);

  Host& host_;
  Video& video_;
  std::map<char, Drive> drives_;
  char current_drive_ = 'C';
  std::string environment_;
  Faults faults_;
};

// Opens, reads at most `limit` bytes from `offset` on, and closes.
std::optional<std::vector<std::uint8_t>> ReadFile(Dos& dos, std::string_view path,
                                                  std::size_t limit, std::uint32_t offset = 0);

// Creates, writes and closes. A file that cannot be written whole is not left behind.
[[nodiscard]] bool WriteFile(Dos& dos, std::string_view path, std::span<const std::uint8_t> bytes);

}  // namespace pc
