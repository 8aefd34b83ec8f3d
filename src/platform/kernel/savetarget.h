// Writing a file in place of a name so that the replacement respects the file system: a
// symbolic link is followed (its target is replaced, the link stays), only a regular file or a
// name not taken yet may be replaced, the replaced file's permission bits carry over, and the
// new content is written under a temporary name beside the target and renamed over it only
// when complete, so that any failure leaves the old file as it was.
#pragma once

#include <initializer_list>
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

// One replacement of a file. Begin makes an empty temporary file beside the resolved target;
// the caller writes it by name (Temp()); Commit puts it in the target's place. A replacement
// neither committed nor begun again removes its temporary file. Where the system gives a
// reason for a failure (a missing folder, no permission, a full disk), one debug line names
// the caller, the path and the reason.
class FileReplacement {
 public:
  explicit FileReplacement(const char* caller) : caller_(caller ? caller : "") {}
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement() { Discard(); }

  // False when the name cannot take a regular file or the temporary file cannot be made.
  bool Begin(const char* name);
  const char* Temp() const { return temp_.c_str(); }
  // After a failed Begin: the name was refused by rule (not a regular file), not by the system.
  bool Refused() const { return refused_; }
  const std::string& Target() const { return target_.path; }
  bool Commit();
  void Discard();
  // The debug line for a write into Temp() that failed with errno e.
  void ReportWriteFailure(int e) const;

 private:
  std::string caller_;
  SaveTarget target_;
  std::string temp_;
  bool refused_ = false;
};

// Writes the pieces, one after another, whole to a name through a FileReplacement.
struct FilePiece {
  const void* data;
  size_t size;
};
bool ReplaceFileWith(const char* caller, const char* name, std::initializer_list<FilePiece> pieces);

}  // namespace zu::kernel
