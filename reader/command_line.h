#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace reader {

enum class Job { Magazine, Help, Voter, Depack };

struct CommandLine {
  Job job = Job::Magazine;
  bool mouse_control = false;              // only shown on the self-test screen
  std::optional<int> depack_chapter = {};  // none unless two digits follow "/dep"
};

// The arguments as DOS hands them over: each behind one blank.
std::string CommandTail(std::span<const char* const> arguments);

// Looks only at how the first option begins.
CommandLine ParseCommandLine(std::string_view tail);

extern const std::string_view OptionHelpText;

}  // namespace reader
