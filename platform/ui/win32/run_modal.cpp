// ui::run_modal on real windows: the module's windows inside the host's user-interface thread.
#include <exception>

#include "platform/ui/report.h"
#include "platform/ui/toolkit.h"
#include "platform/ui/win32/modal_session.h"

namespace ui {

void run_modal(const Window& window, const Handlers& handlers) {
  // Called from exports and from handlers: nothing may escape, a window that cannot be built is
  // reported and not shown.
  try {
    win32::ModalSession session(window, handlers);
    session.run();
  } catch (const std::exception& e) {
    report(window.name ? window.name : "", e.what());
  } catch (...) {
    report(window.name ? window.name : "", "the window could not be shown");
  }
}

}  // namespace ui
