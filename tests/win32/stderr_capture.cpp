/*
 * Redirects descriptor 2 into a temporary file for the lifetime of a StderrCapture and reads that
 * file back on demand. A duplicate of the old descriptor is kept so that the destructor can
 * restore it before deleting the file.
 */
#include "stderr_capture.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wt {

StderrCapture::StderrCapture() {
  char folder[MAX_PATH] = {}, file[MAX_PATH] = {};
  if (GetTempPathA(sizeof folder, folder) == 0 || GetTempFileNameA(folder, "dy", 0, file) == 0) {
    throw std::runtime_error("no temporary file for standard error");
  }
  path_ = file;
  // Text buffered earlier must still reach the old destination.
  std::fflush(stderr);
  const int fd = _open(path_.c_str(), _O_WRONLY | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) throw std::runtime_error("cannot open " + path_);
  saved_ = _dup(2);
  _dup2(fd, 2);
  _close(fd);
}

StderrCapture::~StderrCapture() {
  std::fflush(stderr);
  _dup2(saved_, 2);
  _close(saved_);
  DeleteFileA(path_.c_str());
}

std::string StderrCapture::text() const {
  std::fflush(stderr);
  std::ifstream in(path_, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  // Advancing by one also counts overlapping hits: aa occurs twice in aaa.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace wt
