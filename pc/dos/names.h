#pragma once

#include <optional>
#include <string>
#include <string_view>

// The 8.3 names of DOS, and what they are called on the host.
namespace pc {

constexpr int BaseNameLength = 8;

// One to eight characters that DOS allows in a name: no blank, dot, wildcard or separator.
bool IsBaseName(std::string_view name);

// The form in which DOS keeps a name: upper case, without padding blanks. Fails for anything but
// the plain name of one directory entry, so also for paths, "." and "..".
std::optional<std::string> DosName(std::string_view name);

// Fails for a host name that has no 8.3 form.
std::optional<std::string> DosNameOfHostName(std::string_view host_name);

// What a new file is called on the host: UTF-8, with lower-case ASCII letters.
std::string HostName(std::string_view name);

}  // namespace pc
