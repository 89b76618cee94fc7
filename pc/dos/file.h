#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pc/dos/faults.h"

namespace pc {

// An open file. It closes itself; whoever wrote to it calls Close to learn whether all went well.
class File {
 public:
  File(int descriptor, std::string_view name, Faults& faults)
      : descriptor_(descriptor), name_(name), faults_(faults) {}
  File(File&& other) noexcept;
  ~File();

  // Gives fewer bytes than asked for at the end of the file.
  std::optional<std::vector<std::uint8_t>> Read(std::size_t count);

  // Fails also if the file ends too early.
  std::optional<std::vector<std::uint8_t>> ReadExactly(std::size_t count);

  // Returns the count written, which is short when the disk is full.
  std::optional<std::size_t> Write(std::span<const std::uint8_t> bytes);
  [[nodiscard]] bool WriteAll(std::span<const std::uint8_t> bytes) {
    return Write(bytes) == bytes.size();
  }

  // From the start of the file.
  [[nodiscard]] bool Seek(std::uint32_t offset);

  [[nodiscard]] bool Close();

  // As the program spelt it.
  const std::string& name() const { return name_; }

 private:
  // How many of `count` bytes the disk will move; nothing if the call fails.
  std::optional<std::size_t> Allowance(DosCall call, std::size_t count);

  int descriptor_;
  std::string name_;
  Faults& faults_;
};

}  // namespace pc
