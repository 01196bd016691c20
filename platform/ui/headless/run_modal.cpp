// ui::run_modal on libwinshim: the module's windows without a screen, driven through winshim's
// automation interface (winshim_set_modal_handler and the person's actions).
#include <exception>

#include "platform/ui/headless/modal_session.h"
#include "platform/ui/report.h"
#include "platform/ui/toolkit.h"

namespace ui {

void run_modal(const Window& window, const Handlers& handlers) {
  // Called from exports and from handlers: nothing may escape, a window that cannot be built is
  // reported and not shown.
  try {
    headless::ModalSession session(window, handlers);
    session.run();
  } catch (const std::exception& e) {
    report(window.name ? window.name : "", e.what());
  } catch (...) {
    report(window.name ? window.name : "", "the window could not be shown");
  }
}

}  // namespace ui
