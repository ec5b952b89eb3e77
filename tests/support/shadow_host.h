#pragma once
// A scripted host that keeps its copy of the picture from the changed areas
// alone, as a window that sends only those does, so a test can check that
// copy against the screen.

#include <span>

#include "output/presented_frame.h"
#include "support/scripted_host.h"

namespace vizer::testing {

class ShadowHost : public ScriptedHost {
 public:
  void present(const Screen& screen, std::span<const FrameRect> changed) override {
    ScriptedHost::present(screen, changed);
    shadow.apply(screen, changed);
  }

  PresentedFrame shadow;
};

}  // namespace vizer::testing
