/*
 * Paints a control's client area with the brush its parent window answers with.
 */
#include "platform/ui/win32/paint.h"

namespace ui::win32 {

HBRUSH background_brush(HWND control, HDC dc) {
  const LRESULT brush =
      SendMessageA(GetParent(control), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(control));
  // Either brush belongs to the window or the system, so callers must not delete it.
  return brush != 0 ? reinterpret_cast<HBRUSH>(brush) : GetSysColorBrush(COLOR_BTNFACE);
}

void fill_background(HWND control, HDC dc) {
  RECT area{};
  GetClientRect(control, &area);
  FillRect(dc, &area, background_brush(control, dc));
}

}  // namespace ui::win32
