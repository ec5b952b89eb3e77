/*
 * Joins the text format of the window's settings to the file services. Loading falls back to empty
 * settings whenever the file gives no text or does not parse, and saving turns the first failing
 * step into a warning.
 */
#include "desktop/settings_file.h"

#include <optional>

#include "platform/paths.h"

namespace vizer {
namespace {

std::string folder_of(const std::string& path) {
  const std::size_t slash = last_separator(path);
  // "vizer.conf" gives ".", and "/vizer.conf" keeps its slash to give "/" instead of an empty
  // name.
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

WindowSettings load_window_settings(const std::string& path, const Files& files,
                                    std::vector<std::string>& warnings) {
  const std::optional<std::string> text = files.read_settings_file(path, warnings);
  if (!text) return {};
  auto parsed = parse_window_settings(*text);
  if (auto* problem = std::get_if<std::string>(&parsed)) {
    warnings.push_back("ignoring " + path + ": " + *problem);
    return {};
  }
  return std::get<WindowSettings>(parsed);
}

bool save_window_settings(const std::string& path, const WindowSettings& settings,
                          const Folders& folders, const Files& files, std::ostream& warnings) {
  auto reason = folders.make_directories(folder_of(path));
  // The file is replaced only once its folder is there; otherwise the folder's reason is kept.
  if (!reason) reason = files.replace_file(path, format_window_settings(settings));
  if (reason) {
    warnings << "vizer: cannot remember the window's settings in " << path << ": " << *reason
             << "\n";
    return false;
  }
  return true;
}

}  // namespace vizer
