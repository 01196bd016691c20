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

namespace {

// DBG_PRINTEXCEPTION_C: its arguments are the length (with the zero) and address of the text.
constexpr DWORD kDebugPrint = 0x40010006;
std::string g_debug_output;  // One capture at a time, on the test host's one thread.

LONG CALLBACK take_debug_output(EXCEPTION_POINTERS* info) {
  const EXCEPTION_RECORD* r = info->ExceptionRecord;
  if (r->ExceptionCode != kDebugPrint || r->NumberParameters < 2) return EXCEPTION_CONTINUE_SEARCH;
  const auto size = static_cast<size_t>(r->ExceptionInformation[0]);
  const auto* text = reinterpret_cast<const char*>(r->ExceptionInformation[1]);
  if (text != nullptr && size > 0) g_debug_output.append(text, size - 1);
  return EXCEPTION_CONTINUE_SEARCH;  // OutputDebugString goes on as without a debugger.
}

}  // namespace

DebugOutputCapture::DebugOutputCapture() {
  g_debug_output.clear();
  handler_ = AddVectoredExceptionHandler(1, take_debug_output);
  if (handler_ == nullptr) throw std::runtime_error("no handler for OutputDebugString");
}

DebugOutputCapture::~DebugOutputCapture() { RemoveVectoredExceptionHandler(handler_); }

std::string DebugOutputCapture::text() const { return g_debug_output; }

int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  // Advancing by one also counts overlapping hits: aa occurs twice in aaa.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace wt
