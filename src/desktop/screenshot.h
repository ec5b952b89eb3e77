#pragma once
// Ctrl+F5 in the window: the frame as vizer-NNNN.png, with the next number
// not yet taken. Each name is claimed by creating the file exclusively, so
// two games in the same folder never write over each other's pictures, nor
// over a name that appears meanwhile (or a link planted there).

#include <string>

#include "output/frame.h"
#include "platform/file_places.h"

namespace vizer {

struct ScreenshotResult {
  std::string path;    // the file written, or the one (or folder) that could not be
  std::string reason;  // why it could not be written; empty when it was
};

ScreenshotResult save_screenshot(const Folder& folder, const Frame& frame);

// The window's title for a while after the shot: "Vizer - saved vizer-0001.png".
std::string screenshot_title(const ScreenshotResult& result);
// The line for standard error, after the program's name.
std::string screenshot_report(const ScreenshotResult& result);

}  // namespace vizer
