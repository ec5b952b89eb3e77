#pragma once
// What the C++ side asks of the page (src/web/page/page.js). Each call is a
// short piece of JavaScript; the two waits give the browser its turn until the
// page has something for the game.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vizer::page {

// Puts a rectangle of an RGBA frame of width x height pixels on the canvas,
// resizing the canvas first when the frame's size changed.
void show(const std::uint32_t* rgba, int width, int height, int x, int y, int rect_width,
          int rect_height);

// Sleeps until the page has a key or some other input for the game.
void wait_for_input();

// Whether closing the tab now would lose letters typed since the last save.
void report_unsaved(bool unsaved);

// A line for the player under the game screen; one that tells of this game
// only (it was brought back) goes when the game ends.
void note(std::string_view line, bool until_game_ends = false);

// What a screen reader should say now, and what stands now (Host::announce).
void announce(std::string_view text, std::string_view summary);

// The game is over: the page keeps its last screen and offers a new game.
void game_ended(std::string_view message);

// Sleeps until the player asks for a new game.
void wait_for_new_game();

// The browser's storage under the game's own key for a file name. A read
// gives the bytes, or nothing with the failure number set; a write gives 0 or
// a failure number.
std::optional<std::string> stored_file(std::string_view name, int& failure);
int store_file(std::string_view name, std::string_view bytes);

// Copies what is stored under a file name, as it is, to the first free one
// of NAME.unreadable, NAME.unreadable.1, ...: gives that name, or nothing
// when nothing is stored under the name; failure is set when the copy could
// not be stored.
std::optional<std::string> keep_aside(std::string_view name, int& failure);

// Copies what is stored under a file name, as it is, to the name `kept`: 0,
// or 53 when nothing is stored under the name, 75 when `kept` is taken, or
// the failure number of a store that did not take it.
int copy_stored(std::string_view name, std::string_view kept);

// Adds bytes at the end of what is stored under a file name: 0, or a failure
// number.
int append_to_file(std::string_view name, std::string_view bytes);

// Keeps the first `size` bytes of what is stored under a file name: 0, or a
// failure number.
int cut_file(std::string_view name, std::size_t size);

// Forgets the entry of a file name.
void remove_file(std::string_view name);

}  // namespace vizer::page
