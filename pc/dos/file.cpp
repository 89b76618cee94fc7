/*
 * Gives a host descriptor the manners of a DOS file. Each read, write, seek and close first or
 * last consults the faults under the file's name. Read and Write ask Allowance how many bytes may
 * pass and then let Move transfer them, so a short count is a result and not an error.
 */
#include "pc/dos/file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace pc {
namespace {

constexpr int Closed = -1;

// Repeats the host's read or write until all bytes are moved or the file or the disk is at its end.
std::optional<std::size_t> Move(auto host_call, int descriptor, auto* bytes, std::size_t count) {
  std::size_t moved = 0;
  while (moved < count) {
    const ssize_t step = host_call(descriptor, bytes + moved, count - moved);
    if (step > 0) {
      moved += step;
    } else if (step == 0 || errno == ENOSPC) {
      // A full disk gives a short count: if 600 of 1000 bytes fit, the result is 600. Any other
      // error but an interruption fails the whole call, even if some bytes have moved.
      break;
    } else if (errno != EINTR) {
      return std::nullopt;
    }
  }
  return moved;
}

}  // namespace

File::File(File&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, Closed)),
      name_(std::move(other.name_)),
      faults_(other.faults_) {}

File::~File() {
  if (descriptor_ != Closed) ::close(descriptor_);
}

std::optional<std::vector<std::uint8_t>> File::Read(std::size_t count) {
  const std::optional<std::size_t> allowed = Allowance(DosCall::Read, count);
  if (!allowed) return std::nullopt;
  std::vector<std::uint8_t> bytes(*allowed);
  const std::optional<std::size_t> moved = Move(::read, descriptor_, bytes.data(), bytes.size());
  if (!moved) return std::nullopt;
  bytes.resize(*moved);
  return bytes;
}

std::optional<std::vector<std::uint8_t>> File::ReadExactly(std::size_t count) {
  std::optional<std::vector<std::uint8_t>> bytes = Read(count);
  // A short read fails, but the file position has moved on all the same.
  if (!bytes || bytes->size() != count) return std::nullopt;
  return bytes;
}

std::optional<std::size_t> File::Write(std::span<const std::uint8_t> bytes) {
  const std::optional<std::size_t> allowed = Allowance(DosCall::Write, bytes.size());
  if (!allowed) return std::nullopt;
  return Move(::write, descriptor_, bytes.data(), *allowed);
}

bool File::Seek(std::uint32_t offset) {
  return !faults_.Strike(DosCall::Seek, name_) && ::lseek(descriptor_, offset, SEEK_SET) >= 0;
}

bool File::Close() {
  // The descriptor is given up before the result is known, so the destructor cannot close it a
  // second time.
  const bool closed = ::close(std::exchange(descriptor_, Closed)) == 0;
  // The host's file is really closed even when a fault makes the call fail.
  return !faults_.Strike(DosCall::Close, name_) && closed;
}

std::optional<std::size_t> File::Allowance(DosCall call, std::size_t count) {
  const Fault* fault = faults_.Strike(call, name_);
  if (!fault) return count;
  if (!fault->limit) return std::nullopt;
  // With a limit of 100, a request for 512 bytes moves 100. A fault without a limit fails the call
  // above.
  return std::min(count, *fault->limit);
}

}  // namespace pc
