/*
 * Lets a bar be dragged sideways: pressing stores the grip and captures the mouse, moves
 * reposition the bar, and releasing ends the capture. The window class must reserve extra bytes
 * for the grip.
 */
#include "platform/ui/win32/splitter.h"

#include <algorithm>

#include "platform/ui/win32/paint.h"

namespace ui::win32::splitter {
namespace {

constexpr int kGrip = 0;  // window long: x of the grip inside the bar

// The casts keep the sign: with the mouse captured, x can be left of the bar, and 0xFFFB must read
// as -5, not 65531.
POINT point_of(LPARAM lparam) {
  return {static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
}

// Follows the mouse sideways, inside the window's client area.
void drag(HWND bar, POINT mouse) {
  HWND window = GetParent(bar);
  RECT place{}, client{};
  GetWindowRect(bar, &place);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  MapWindowPoints(bar, window, &mouse, 1);
  GetClientRect(window, &client);
  const int width = place.right - place.left;
  // With the mouse at 250, grip 3, client width 400 and bar width 6, left is 247, at most 394. The
  // inner max keeps the clamp's bounds in order when the window is narrower than the bar.
  const int left = std::clamp(static_cast<int>(mouse.x - GetWindowLongA(bar, kGrip)), 0,
                              std::max(0, static_cast<int>(client.right) - width));
  SetWindowPos(bar, nullptr, left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

LRESULT CALLBACK procedure(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_LBUTTONDOWN:
      SetWindowLongA(hwnd, kGrip, point_of(lparam).x);
      SetCapture(hwnd);
      return 0;
    case WM_MOUSEMOVE:
      // Holding the capture is what marks a drag.
      if (GetCapture() == hwnd) drag(hwnd, point_of(lparam));
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_SETCURSOR:
      SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_SIZEWE)));
      return TRUE;
    case WM_ERASEBKGND:
      fill_background(hwnd, reinterpret_cast<HDC>(wparam));
      return 1;
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace ui::win32::splitter
