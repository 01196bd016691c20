// ui::run_modal on real windows: the module's windows inside the host's user-interface thread.
#include "platform/ui/report.h"
#include "platform/ui/toolkit.h"
#include "platform/ui/win32/modal_session.h"

namespace ui {

void run_modal(const Window& window, const Handlers& handlers) {
  run_modal_session<win32::ModalSession>(window, handlers);
}

}  // namespace ui
