// What the program hands to OutputDebugString while a capture is alive. OutputDebugStringA raises
// DBG_PRINTEXCEPTION_C for a debugger; a vectored handler sees it first and lets it go on.
#pragma once

#include <windows.h>

#include <string>

namespace uitest {

class DebugOutput {
 public:
  DebugOutput();  // one capture at a time
  ~DebugOutput();
  DebugOutput(const DebugOutput&) = delete;
  DebugOutput& operator=(const DebugOutput&) = delete;

  // Everything handed over so far, in the bytes given (GBK).
  const std::string& text() const { return text_; }

 private:
  static LONG CALLBACK seen(EXCEPTION_POINTERS* exception);

  void* handler_ = nullptr;
  std::string text_;
  static DebugOutput* current_;
};

}  // namespace uitest
