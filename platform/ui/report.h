// Problems the toolkit cannot hand to anybody: an exception from a handler, a window that cannot
// be built, a bad declaration. Linux writes them on stderr (UTF-8); Windows hands them to
// OutputDebugString (GBK, the host's code page, for a debugger or a debug-output viewer) and
// writes them on stderr as well, for a console host.
#pragma once

#include <exception>
#include <string_view>

#include "platform/ui/toolkit.h"

namespace ui {

// "[ui] <window>: <what>"; both texts are GBK. Each backend has its own.
void report(std::string_view window, std::string_view what) noexcept;

// A handler's failure: "<control> <event>: <what>" (no control for the window's own events).
void report_handler_failure(std::string_view window, std::string_view control, Event event,
                            const char* what) noexcept;

// Runs handler code of an event; an exception it lets out is reported as the handler's failure
// and goes no further, so the window stays usable.
template <class Fn>
void run_reported(std::string_view window, std::string_view control, Event event,
                  Fn&& fn) noexcept {
  try {
    fn();
  } catch (const std::exception& e) {
    report_handler_failure(window, control, event, e.what());
  } catch (...) {
    report_handler_failure(window, control, event, "unknown exception");
  }
}

// Code that must let nothing out and has no event to name (an export, a control's procedure):
// an exception it lets out is reported as "<where>: <what>" and goes no further. True when fn
// finished.
template <class Fn>
bool run_reported(std::string_view where, Fn&& fn) noexcept {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    report(where, e.what());
  } catch (...) {
    report(where, "unknown exception");
  }
  return false;
}

// ui::run_modal of a backend: its modal session built and run. Called from exports and from
// handlers, so nothing may escape; a window that cannot be built is reported and not shown.
template <class Session>
void run_modal_session(const Window& window, const Handlers& handlers) noexcept {
  const std::string_view name = window.name != nullptr ? window.name : "";
  try {
    Session session(window, handlers);
    session.run();
  } catch (const std::exception& e) {
    report(name, e.what());
  } catch (...) {
    report(name, "the window could not be shown");
  }
}

}  // namespace ui
