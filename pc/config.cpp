/*
 * Builds the default machine from the host's environment variables.
 */
#include "pc/config.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace pc {
namespace {

constexpr const char* DefaultUltrasnd = "220,1,1,11,7";

std::optional<std::uint16_t> PortNamedBy(std::string_view ultrasnd) {
  std::uint16_t port = 0;
  // Parsing stops at the first character that is no hex digit, so "220,1,1,11,7" gives port 220h.
  // An empty text or a number above FFFFh gives no port.
  const auto parsed = std::from_chars(ultrasnd.data(), ultrasnd.data() + ultrasnd.size(), port, 16);
  if (parsed.ec != std::errc{}) return std::nullopt;
  return port;
}

}  // namespace

Config ShippedConfig() {
  Config config;
  config.drives['C'] = ".";
  for (const char letter : std::string_view("ABDEFG")) {
    const char* directory = std::getenv((std::string("KELVANO_DRIVE_") + letter).c_str());
    if (directory && *directory) config.drives[letter] = directory;
  }

  const char* ultrasnd = std::getenv("ULTRASND");
  // Only an unset variable gets the default; an empty one is passed on and yields no port.
  if (!ultrasnd) ultrasnd = DefaultUltrasnd;
  config.environment.push_back(std::string("ULTRASND=") + ultrasnd);
  config.ultrasound_port = PortNamedBy(ultrasnd);
  return config;
}

}  // namespace pc
