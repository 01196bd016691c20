#include "platform/ui/headless/native_window.h"

#include <winshim.h>

namespace ui::headless {

NativeWindow::~NativeWindow() {
  if (handle_ == 0) return;
  winshim_set_event_handler(handle_, nullptr, nullptr);
  winshim_destroy_window(handle_);  // Nothing when the window closed as it should.
}

}  // namespace ui::headless
