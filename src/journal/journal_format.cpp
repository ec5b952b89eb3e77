/*
 * Turns a game's waits and saves into journal bytes and reads them back. Writing builds a payload
 * first, then wraps it with its length and check; reading goes the other way and looks inside a
 * payload only once its check has matched. The caller carries one chain value from the header
 * through the records, so they must be encoded in the order they are stored. Reading stops at the
 * first fault, and what was gathered before it stays in the journal.
 */
#include "journal/journal_format.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "journal/crc32.h"

namespace vizer {
namespace {

constexpr std::string_view magic = "vizer journal 1\n";
constexpr std::size_t check_size = 4;
constexpr std::uint32_t click_tag = 1;
// The longest payload a record can have: the toggles, the count, and the
// longest inputs.
constexpr std::size_t longest_payload =
    1 + 5 + inputs_per_record * (5 + std::max<std::size_t>(longest_keystroke, 10));

// --- Writing -------------------------------------------------------------------

void put_little_endian(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Seven bits go out at a time, lowest first, with the top bit set on each byte but the last: 300
// becomes AC 02.
void put_varint(std::string& out, std::uint32_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<char>((value & 0x7F) | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<char>(value));
}

// Moves the sign into the lowest bit so that small negative numbers stay short as varints: 0, -1,
// 1, -2 become 0, 1, 2, 3.
std::uint32_t zigzag(int value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return value < 0 ? ~(bits << 1) : bits << 1;
}

int unzigzag(std::uint32_t value) {
  const std::uint32_t bits = (value & 1) != 0 ? ~(value >> 1) : value >> 1;
  return static_cast<int>(bits);
}

// `checked` may be a view into `out`, as both callers pass it: the check must be computed before
// the append, which can move the string's memory.
void put_check(std::string& out, std::string_view checked, std::uint32_t& chain) {
  chain = crc32(checked, chain);
  put_little_endian(out, chain, check_size);
}

void put_input(std::string& payload, const Input& input) {
  if (input.is_click) {
    // An odd tag cannot be taken for a keystroke's, which is twice a length: a keystroke of 2
    // bytes has tag 4.
    put_varint(payload, click_tag);
    put_varint(payload, zigzag(input.click.x));
    put_varint(payload, zigzag(input.click.y));
    return;
  }
  put_varint(payload, static_cast<std::uint32_t>(input.keystroke.size() * 2));
  payload += input.keystroke;
}

// Must agree with the limit read_payload puts on a keystroke, or a record written here would be
// refused as damaged.
bool journaled(const Input& input) {
  return input.is_click || input.keystroke.size() <= longest_keystroke;
}

// --- Reading -------------------------------------------------------------------

// Bytes read in order. The first read that fails records why, and every read
// after it gives nothing, so that a reader checks once, where it matters.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

  bool at_end() const { return next_ == bytes_.size(); }
  std::size_t position() const { return next_; }
  std::string_view since(std::size_t start) const { return bytes_.substr(start, next_ - start); }
  const std::optional<JournalFault>& fault() const { return fault_; }
  void fail(JournalFault why) {
    if (!fault_) fault_ = why;
  }

  std::string_view take(std::size_t count) {
    if (fault_ || bytes_.size() - next_ < count) {
      fail(JournalFault::truncated);
      return {};
    }
    const std::string_view taken = bytes_.substr(next_, count);
    next_ += count;
    return taken;
  }
  std::uint8_t byte() {
    const std::string_view one = take(1);
    return one.empty() ? 0 : static_cast<std::uint8_t>(one[0]);
  }
  std::uint64_t little_endian(std::size_t count) {
    std::uint64_t value = 0;
    const std::string_view bytes = take(count);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      value |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
    }
    return value;
  }
  // A varint at its shortest, of at most 32 bits.
  std::uint32_t varint() {
    // Five bytes can carry 35 bits, so the sum is kept in 64 and refused when it passes 32. A cut
    // inside the number stays truncated, because the later fail changes nothing.
    std::uint64_t value = 0;
    for (int shift = 0; shift < 35 && !fault_; shift += 7) {
      const std::uint8_t next = byte();
      value |= std::uint64_t{next & 0x7Fu} << shift;
      if ((next & 0x80) != 0) continue;
      // A last byte of 0 after the first is a longer spelling of a shorter number.
      if ((next == 0 && shift > 0) || value > std::numeric_limits<std::uint32_t>::max()) break;
      return static_cast<std::uint32_t>(value);
    }
    fail(JournalFault::damaged);
    return 0;
  }

 private:
  std::string_view bytes_;
  std::size_t next_ = 0;
  std::optional<JournalFault> fault_;
};

// Takes 43 bytes: 1 + 2 + 8 + 32. Only 16 bits of the failure are kept, so one outside 0 to 65535
// would read back changed and the binding would no longer compare equal.
void put_binding(std::string& out, const ProgressBinding& progress) {
  out.push_back(progress.opened ? 1 : 0);
  put_little_endian(out, static_cast<std::uint16_t>(progress.failure), 2);
  put_little_endian(out, progress.size, 8);
  out.append(progress.digest.begin(), progress.digest.end());
}

void put_record(std::string& out, std::string_view payload, std::uint32_t& chain) {
  const std::size_t start = out.size();
  put_varint(out, static_cast<std::uint32_t>(payload.size()));
  out += payload;
  put_check(out, std::string_view(out).substr(start), chain);
}

ProgressBinding read_binding(Bytes& in) {
  ProgressBinding progress;
  const std::uint8_t opened = in.byte();
  if (opened > 1) in.fail(JournalFault::damaged);
  progress.opened = opened == 1;
  progress.failure = static_cast<int>(in.little_endian(2));
  progress.size = in.little_endian(8);
  const std::string_view digest = in.take(progress.digest.size());
  std::copy(digest.begin(), digest.end(), progress.digest.begin());
  return progress;
}

JournalHeader read_header(Bytes& in, std::uint32_t& chain) {
  JournalHeader header;
  // When the bytes end inside the mark, take has already recorded truncated, and the foreign fault
  // here is ignored.
  if (in.take(magic.size()) != magic) {
    in.fail(JournalFault::foreign);
    return header;
  }
  header.lock_flags = in.byte();
  header.progress = read_binding(in);
  const std::uint32_t check = crc32(in.since(0));
  if (in.little_endian(check_size) != check) in.fail(JournalFault::damaged);
  chain = check;
  return header;
}

// One record's payload, whose length and check were whole: a wait, or a
// save's note (a wait of nothing with the saved file's binding after it).
// Anything short or left over in it is damage, not a cut.
void read_payload(std::string_view bytes, Bytes& journal, Journal& into) {
  Bytes in(bytes);
  WaitResult result;
  result.lock_toggles = in.byte();
  const std::uint32_t count = in.varint();
  if (count > inputs_per_record) in.fail(JournalFault::damaged);
  // The bytes 0, 0 with nothing after them are still a wait, an empty one; with more after them,
  // the rest must be exactly one binding.
  if (result.lock_toggles == 0 && count == 0 && !in.fault() && !in.at_end()) {
    const ProgressBinding saved = read_binding(in);
    if (in.fault() || !in.at_end()) {
      journal.fail(JournalFault::damaged);
    } else {
      into.saves.push_back({into.waits.size(), saved});
    }
    return;
  }
  for (std::uint32_t i = 0; i < count && !in.fault(); ++i) {
    const std::uint32_t tag = in.varint();
    if (tag == click_tag) {
      const int x = unzigzag(in.varint());
      const int y = unzigzag(in.varint());
      result.inputs.emplace_back(Click{x, y});
    } else if (tag % 2 == 0 && tag / 2 <= longest_keystroke) {
      result.inputs.emplace_back(std::string(in.take(tag / 2)));
    } else {
      in.fail(JournalFault::damaged);
    }
  }
  // The payload's own fault may be truncated, but its check passed, so the journal is marked
  // damaged instead.
  if (in.fault() || !in.at_end()) {
    journal.fail(JournalFault::damaged);
    return;
  }
  into.waits.push_back(std::move(result));
}

// The next record into `journal`, which moves on past it only when it is whole.
void read_record(Bytes& in, Journal& journal) {
  const std::size_t start = in.position();
  const std::uint32_t length = in.varint();
  // Without this bound a wild length would run past the end and be reported as a cut rather than
  // damage.
  if (length > longest_payload) in.fail(JournalFault::damaged);
  const std::string_view payload = in.take(length);
  const std::uint32_t check = crc32(in.since(start), journal.chain);
  if (in.little_endian(check_size) != check) in.fail(JournalFault::damaged);
  if (in.fault()) return;
  const std::size_t waits = journal.waits.size();
  read_payload(payload, in, journal);
  if (in.fault()) return;
  // Only a wait lengthens `waits`, so a save's note leaves last_wait alone. This must come before
  // the chain moves on, since the record's start needs the check that seeded it.
  if (journal.waits.size() > waits) journal.last_wait = {start, journal.chain};
  journal.chain = check;
  journal.whole = in.position();
}

}  // namespace

std::string encode_header(const JournalHeader& header, std::uint32_t& chain) {
  std::string out(magic);
  out.push_back(static_cast<char>(header.lock_flags));
  put_binding(out, header.progress);
  chain = 0;
  put_check(out, out, chain);
  return out;
}

std::string encode_wait(const WaitResult& result, std::uint32_t& chain) {
  std::string out;
  std::size_t next = 0;
  // Runs at least once, so even an empty result makes a record. 300 journaled inputs make two, of
  // 256 and 44, with the lock toggles in the first only.
  do {
    // The lock keys were pressed before any of the wait's inputs is read.
    std::string payload(1, static_cast<char>(next == 0 ? result.lock_toggles : 0));
    // Gathered apart because the count goes before them and is known only once the overlong
    // keystrokes are skipped.
    std::string inputs;
    std::uint32_t count = 0;
    for (; next < result.inputs.size() && count < inputs_per_record; ++next) {
      if (!journaled(result.inputs[next])) continue;
      put_input(inputs, result.inputs[next]);
      ++count;
    }
    put_varint(payload, count);
    payload += inputs;
    put_record(out, payload, chain);
  } while (next < result.inputs.size());
  return out;
}

std::string encode_save(const ProgressBinding& saved, std::uint32_t& chain) {
  std::string payload(2, '\0');  // no lock keys, no inputs
  put_binding(payload, saved);
  std::string out;
  put_record(out, payload, chain);
  return out;
}

// Records are appended to `journal`, so it must come in fresh. Empty input passes the mark test,
// being a beginning of it, and is then reported as truncated.
std::optional<JournalFault> read_journal(std::string_view bytes, Journal& journal) {
  if (bytes.size() > longest_journal) return JournalFault::too_long;
  // A start cut short of the whole mark is a cut journal only if it is the
  // mark's beginning.
  if (bytes.size() < magic.size() && !magic.starts_with(bytes)) return JournalFault::foreign;
  Bytes in(bytes);
  journal.header = read_header(in, journal.chain);
  if (in.fault()) return in.fault();
  // Set before the records are read, so that a fault in the first of them still leaves `whole`
  // above 0, the sign that the header was good.
  journal.whole = in.position();
  while (!in.fault() && !in.at_end()) read_record(in, journal);
  return in.fault();
}

}  // namespace vizer
