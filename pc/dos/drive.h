#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/host.h"

namespace pc {

struct Date {
  int year = 1980;
  int month = 1;
  int day = 1;
};

// One result of a directory search.
struct FoundEntry {
  enum : std::uint8_t { ReadOnly = 1, Hidden = 2, System = 4, Directory = 16, Archive = 32 };

  std::string name;
  std::uint8_t attributes = 0;
  std::uint32_t size = 0;
  Date date;
  TimeOfDay time;  // in steps of two seconds
};

// A host directory seen as a drive. Paths are followed one checked name at a time and links are not
// seen, so none leads out of it.
class Drive {
 public:
  // The entry that a path names: where it is, or where it would be made.
  struct Location {
    std::filesystem::path host_path;
    std::optional<std::uint8_t> attributes;  // none if there is no such entry
  };

  explicit Drive(std::filesystem::path root) : root_(std::move(root)) {}

  // Paths are without a drive letter. Fails for a bad name or a directory that is not there.
  std::optional<Location> Locate(std::string_view path) const;

  // The host entries that go by the path's name. One that DOS does not see counts only where it
  // stands in the way of a new file.
  int CountSpellings(std::string_view path) const;

  bool ChangeDirectory(std::string_view path);

  // Without a leading backslash. Fails if the directory has gone.
  std::optional<std::string> CurrentDirectory() const;

  // The entries of the current directory: "." and ".." unless it is the root, then by name.
  std::vector<FoundEntry> Search() const;

 private:
  using Names = std::vector<std::string>;  // the directories from the root down

  std::optional<Names> Follow(std::string_view directory_path) const;
  std::optional<std::filesystem::path> HostDirectory(const Names& names) const;

  std::filesystem::path root_;
  Names current_;
};

}  // namespace pc
