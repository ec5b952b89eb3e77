#include "platform/linux/xdg_directories.h"

#include "platform/paths.h"

namespace vizer {
namespace {

std::string without_trailing_slashes(std::string path) {
  while (path.size() > 1 && path.ends_with('/')) path.pop_back();
  return path;
}

// The value of a user-dirs.dirs line, between its double quotes, with the
// shell's backslash escapes undone; none when the line is not quoted.
std::optional<std::string> quoted_value(std::string_view text) {
  if (text.size() < 2 || text.front() != '"') return std::nullopt;
  std::string value;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '"') return value;
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    value += text[i];
  }
  return std::nullopt;
}

}  // namespace

std::string xdg_base_directory(const char* value, const std::string& home,
                               std::string_view under_home) {
  if (value != nullptr && value[0] == '/') return value;
  if (home.empty()) return {};
  return path_in(home, std::string(under_home));
}

std::optional<std::string> pictures_in_user_dirs(std::string_view text, const std::string& home) {
  constexpr std::string_view key = "XDG_PICTURES_DIR=";
  std::optional<std::string> named;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (!line.starts_with(key)) continue;
    const auto value = quoted_value(line.substr(key.size()));
    // A path cannot hold a NUL: the entry is damaged, like an unquoted one.
    if (!value || value->find('\0') != std::string::npos) continue;
    // The file allows two forms only: "$HOME/..." and an absolute path.
    if (value->starts_with("$HOME") && (value->size() == 5 || (*value)[5] == '/')) {
      if (home.empty()) continue;
      named = home + value->substr(5);
    } else if (value->starts_with('/')) {
      named = *value;
    }
  }
  if (!named) return std::nullopt;
  std::string pictures = without_trailing_slashes(*named);
  if (pictures == without_trailing_slashes(home)) return std::nullopt;
  return pictures;
}

}  // namespace vizer
