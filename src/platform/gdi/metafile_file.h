// A file written with every write checked, in place of a name as every file the library
// writes is (see platform/kernel/savetarget.h): a short write or a failed close leaves the
// old file, or no file, under the name, so a caller never mistakes a cut-off image for a
// finished one.
#pragma once

#include <cstddef>

#include "platform/kernel/savetarget.h"

namespace zu::gdi {

class CheckedFile {
 public:
  // Prepares the replacement of path; caller names the call in the debug line of a failure.
  explicit CheckedFile(const char* path, const char* caller = "writing a file");
  ~CheckedFile();  // the old file stays unless Commit succeeded
  CheckedFile(const CheckedFile&) = delete;
  CheckedFile& operator=(const CheckedFile&) = delete;

  bool ok() const { return fd_ >= 0 && good_; }
  // Writes all n bytes or marks the file failed.
  bool Write(const void* data, std::size_t n);
  // True when every write and the close succeeded and the file took the name's place.
  bool Commit();

 private:
  zu::kernel::FileReplacement file_;
  int fd_ = -1;
  bool good_ = true;
};

}  // namespace zu::gdi
