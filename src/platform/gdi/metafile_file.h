// A file written with every write checked: a short write or a failed close leaves no file
// behind, so a caller never mistakes a cut-off image for a finished one.
#pragma once

#include <cstddef>
#include <string>

namespace zu::gdi {

class CheckedFile {
 public:
  // Creates or truncates path for writing.
  explicit CheckedFile(const char* path);
  ~CheckedFile();  // removes the file unless Commit succeeded
  CheckedFile(const CheckedFile&) = delete;
  CheckedFile& operator=(const CheckedFile&) = delete;

  bool ok() const { return fd_ >= 0 && good_; }
  // Writes all n bytes or marks the file failed.
  bool Write(const void* data, std::size_t n);
  // Closes the file; true when every write and the close succeeded, else the file is removed.
  bool Commit();

 private:
  std::string path_;
  int fd_ = -1;
  bool good_ = true;
  bool committed_ = false;
  bool removable_ = false;
};

}  // namespace zu::gdi
