#include "progress/resume_prompt.h"

namespace vizer {

void resume_prompt(Game& game) { (void)game; }

}  // namespace vizer
