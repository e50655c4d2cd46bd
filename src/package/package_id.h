#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// A package's identity: the same text for every version of one package, under which the
// installer keeps its record of what it installed (Software\Typloom\<identity>).
namespace typloom::package {

inline constexpr std::size_t MaxPackageIdLength = 64;

// True for 1 to 64 characters, each an ASCII letter, digit, ".", "-" or "_", other than "."
// and ".." alone: a text that is one registry key's name and one file's name as it stands.
bool IsPackageId(std::string_view id);

// The identity of a package that gives none: its title's letters and digits (other runs as one
// "-", at most 40 characters, "Package" when none are left), "-", and 16 hex digits of a hash
// of the title and its fonts' names, so that two different packages never share one by
// accident. The names count without their ASCII case and their order, as Windows file names
// and the directory's order do not tell two packages apart. Always an IsPackageId text.
std::string DerivedPackageId(std::string_view title, std::span<const std::string> fontNames);

}  // namespace typloom::package
