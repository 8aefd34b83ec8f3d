// Where a file that replaces another by a rename must be written, so that the replacement
// respects the file system: a symbolic link is followed (its target is replaced, the link
// stays), only a regular file or a name not taken yet may be replaced, and the replaced file's
// permission bits carry over to the new one.
#pragma once

#include <string>
#include <sys/types.h>

namespace zu::kernel {

struct SaveTarget {
  std::string path;  // the name the finished file is renamed to
  bool replaces = false;  // a regular file is there now
  mode_t mode = 0;  // its permission bits, when it is
};

// False when the name cannot take a regular file: a directory, a device, a pipe, a socket, a
// link loop or an empty name.
bool ResolveSaveTarget(const char* name, SaveTarget* target);

// Gives the written file the replaced file's permission bits (nothing to do for a new name).
bool KeepMode(const SaveTarget& target, const char* written);

}  // namespace zu::kernel
