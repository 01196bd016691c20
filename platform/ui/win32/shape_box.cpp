#include "platform/ui/win32/shape_box.h"

#include "platform/ui/win32/paint.h"

namespace ui::win32::shape {

LRESULT CALLBACK procedure(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_ERASEBKGND:
      fill_background(hwnd, reinterpret_cast<HDC>(wparam));
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(hwnd, &paint);
      RECT frame{};
      GetClientRect(hwnd, &frame);
      DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_NCHITTEST:
      // The box only frames: the mouse goes through it to the window.
      return HTTRANSPARENT;
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace ui::win32::shape
