/*
 * Registers three window classes for the first WindowClasses object and unregisters them with the
 * last, by a count all objects share. Both steps use the module handle from this_module, because
 * Windows looks up a class by name and module. Windows of these classes must be gone before the
 * last object is, or unregistering fails.
 */
#include "platform/ui/win32/window_classes.h"

#include <commctrl.h>

#include "platform/ui/win32/control_styles.h"
#include "platform/ui/win32/shape_box.h"
#include "platform/ui/win32/splitter.h"

namespace ui::win32 {
namespace {

void register_class(const char* name, WNDPROC procedure, int extra, HBRUSH background,
                    LPCSTR cursor) {
  WNDCLASSEXA c{};
  c.cbSize = sizeof c;
  c.style = CS_DBLCLKS;
  c.lpfnWndProc = procedure;
  c.cbWndExtra = extra;
  c.hInstance = this_module();
  c.hCursor = LoadCursorA(nullptr, cursor);
  c.hbrBackground = background;
  c.lpszClassName = name;
  RegisterClassExA(&c);
}

}  // namespace

int WindowClasses::users_ = 0;

HINSTANCE this_module() {
  HMODULE module = nullptr;
  // The function's own address identifies the module, and the reference count stays unchanged, so
  // no FreeLibrary is owed.
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCSTR>(&this_module), &module);
  return module;
}

WindowClasses::WindowClasses(WNDPROC window_procedure) {
  // Tests the count before the increment: 0 registers, while from 1 on window_procedure is
  // ignored.
  if (users_++ > 0) return;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES |
                                                     ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  // A class brush may be a system colour index plus one.
  const auto face = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  const auto arrow = reinterpret_cast<LPCSTR>(IDC_ARROW);
  register_class(kWindowClass, window_procedure, 0, face, arrow);
  register_class(kSplitterClass, &splitter::procedure, splitter::kExtraBytes, nullptr, arrow);
  register_class(kShapeClass, &shape::procedure, 0, nullptr, arrow);
}

WindowClasses::~WindowClasses() {
  if (--users_ > 0) return;
  for (const char* name : {kWindowClass, kSplitterClass, kShapeClass}) {
    UnregisterClassA(name, this_module());
  }
}

}  // namespace ui::win32
