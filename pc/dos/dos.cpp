/*
 * Carries out DOS file, directory and print calls on the host. Most calls that name a file go
 * through Locate, which first lets a fault strike, then picks the drive and has it find the host
 * entry; the caller checks the attributes before it touches the disk. Exists and HasSecondSpelling
 * ask the drive directly, so they neither meet faults nor use up their counts. Each drive keeps
 * its own current directory, and current_drive_ serves paths without a letter.
 */
#include "pc/dos/dos.h"

#include <fcntl.h>

#include <algorithm>
#include <cctype>

#include "pc/code_page.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

constexpr int FewestLogicalDrives = 5;

bool IsFile(const std::optional<Drive::Location>& location) {
  return location && location->attributes && !(*location->attributes & FoundEntry::Directory);
}

bool IsWritableFile(const std::optional<Drive::Location>& location) {
  return IsFile(location) && !(*location->attributes & FoundEntry::ReadOnly);
}

// Also no entry that DOS does not see may stand there.
bool IsFree(const std::optional<Drive::Location>& location) {
  std::error_code error;
  // The status is that of a link itself, so even a link that leads nowhere makes the name taken.
  return location && !fs::exists(fs::symlink_status(location->host_path, error));
}

}  // namespace

Dos::Dos(const Config& config, Host& host, Video& video) : host_(host), video_(video) {
  for (const auto& [letter, root] : config.drives) drives_.emplace(letter, root);
  // Does nothing if the configuration has a C:. Search and CurrentDirectory look up the current
  // drive with at(), which relies on this entry and on SelectDrive refusing unknown letters.
  drives_.emplace('C', fs::path());  // always there, if only without a disk
  for (const std::string& variable : config.environment) environment_ += variable + '\0';
  // "A=1" and "B=2" become A=1, NUL, B=2, NUL, NUL.
  environment_ += '\0';
}

bool Dos::Exists(std::string_view path) {
  const Drive* drive = TakeDrive(path);
  return drive && IsFile(drive->Locate(path));
}

bool Dos::HasSecondSpelling(std::string_view path) {
  const Drive* drive = TakeDrive(path);
  return drive && drive->CountSpellings(path) > 1;
}

std::optional<File> Dos::Open(std::string_view path) {
  const auto location = Locate(DosCall::Open, path);
  if (!IsFile(location)) return std::nullopt;
  return OpenHostFile(*location, O_RDONLY, path);
}

std::optional<File> Dos::Create(std::string_view path) {
  const auto location = Locate(DosCall::Create, path);
  // Refuses directories and read-only files, and names held by a host entry that DOS does not see.
  if (!IsWritableFile(location) && !IsFree(location)) return std::nullopt;
  return OpenHostFile(*location, O_WRONLY | O_CREAT | O_TRUNC, path);
}

bool Dos::Delete(std::string_view path) {
  const auto location = Locate(DosCall::Delete, path);
  std::error_code error;
  // The check also keeps directories out, as fs::remove would delete an empty one.
  return IsWritableFile(location) && fs::remove(location->host_path, error);
}

bool Dos::Rename(std::string_view from, std::string_view to) {
  const auto source = Locate(DosCall::Rename, from);
  const auto target = Locate(DosCall::Rename, to);
  // The host's rename would silently replace an existing target, so a taken name has to be refused
  // here. That includes renaming a file to its own name.
  if (!IsFile(source) || !IsFree(target)) return false;
  std::error_code error;
  fs::rename(source->host_path, target->host_path, error);
  return !error;
}

bool Dos::ClearAttributes(std::string_view path) {
  const auto location = Locate(DosCall::ClearAttributes, path);
  if (!IsFile(location)) return false;
  std::error_code error;
  fs::permissions(location->host_path, fs::perms::owner_write, fs::perm_options::add, error);
  return !error;
}

std::vector<FoundEntry> Dos::Search() {
  if (faults_.Strike(DosCall::Search)) return {};
  return drives_.at(current_drive_).Search();
}

int Dos::LogicalDriveCount() const {
  // The map is sorted, so its last key is the highest letter: C alone counts 3 and is raised to 5,
  // while G gives 7.
  return std::max(drives_.rbegin()->first - 'A' + 1, FewestLogicalDrives);
}

void Dos::SelectDrive(char letter) {
  if (drives_.contains(letter)) current_drive_ = letter;
}

std::optional<std::string> Dos::CurrentDirectory() {
  if (faults_.Strike(DosCall::GetDirectory)) return std::nullopt;
  return drives_.at(current_drive_).CurrentDirectory();
}

bool Dos::ChangeDirectory(std::string_view path) {
  // The fault is matched before TakeDrive shortens the path, so it sees the drive letter as the
  // program wrote it.
  if (faults_.Strike(DosCall::ChangeDirectory, path)) return false;
  Drive* drive = TakeDrive(path);
  // A path with a letter changes the directory of that drive and leaves the current drive as it
  // is.
  return drive && drive->ChangeDirectory(path);
}

void Dos::Print(std::string_view text) {
  video_.Teletype(text);
  std::string utf8 = ToUtf8(text);
  std::erase(utf8, '\r');
  host_.Print(utf8);
}

void Dos::PrintError(std::string_view line) { host_.PrintError(ToUtf8(line) + '\n'); }

// "b:x.txt" selects B and leaves "x.txt". Without a colon in second place the path stays whole and
// the current drive is used. Returns null for a letter that has no drive.
Drive* Dos::TakeDrive(std::string_view& path) {
  char letter = current_drive_;
  if (path.size() >= 2 && path[1] == ':') {
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    path.remove_prefix(2);
  }
  const auto drive = drives_.find(letter);
  return drive == drives_.end() ? nullptr : &drive->second;
}

std::optional<Drive::Location> Dos::Locate(DosCall call, std::string_view path) {
  if (faults_.Strike(call, path)) return std::nullopt;
  const Drive* drive = TakeDrive(path);
  return drive ? drive->Locate(path) : std::nullopt;
}

std::optional<File> Dos::OpenHostFile(const Drive::Location& location, int flags,
                                      std::string_view path) {
  // Should a link have taken the entry's place since it was located, O_NOFOLLOW makes the open
  // fail instead of following it.
  const int descriptor = ::open(location.host_path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (descriptor < 0) return std::nullopt;
  return File(descriptor, path, faults_);
}

std::optional<std::vector<std::uint8_t>> ReadFile(Dos& dos, std::string_view path,
                                                  std::size_t limit, std::uint32_t offset) {
  std::optional<File> file = dos.Open(path);
  if (!file || !file->Seek(offset)) return std::nullopt;
  // A shorter file gives fewer bytes, and an offset past its end gives none, without failing. Read
  // allocates the whole limit up front.
  return file->Read(limit);
}

bool WriteFile(Dos& dos, std::string_view path, std::span<const std::uint8_t> bytes) {
  std::optional<File> file = dos.Create(path);
  if (!file) return false;
  if (file->WriteAll(bytes) && file->Close()) return true;
  // Closes the file, if it is still open, before it is deleted. What an existing file held is lost
  // either way, since Create has already cut it.
  file.reset();
  dos.Delete(path);
  return false;
}

}  // namespace pc
