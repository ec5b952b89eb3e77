#pragma once
// The failure number the game knows for an operating system error on one of
// its files.

namespace vizer {

int failure_for(int error);

}  // namespace vizer
