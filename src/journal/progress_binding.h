#pragma once
// What stands under the progress file's name now, for binding a journal to it.

#include "host/file_system.h"
#include "journal/journal_format.h"

namespace vizer {

// Reads the whole file through `files`; never throws.
ProgressBinding bind_progress(FileSystem& files);

}  // namespace vizer
