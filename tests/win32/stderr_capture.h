// What the module writes to the process's standard error while a capture is alive (the module
// and the test host share the C runtime's descriptor 2).
#pragma once

#include <string>

namespace wt {

class StderrCapture {
 public:
  StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;
  ~StderrCapture();

  // Everything written so far.
  std::string text() const;

 private:
  std::string path_;
  int saved_ = -1;
};

// What the process hands to OutputDebugString while a capture is alive: the strings are seen as
// the exception OutputDebugStringA raises for a debugger, by a handler called before any other.
class DebugOutputCapture {
 public:
  DebugOutputCapture();
  DebugOutputCapture(const DebugOutputCapture&) = delete;
  DebugOutputCapture& operator=(const DebugOutputCapture&) = delete;
  ~DebugOutputCapture();

  // Everything seen so far, one string after the other.
  std::string text() const;

 private:
  void* handler_ = nullptr;
};

// How often `part` occurs in `text`.
int occurrences(const std::string& text, const std::string& part);

}  // namespace wt
