#pragma once
// vizer.conf on disk. Reading never stops the game: a missing file is no
// settings, a damaged, unreadable or overlong one (longest_settings_file) is
// ignored with a warning. Writing replaces the file whole as the game saves
// its progress (Files::replace_file), so a crash or a full disk never leaves
// half a file, nor takes a linked file apart.

#include <ostream>
#include <string>
#include <vector>

#include "desktop/window_settings.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace vizer {

// Why a file that is there was ignored joins `warnings`, without the
// program's name.
WindowSettings load_window_settings(const std::string& path, const Files& files,
                                    std::vector<std::string>& warnings);
// Saving's warnings go to `warnings` as whole lines, with the program's name.
// Makes the file's folder when it is missing; false after a warning.
bool save_window_settings(const std::string& path, const WindowSettings& settings,
                          const Folders& folders, const Files& files, std::ostream& warnings);

}  // namespace vizer
