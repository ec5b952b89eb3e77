/*
 * Saves one frame under the first free number, trying names upwards from 1, and words the outcome
 * for the title bar and standard error. An empty reason in the result marks success in both
 * messages.
 */
#include "desktop/screenshot.h"

#include "platform/paths.h"

namespace vizer {
namespace {

constexpr int last_number = 9999;

std::string name_of(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "vizer-%04d.png", number);
  return name;
}

}  // namespace

ScreenshotResult save_screenshot(const ScreenshotPlace& place, const PictureWriter& write) {
  const Folder& folder = place.folder;
  if (folder.create) {
    if (auto reason = place.folders.make_directories(folder.path)) return {folder.path, *reason};
  }
  for (int number = 1; number <= last_number; ++number) {
    const std::string path = path_in(folder.path, name_of(number));
    NewFile claimed = place.files.create_new_file(path);
    // Only a taken name moves on to the next number; another failure would likely repeat, so it
    // ends the search.
    if (claimed.name_taken) continue;
    if (claimed.file == nullptr) return {path, claimed.reason};
    if (auto reason = write(claimed.file)) {
      place.files.remove_file(path);  // ours: a picture cut short is no picture
      return {path, *reason};
    }
    return {path, {}};
  }
  return {folder.path, "no free name left (" + name_of(1) + " to " + name_of(last_number) + ")"};
}

std::string screenshot_title(const ScreenshotResult& result) {
  if (!result.reason.empty()) return "screenshot not saved: " + result.reason;
  // Without a separator, npos + 1 wraps to 0 and the whole path is shown.
  return "saved " + result.path.substr(last_separator(result.path) + 1);
}

std::string screenshot_report(const ScreenshotResult& result) {
  if (!result.reason.empty()) return "screenshot not saved: " + result.path + ": " + result.reason;
  return "screenshot saved as " + result.path;
}

}  // namespace vizer
