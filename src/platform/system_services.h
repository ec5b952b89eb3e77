#pragma once
// The system's services that a desktop program's start asks for
// (desktop/desktop_start.h), in one place: the system's own come from
// system_services() (system.h), a test's from wherever it likes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ending_requests.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/game_lock.h"

namespace vizer {

struct SystemServices {
  const Folders& folders;
  const Files& files;
  std::function<GameLockClaim(const std::string& folder, std::string_view file)> lock_game_file;
  // Made before the program starts a thread of its own.
  std::function<std::unique_ptr<EndingRequests>()> watch_ending_requests;
  std::function<bool()> started_from_the_desktop;
  std::function<std::optional<std::string>()> missing_desktop;
};

}  // namespace vizer
