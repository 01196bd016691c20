#include "platform/ui/win32/subclass.h"

#include "platform/ui/report.h"
#include "platform/ui/win32/button.h"
#include "platform/ui/win32/toolbar.h"
#include "platform/ui/win32/tree_view.h"

namespace ui::win32 {
namespace {

LRESULT by_kind(LiveControl& c, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (c.kind) {
    case Kind::tree:
      return tree::procedure(c, msg, wparam, lparam);
    case Kind::button:
      return button::procedure(c, msg, wparam, lparam);
    case Kind::toolbar:
      return toolbar::procedure(c, msg, wparam, lparam);
    default:
      return CallWindowProcA(c.native, c.hwnd, msg, wparam, lparam);
  }
}

LRESULT CALLBACK control_procedure(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto* c = reinterpret_cast<LiveControl*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (c == nullptr || c->native == nullptr) return DefWindowProcA(hwnd, msg, wparam, lparam);
  const WNDPROC native = c->native;
  if (msg == WM_NCDESTROY) {
    // The control goes: its own procedure alone sees it out.
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(native));
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    return CallWindowProcA(native, hwnd, msg, wparam, lparam);
  }
  // Nothing the toolkit does here throws; should anything, it is reported and the control still
  // gets its message.
  LRESULT result = 0;
  if (run_reported(c->name, [&] { result = by_kind(*c, msg, wparam, lparam); })) return result;
  return CallWindowProcA(native, hwnd, msg, wparam, lparam);
}

}  // namespace

void subclass(LiveControl& c) {
  if (c.kind != Kind::tree && c.kind != Kind::button && c.kind != Kind::toolbar) return;
  // Stored before the procedure is swapped, so control_procedure finds the control from its first
  // message on.
  SetWindowLongPtrA(c.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&c));
  c.native = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(c.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&control_procedure)));
}

}  // namespace ui::win32
