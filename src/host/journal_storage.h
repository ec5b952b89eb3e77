#pragma once
// Where a game's journal is kept, beside the progress file: a hidden file in
// the game's directory, an entry of the browser's storage. A front-end only
// keeps the journal's bytes; what goes in it, and when it is replayed, is the
// core's (src/journal). Failures are failure numbers (host/failure.h), never
// exceptions, and none of them may stop the game.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vizer {

// The journal's name where it is a file: beside the progress file, hidden,
// since it is the game's business rather than the player's.
inline constexpr std::string_view journal_file_name = ".vizer5.sav.journal";

// The names a journal that was not replayed is kept under: NAME.kept, then
// NAME.kept.1, .2 and so on when the names before are taken, for as many
// attempts as host/file_system.h allows.
std::string kept_journal_name(int attempt);

class JournalStorage {
 public:
  virtual ~JournalStorage() = default;

  struct Contents {
    bool found = false;  // a journal is there
    std::string bytes;   // what it holds, when it could be read
    int failure = 0;     // why it could not be read
  };
  // The journal as it is: its first at_most + 1 bytes at most, so that a
  // longer one shows as longer without being read whole.
  virtual Contents read(std::size_t at_most) = 0;

  // Begins a new journal with these bytes where there is none: 0, or the
  // failure. A journal left standing is replaced.
  virtual int begin(std::string_view bytes) = 0;
  // Adds bytes at the end of the journal: 0, or the failure. It must be
  // cheap, since it comes with every key: nothing is forced to the disk. An
  // append that fails may have added some of the bytes.
  virtual int append(std::string_view bytes) = 0;
  // Cuts the journal back to its first `size` bytes: 0, or the failure.
  virtual int cut_to(std::size_t size) = 0;
  // Whether what is written stays for a later start; a storage that keeps
  // nothing says so, and the game never counts on it.
  virtual bool keeps() const { return true; }

  // Moves the journal out of the way under a name of its own, where it stays
  // for the player: that name as the player finds it, or nothing with
  // `failure` set.
  virtual std::optional<std::string> keep_aside(int& failure) = 0;
  // Forgets the journal.
  virtual void remove() = 0;
};

}  // namespace vizer
