// ui::run_modal on libwinshim: the module's windows without a screen, driven through winshim's
// automation interface (winshim_set_modal_handler and the person's actions).
#include "platform/ui/headless/modal_session.h"
#include "platform/ui/report.h"
#include "platform/ui/toolkit.h"

namespace ui {

void run_modal(const Window& window, const Handlers& handlers) {
  run_modal_session<headless::ModalSession>(window, handlers);
}

}  // namespace ui
