#pragma once
// A host that never has a key and a file system without files, for fuzz
// targets that exercise the screen alone.

#include <memory>
#include <string_view>

#include "host/file_system.h"
#include "host/host.h"

namespace vizer::fuzzing {

class NoKeys : public Host {
 public:
  void present(const Screen&, std::span<const FrameRect>) override {}
  WaitResult wait(WaitFor) override { return {}; }
};

class NoFiles : public FileSystem {
 public:
  std::unique_ptr<InputFile> open_input(std::string_view) override {
    raise_failure(failure::file_not_found);
  }
  std::unique_ptr<OutputFile> open_output(std::string_view) override {
    raise_failure(failure::path_not_found);
  }
};

}  // namespace vizer::fuzzing
