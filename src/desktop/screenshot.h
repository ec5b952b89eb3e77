#pragma once
// Ctrl+F5 in the window: the frame as vizer-NNNN.png, with the next number
// not yet taken. Each name is claimed by creating the file exclusively, so
// two games in the same folder never write over each other's pictures, nor
// over a name that appears meanwhile (or a link planted there).

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "desktop/file_places.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace vizer {

// Where the screenshots go, and the system's services that put them there.
struct ScreenshotPlace {
  Folder folder;
  const Folders& folders;
  const Files& files;
};

struct ScreenshotResult {
  std::string path;    // the file written, or the one (or folder) that could not be
  std::string reason;  // why it could not be written; empty when it was
};

// Writes the picture into a file open for writing, which it closes in every
// case; returns why the picture could not be written, or nothing.
using PictureWriter = std::function<std::optional<std::string>(std::FILE*)>;

ScreenshotResult save_screenshot(const ScreenshotPlace& place, const PictureWriter& write);

// The window's title for a while after the shot: "Vizer - saved vizer-0001.png".
std::string screenshot_title(const ScreenshotResult& result);
// The line for standard error, after the program's name.
std::string screenshot_report(const ScreenshotResult& result);

}  // namespace vizer
