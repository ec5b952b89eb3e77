#pragma once
// Why the game does not start, where the player sees it. Started from the
// desktop (the menu, Explorer, a shortcut), the game has no terminal in view
// to say it on: there the message shows in a message box as well, which
// SDL shows without a window of the game's, and without its video running.

#include <string>

namespace vizer {

// The message, in a box titled as the game's window, until it is dismissed.
void show_in_message_box(const std::string& message);

// "vizer: MESSAGE" on standard error and, when the game was started from
// the desktop, the message in a box.
void say_not_started(const std::string& message, bool from_the_desktop);

}  // namespace vizer
