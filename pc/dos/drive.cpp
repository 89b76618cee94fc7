/*
 * Finds the host entries behind DOS paths. Locate splits off the last name, Follow turns the rest
 * into a list of directory names from the root down, HostDirectory walks that list on the host,
 * and LocateIn looks for the last name there. The current directory is kept as DOS names, not as a
 * host path, so each use walks it afresh and notices when it has gone. Links are passed over at
 * every step below the root.
 */
#include "pc/dos/drive.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <map>

#include "pc/dos/names.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Separators = "\\/";
constexpr std::size_t MaxDirectoryPathLength = 63;

// Fails for anything but a file or a directory.
std::optional<FoundEntry> Examine(const fs::path& host_path, std::string_view name = {}) {
  struct stat status = {};
  // lstat describes a link itself, which is neither a file nor a directory and so fails below.
  if (::lstat(host_path.c_str(), &status) != 0) return std::nullopt;

  FoundEntry entry;
  entry.name = name;
  if (S_ISDIR(status.st_mode)) {
    entry.attributes = FoundEntry::Directory;
  } else if (S_ISREG(status.st_mode)) {
    // One write bit, whoever it is for, is enough to make the file writable.
    const bool writable = status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH);
    entry.attributes = writable ? FoundEntry::Archive : FoundEntry::Archive | FoundEntry::ReadOnly;
    // A file of 4 GB or more reports FFFFFFFFh instead of wrapping round to a small size.
    entry.size = static_cast<std::uint32_t>(
        std::min<std::int64_t>(status.st_size, std::numeric_limits<std::uint32_t>::max()));
  } else {
    return std::nullopt;
  }

  std::tm local{};
  // An older file keeps the default date, 1 January 1980.
  if (::localtime_r(&status.st_mtime, &local) && local.tm_year + 1900 >= entry.date.year) {
    entry.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    // DOS stores seconds in steps of two, so 37 becomes 36.
    entry.time = {local.tm_hour, local.tm_min, local.tm_sec / 2 * 2};
  }
  return entry;
}

// The host entries that have an 8.3 name, by that name. Of several spellings the greatest wins,
// which is the lower-case one if it is there.
std::map<std::string, fs::path> EntriesOf(const fs::path& directory) {
  std::map<std::string, fs::path> entries;
  std::error_code error;
  // A directory that cannot be read gives an empty map, because the iterator becomes the end on an
  // error.
  for (fs::directory_iterator it(directory, error), end; it != end; it.increment(error)) {
    const std::optional<std::string> name = DosNameOfHostName(it->path().filename().native());
    if (!name || it->is_symlink(error)) continue;
    fs::path& spelling = entries[*name];
    // A new map entry starts as an empty path, which is less than any other. Between README and
    // readme the latter wins, as small letters sort after capitals.
    spelling = std::max(spelling, it->path());
  }
  return entries;
}

// Has three outcomes: nothing for a name that DOS does not allow, a location with attributes for
// an entry that exists, and one without attributes that says where a new file would go.
std::optional<Drive::Location> LocateIn(const fs::path& directory, std::string_view name) {
  const std::optional<std::string> dos_name = DosName(name);
  if (!dos_name) return std::nullopt;

  // Most files have the name that we would give them, which spares reading the directory.
  const fs::path usual = directory / HostName(name);
  if (const auto entry = Examine(usual)) return Drive::Location{usual, entry->attributes};

  const auto entries = EntriesOf(directory);
  if (const auto other = entries.find(*dos_name); other != entries.end()) {
    // The map may also hold pipes or devices, which Examine turns down; the name then counts as
    // not there.
    if (const auto entry = Examine(other->second)) {
      return Drive::Location{other->second, entry->attributes};
    }
  }
  return Drive::Location{usual, std::nullopt};
}

std::string_view LastName(std::string_view path) {
  // Without a separator npos + 1 wraps to 0, which yields the whole path.
  return path.substr(path.find_last_of(Separators) + 1);
}

std::string Join(const std::vector<std::string>& names) {
  std::string path;
  for (const std::string& name : names) path.append(path.empty() ? "" : "\\").append(name);
  return path;
}

}  // namespace

std::optional<Drive::Location> Drive::Locate(std::string_view path) const {
  const std::string_view name = LastName(path);
  // "\GAME\SAVE.DAT" is split into "\GAME\" and "SAVE.DAT"; Follow copes with the separator at the
  // end.
  const std::optional<Names> names = Follow(path.substr(0, path.size() - name.size()));
  const std::optional<fs::path> directory = names ? HostDirectory(*names) : std::nullopt;
  if (!directory) return std::nullopt;
  return LocateIn(*directory, name);
}

int Drive::CountSpellings(std::string_view path) const {
  const std::optional<Location> location = Locate(path);
  if (!location) return 0;
  const std::string_view name = LastName(path);
  int count = 0;
  std::error_code error;
  for (fs::directory_iterator it(location->host_path.parent_path(), error), end; it != end;
       it.increment(error)) {
    const std::string spelling = it->path().filename();
    if (DosNameOfHostName(spelling) != DosName(name)) continue;
    // A new file would get the HostName spelling, so whatever stands there counts, even a link.
    // Other spellings count only if they are a file or a directory.
    if (spelling == HostName(name) || Examine(it->path())) ++count;
  }
  return count;
}

bool Drive::ChangeDirectory(std::string_view path) {
  const std::optional<Names> names = Follow(path);
  // All checks come before current_ is set, so a failed change leaves the old directory. The
  // length is taken without the leading backslash.
  if (!names || !HostDirectory(*names) || Join(*names).size() > MaxDirectoryPathLength)
    return false;
  current_ = *names;
  return true;
}

std::optional<std::string> Drive::CurrentDirectory() const {
  if (!HostDirectory(current_)) return std::nullopt;
  return Join(current_);
}

std::vector<FoundEntry> Drive::Search() const {
  std::vector<FoundEntry> found;
  const std::optional<fs::path> directory = HostDirectory(current_);
  if (!directory) return found;

  const auto add = [&](std::string_view name, const fs::path& host_path) {
    if (std::optional<FoundEntry> entry = Examine(host_path, name)) found.push_back(*entry);
  };
  if (!current_.empty()) {
    add(".", *directory);
    add("..", *directory / "..");
  }
  // The map is sorted, which puts the entries in order of name.
  for (const auto& [name, host_path] : EntriesOf(*directory)) add(name, host_path);
  return found;
}

// Works on names alone and does not look at the disk. From GAME, "..\DATA" gives DATA, and "\DATA"
// gives the same from anywhere.
std::optional<Drive::Names> Drive::Follow(std::string_view directory_path) const {
  Names names = current_;
  if (directory_path.find_first_of(Separators) == 0) {
    names.clear();
    directory_path.remove_prefix(1);
  }
  while (!directory_path.empty()) {
    const std::string_view name =
        directory_path.substr(0, directory_path.find_first_of(Separators));
    // Drops the name and its separator; the last name may have none, and the minimum keeps the cut
    // within the text.
    directory_path.remove_prefix(std::min(name.size() + 1, directory_path.size()));
    // Only a name already in the list can be taken off, so the path cannot climb above the root.
    if (name == ".." && !names.empty()) {
      names.pop_back();
    } else if (const std::optional<std::string> dos_name = DosName(name)) {
      names.push_back(*dos_name);
    } else if (name != ".") {
      return std::nullopt;
    }
  }
  return names;
}

std::optional<fs::path> Drive::HostDirectory(const Names& names) const {
  std::error_code error;
  if (!fs::is_directory(root_, error)) return std::nullopt;
  fs::path directory = root_;
  for (const std::string& name : names) {
    const std::optional<Location> next = LocateIn(directory, name);
    // A missing entry has no attributes and so fails this comparison too, as a file does.
    if (!next || next->attributes != FoundEntry::Directory) return std::nullopt;
    directory = next->host_path;
  }
  return directory;
}

}  // namespace pc
