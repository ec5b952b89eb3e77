#include "platform/linux/failure_for.h"

#include <cerrno>

#include "host/failure.h"

namespace vizer {

int failure_for(int error) {
  switch (error) {
    case ENOENT:
    case EMFILE:
    case ENFILE:
      return failure::file_not_found;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return failure::path_file_access_error;
    case EBUSY:
    case ETXTBSY:
      return failure::permission_denied;
    // Of a plain name in an open directory, only a link ending in a slash
    // ("real.sav/") gives ENOTDIR.
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case ELOOP:
      return failure::bad_file_name;
    // A file grown past the size the process may write is full as far as
    // the game can tell.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return failure::disk_full;
    default:
      return failure::device_io_error;
  }
}

}  // namespace vizer
