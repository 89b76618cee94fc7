/*
 * Joins the arguments into one tail and picks the job from it. ParseCommandLine drops the leading
 * blank and compares only beginnings, so /mousepad counts as /mouse and later options have no
 * effect. Text that fits no option leads to the help.
 */
#include "reader/command_line.h"

#include "pc/code_page.h"

namespace reader {
namespace {

using namespace pc::literals;

constexpr std::string_view DepackOption = "/dep";

// Only the first two characters count: 07 gives 7, 123 gives 12, and a single 7 gives none. If all
// are digits the search returns npos, which is not below 2.
std::optional<int> TwoDigitNumber(std::string_view text) {
  if (text.size() < 2 || text.find_first_not_of("0123456789") < 2) return std::nullopt;
  return 10 * (text[0] - '0') + (text[1] - '0');
}

}  // namespace

// The suffix applies to the joined literal, so it covers the rule of box characters too.
constexpr std::string_view OptionHelpText =
    "\r\n\n"
    "Kelvano Commandline-Info:\r\n"
    "────────────────────────────────\r\n"
    "/?        =list this Infotext\r\n"
    "/mouse    =turn on mouse-control in magazine (default)\r\n"
    "/key      =turn on keyboard-control in magazine\r\n"
    "/virus    =check OV-files for virus-infection\r\n"
    "/voter    =starts the voting-system of Kelvano\r\n"
    "/depxx    =depacks chapter 'xx' into normal txt-file\r\n"_cp;

std::string CommandTail(std::span<const char* const> arguments) {
  std::string tail;
  for (const char* argument : arguments) tail.append(" ").append(argument);
  return tail;
}

CommandLine ParseCommandLine(std::string_view tail) {
  // An empty tail has to leave here, since substr(1) would throw on it.
  if (tail.empty()) return {};
  const std::string_view option = tail.substr(1);
  if (option.starts_with("/mouse")) return {.mouse_control = true};
  if (option.starts_with("/key") || option.starts_with("/virus")) return {};
  if (option.starts_with("/voter")) return {.job = Job::Voter};
  if (option.starts_with(DepackOption)) {
    return {.job = Job::Depack,
            .depack_chapter = TwoDigitNumber(option.substr(DepackOption.size()))};
  }
  return {.job = Job::Help};
}

}  // namespace reader
