// The toolkit's window classes, registered by the module that holds the toolkit while any of its
// windows is open: a DLL's classes outlive it otherwise, and a later copy of the DLL could not
// register them again.
#pragma once

#include <windows.h>

namespace ui::win32 {

// The module (DLL or program) this code is linked into.
HINSTANCE this_module();

class WindowClasses {
 public:
  explicit WindowClasses(WNDPROC window_procedure);  // the first one registers
  WindowClasses(const WindowClasses&) = delete;
  WindowClasses& operator=(const WindowClasses&) = delete;
  ~WindowClasses();  // the last one unregisters

 private:
  static int users_;
};

}  // namespace ui::win32
