#include "progress/progress_file.h"

namespace vizer {

void load_progress(Game& game) { (void)game; }
void save_progress(Game& game) { (void)game; }

}  // namespace vizer
