/*
 * Reads the progress file byte by byte through the given file system, counting and digesting it in
 * chunks, and records a Failure's number in the binding.
 */
#include "journal/progress_binding.h"

#include <string>

#include "host/failure.h"
#include "journal/sha256.h"
#include "progress/progress_file.h"

namespace vizer {

ProgressBinding bind_progress(FileSystem& files) {
  constexpr std::size_t chunk_size = 4096;
  ProgressBinding binding;
  Sha256 digest;
  try {
    const auto file = files.open_input(progress_file_name);
    std::string chunk;
    for (int byte = file->read_byte(); byte != -1; byte = file->read_byte()) {
      chunk.push_back(static_cast<char>(byte));
      if (chunk.size() == chunk_size) {
        digest.add(chunk);
        chunk.clear();
      }
      ++binding.size;
    }
    // What is left after the last full chunk: of 5000 bytes, 4096 went in above and 904 go in
    // here.
    digest.add(chunk);
  } catch (const Failure& failure) {
    binding.failure = failure.number;
  }
  binding.digest = digest.finish();
  return binding;
}

}  // namespace vizer
