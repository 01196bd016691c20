/*
 * Collects debug strings through a process-wide exception handler, which finds the live capture by
 * the static current_.
 */
#include "debug_output.h"

namespace uitest {

DebugOutput* DebugOutput::current_ = nullptr;

DebugOutput::DebugOutput() {
  current_ = this;
  handler_ = AddVectoredExceptionHandler(1, &DebugOutput::seen);
}

DebugOutput::~DebugOutput() {
  // Unregistered before current_ is cleared, so the handler goes first.
  RemoveVectoredExceptionHandler(handler_);
  current_ = nullptr;
}

LONG CALLBACK DebugOutput::seen(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD* r = exception->ExceptionRecord;
  if (r->ExceptionCode == DBG_PRINTEXCEPTION_C && r->NumberParameters >= 2 && current_ != nullptr) {
    // Element 0 holds the length, element 1 the string's address.
    current_->text_ += reinterpret_cast<const char*>(r->ExceptionInformation[1]);
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace uitest
