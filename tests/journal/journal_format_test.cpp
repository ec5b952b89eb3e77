/*
 * Tests that journals of waits and save notes come back from the reader as they were written, and
 * that spoilt bytes are refused with the right kind of fault. The helpers build a journal in
 * memory: a header, then one record after another, with one running check passed through the
 * encoders in the order of the bytes. read_whole serves the tests that expect a good journal and
 * fault_of those that expect a refusal. Nothing here touches a file.
 */
#include "journal/journal_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/keystroke.h"
#include "journal/crc32.h"

namespace vizer {
namespace {

WaitResult keys(std::vector<Input> inputs, std::uint8_t toggles = 0) {
  WaitResult result;
  result.inputs = std::move(inputs);
  result.lock_toggles = toggles;
  return result;
}

// The digest bytes run 1, 8, 15 and so on, no two alike, so a byte lost or out of place would show
// when headers are compared.
JournalHeader some_header() {
  JournalHeader header;
  header.lock_flags = lock_bit::num_lock | lock_bit::caps_lock;
  header.progress.failure = 0;
  header.progress.size = 133;
  for (std::size_t i = 0; i < header.progress.digest.size(); ++i) {
    header.progress.digest[i] = static_cast<std::uint8_t>(i * 7 + 1);
  }
  return header;
}

// The check starts at 0 and each encoder moves it on, so records must be encoded in the order they
// are joined; a record encoded with another check would be read as damaged.
std::string journal_of(const JournalHeader& header, const std::vector<WaitResult>& waits) {
  std::uint32_t chain = 0;
  std::string bytes = encode_header(header, chain);
  for (const WaitResult& wait : waits) bytes += encode_wait(wait, chain);
  return bytes;
}

// Picked for the edges: a lock key without inputs, several inputs in one wait, a click at a
// negative place and one past 16 bits (70000), and a zero byte as a keystroke. That one is built
// by length because a plain literal would end at the zero and give an empty string.
const std::vector<WaitResult>& some_waits() {
  static const std::vector<WaitResult> waits = {
      keys({" "}),
      keys({"h", keystroke::cursor_key(keystroke::CursorKey::right), "i"}),
      keys({}, lock_bit::num_lock),
      keys({Click{17, 400}, Click{-5, 70000}, "\\"}),
      keys({std::string(1, '\0')}),
      keys({keystroke::esc}, lock_bit::caps_lock),
  };
  return waits;
}

// A journal read whole, or a failure of the test.
Journal read_whole(std::string_view bytes) {
  Journal journal;
  const auto fault = read_journal(bytes, journal);
  // ASSERT cannot be used in a function that returns a value, so after a fault the test is marked
  // failed and goes on with the records read so far.
  EXPECT_FALSE(fault.has_value());
  return journal;
}

TEST(JournalFormat, WhatIsWrittenIsReadBackWaitByWait) {
  const std::string bytes = journal_of(some_header(), some_waits());
  const Journal journal = read_whole(bytes);
  EXPECT_EQ(journal.header, some_header());
  ASSERT_EQ(journal.waits.size(), some_waits().size());
  for (std::size_t i = 0; i < journal.waits.size(); ++i) {
    EXPECT_EQ(journal.waits[i].inputs, some_waits()[i].inputs) << "wait " << i;
    EXPECT_EQ(journal.waits[i].lock_toggles, some_waits()[i].lock_toggles) << "wait " << i;
  }
  // Records written after the last one read go on from its check.
  std::uint32_t chain = journal.chain;
  const std::string more = bytes + encode_wait(keys({"z"}), chain);
  EXPECT_EQ(read_whole(more).waits.back().inputs, std::vector<Input>{"z"});
}

// A save's note stands between the waits where it was written; only one that
// ends the journal is its last save.
TEST(JournalFormat, ASavesNoteIsReadInItsPlace) {
  ProgressBinding saved = some_header().progress;
  // Differs from the header's 133, so a reader that handed back the header's binding instead of
  // the save's would be caught.
  saved.size = 140;
  std::uint32_t chain = 0;
  std::string bytes = encode_header(some_header(), chain);
  bytes += encode_wait(keys({" "}), chain);
  // Taken before the second wait is added, so it is the offset where that record begins; the note
  // that follows must not move it.
  const std::size_t last_wait = bytes.size();
  bytes += encode_wait(keys({"y"}), chain);
  bytes += encode_save(saved, chain);
  Journal journal = read_whole(bytes);
  EXPECT_EQ(journal.waits.size(), 2u);
  ASSERT_NE(journal.last_save(), nullptr);
  EXPECT_EQ(*journal.last_save(), saved);
  EXPECT_EQ(journal.last_wait.offset, last_wait);
  EXPECT_EQ(journal.whole, bytes.size());
  // The note is part of the same running check, so this wait goes on from the note's check and not
  // from the wait before it.
  bytes += encode_wait(keys({"z"}), chain);
  journal = read_whole(bytes);
  EXPECT_EQ(journal.last_save(), nullptr);
  ASSERT_EQ(journal.saves.size(), 1u);
  EXPECT_EQ(journal.saves[0].waits_before, 2u);
}

// Every record before a fault is read, and where they end.
TEST(JournalFormat, TheRecordsBeforeAFaultAreRead) {
  const std::string bytes = journal_of(some_header(), some_waits());
  const std::string good = journal_of(some_header(), {some_waits()[0], some_waits()[1]});
  Journal journal;
  // Three bytes of the third wait's record are left, too few to be whole.
  EXPECT_EQ(read_journal(bytes.substr(0, good.size() + 3), journal), JournalFault::truncated);
  EXPECT_EQ(journal.waits.size(), 2u);
  EXPECT_EQ(journal.whole, good.size());
  // The check must be the one at the last good record, without the broken one mixed in, or records
  // added from there would not fit.
  EXPECT_EQ(journal.chain, read_whole(good).chain);
}

TEST(JournalFormat, AWaitOfVeryManyInputsTakesSeveralRecordsInTheSameOrder) {
  std::vector<Input> typed;
  for (int i = 0; i < 600; ++i) typed.emplace_back(std::string(1, static_cast<char>('a' + i % 26)));
  const std::string bytes = journal_of(some_header(), {keys(typed, lock_bit::num_lock)});
  const auto waits = read_whole(bytes).waits;
  // The reader gives one wait for each record and does not join them, so 600 inputs come back as
  // three waits.
  ASSERT_EQ(waits.size(), 3u);
  std::vector<Input> joined;
  for (const WaitResult& wait : waits)
    joined.insert(joined.end(), wait.inputs.begin(), wait.inputs.end());
  EXPECT_EQ(joined, typed);
  // The lock key was pressed before all of them.
  EXPECT_EQ(waits[0].lock_toggles, lock_bit::num_lock);
  // A toggle repeated in a later record would switch the lock again on replay, and two switches
  // undo each other.
  EXPECT_EQ(waits[1].lock_toggles, 0);
}

// The writer drops the 300-character keystroke without a fault and keeps the input beside it.
TEST(JournalFormat, AKeystrokeNoGameKnowsIsLeftOut) {
  const std::string bytes = journal_of(some_header(), {keys({std::string(300, 'k'), "a"})});
  EXPECT_EQ(read_whole(bytes).waits.at(0).inputs, std::vector<Input>{"a"});
}

std::optional<JournalFault> fault_of(std::string_view bytes) {
  Journal journal;
  return read_journal(bytes, journal);
}

TEST(JournalFormat, ACutInsideTheHeaderOrARecordIsTruncated) {
  const std::string bytes = journal_of(some_header(), some_waits());
  std::uint32_t chain = 0;
  const std::size_t header_size = encode_header(some_header(), chain).size();
  std::vector<std::size_t> record_ends = {header_size};
  for (const WaitResult& wait : some_waits()) {
    record_ends.push_back(record_ends.back() + encode_wait(wait, chain).size());
  }
  // A cut exactly where a record ends is a whole, shorter journal, since nothing in the header
  // tells how many records follow; the header alone counts as one too.
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    const std::string_view start = std::string_view(bytes).substr(0, cut);
    if (std::find(record_ends.begin(), record_ends.end(), cut) != record_ends.end()) {
      EXPECT_FALSE(fault_of(start).has_value()) << "cut at " << cut;
    } else {
      EXPECT_EQ(fault_of(start), JournalFault::truncated) << "cut at " << cut;
    }
  }
}

TEST(JournalFormat, EveryChangedByteIsFound) {
  const std::string bytes = journal_of(some_header(), some_waits());
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // The flips change the lowest bit, the highest bit and the whole byte. Only some fault is
    // asked for, as its kind depends on the place: a changed length can look like a cut, a changed
    // mark like a foreign file.
    for (const int flip : {0x01, 0x80, 0xFF}) {
      std::string changed = bytes;
      changed[at] = static_cast<char>(changed[at] ^ flip);
      EXPECT_TRUE(fault_of(changed).has_value()) << "byte " << at << " ^ " << flip;
    }
  }
}

TEST(JournalFormat, RefusedJournals) {
  const std::string good = journal_of(some_header(), some_waits());
  JournalHeader other = some_header();
  other.progress.size = 134;
  const std::string other_journal = journal_of(other, some_waits());
  std::uint32_t chain = 0;
  const std::size_t header_size = encode_header(some_header(), chain).size();
  // A record whose input count, 1, is spelt 0x81 0x00, with a good check:
  // a journal has one spelling only.
  std::uint32_t seed = 0;
  std::string padded = encode_header(some_header(), seed);
  // The size is given because the text holds zero bytes. The first byte, 5, counts the bytes after
  // it.
  const std::string record = std::string("\x05\x00\x81\x00\x02q", 6);
  const std::uint32_t check = crc32(record, seed);
  padded += record;
  // The check follows its record lowest byte first, and covers the length byte as well as the
  // payload.
  for (int i = 0; i < 4; ++i) padded.push_back(static_cast<char>(check >> (8 * i)));
  struct Case {
    const char* what;
    std::string bytes;
    JournalFault fault;
  };
  // The other journal's records are sound in themselves, but their checks go on from a header with
  // size 134, not 133. The eight 0x7f bytes announce a payload of 127 with only seven bytes left,
  // hence truncated and not damaged. In the last case the length limit must win over the good
  // records in front and the junk behind them.
  const std::vector<Case> cases = {
      {"another program's file", "#!/bin/sh\necho hello\n", JournalFault::foreign},
      {"a later version's journal", "vizer journal 2\n" + good.substr(16), JournalFault::foreign},
      {"the start of the mark alone", "vizer jou", JournalFault::truncated},
      {"records of another journal after this header",
       good.substr(0, header_size) + other_journal.substr(header_size), JournalFault::damaged},
      {"bytes that are no record after a good journal", good + std::string(8, '\x7f'),
       JournalFault::truncated},
      {"a number spelt longer than it need be", padded, JournalFault::damaged},
      {"too long", good + std::string(longest_journal, 'x'), JournalFault::too_long},
  };
  for (const Case& c : cases) EXPECT_EQ(fault_of(c.bytes), c.fault) << c.what;
}

}  // namespace
}  // namespace vizer
