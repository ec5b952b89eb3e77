#pragma once
// The journal's bytes. A header binds it to the progress file it began from
// and to the shift-state byte the game started with; each record after it is
// what one wait handed the game: the lock keys flipped, then the inputs in
// order. Every piece ends with a CRC-32 seeded by the piece before it, so a
// damaged, cut or spliced journal is told from a good one.
//
//   header: "vizer journal 1\n", shift-state byte, opened (byte), failure
//           (u16), size (u64), SHA-256 of the progress file (32 bytes),
//           check (u32)
//   record: payload length (varint), payload, check (u32)
//   payload: lock toggles (byte), input count (varint), the inputs:
//           a keystroke as varint 2 * length and its bytes,
//           a click as varint 1, then x and y (zigzag varints)
//   or, for a save about to put its file in place: 0, 0 (a wait of nothing),
//           then that file as the header binds one: opened, failure, size,
//           SHA-256
//
// The records are chained, so every record before the first whose check
// fails is known good: a journal cut or damaged at its end (as a power cut
// leaves one) still holds the game up to there.

// Numbers are little-endian; varints are LEB128 at their shortest, so that a
// journal has one spelling only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace vizer {

// Longest journal read back: hours of play take a few hundred kilobytes.
inline constexpr std::size_t longest_journal = 16 * 1024 * 1024;

// Inputs of one wait beyond this many go into the records after it: the game
// reads them the same way, one at a time, waiting only once all are read.
inline constexpr std::size_t inputs_per_record = 256;

// A keystroke longer than this is no keystroke the game knows; it would drop
// it unread, so the journal leaves it out.
inline constexpr std::size_t longest_keystroke = 255;

// What the game found under the progress file's name when its journal began.
struct ProgressBinding {
  bool opened = false;  // it could be opened (a file was there and readable)
  int failure = 0;      // why opening or reading it failed (53: there was none); 0 when read whole
  std::uint64_t size = 0;
  std::array<std::uint8_t, 32> digest{};  // SHA-256 of its bytes
  friend bool operator==(const ProgressBinding&, const ProgressBinding&) = default;
};

struct JournalHeader {
  std::uint8_t lock_flags = 0;  // the shift-state byte the game started with
  ProgressBinding progress;
  friend bool operator==(const JournalHeader&, const JournalHeader&) = default;
};

// The header's bytes; `chain` becomes its check, which seeds the first record's.
std::string encode_header(const JournalHeader& header, std::uint32_t& chain);

// The records of one wait that brought something; `chain` moves on with each.
std::string encode_wait(const WaitResult& result, std::uint32_t& chain);

// The records of a save about to put its file in place; `chain` moves on.
std::string encode_save(const ProgressBinding& saved, std::uint32_t& chain);

// Where a record begins: the bytes before it, and the check that seeds its own.
struct RecordStart {
  std::size_t offset = 0;
  std::uint32_t chain = 0;
};

// A save noted in the journal, after `waits_before` of its waits.
struct SaveNote {
  std::size_t waits_before = 0;
  ProgressBinding saved;
};

struct Journal {
  JournalHeader header;
  std::vector<WaitResult> waits;  // one per wait record, in order
  std::vector<SaveNote> saves;    // in order
  std::uint32_t chain = 0;        // the last check, for records written after these
  std::size_t whole = 0;          // the bytes of the header and every record read
  RecordStart last_wait;          // where the last wait record began
  // The file a save was putting in place when the journal ended, if its note
  // is the last record.
  const ProgressBinding* last_save() const {
    return !saves.empty() && saves.back().waits_before == waits.size() ? &saves.back().saved
                                                                       : nullptr;
  }
};

enum class JournalFault {
  foreign,    // not a journal of this game (or of another version of it)
  damaged,    // a check that fails, or bytes that are no record
  truncated,  // it ends inside its header or a record
  too_long,   // longer than longest_journal
};

// Reads the bytes into `journal`: nothing when they are a journal, whole;
// otherwise why not. A journal whose header was whole then holds every
// record before the fault (`whole` is not 0); one refused at its header
// holds nothing to use.
std::optional<JournalFault> read_journal(std::string_view bytes, Journal& journal);

}  // namespace vizer
