/*
 * Counts the pixels of one exact colour in a control's client area. Each call brings the control's
 * painting up to date, copies the area into a 32-bit bitmap and compares it pixel by pixel. Both
 * public functions use that one count, as a number or as a share.
 */
#include "pixels.h"

#include "modal_script.h"

namespace uitest {
namespace {

struct Counted {
  int matching = 0;
  int all = 0;
};

Counted count(HWND control, COLORREF colour) {
  pump();
  // Without an invalidate flag this paints only what is already due.
  RedrawWindow(control, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT r{};
  GetClientRect(control, &r);
  const int width = r.right, height = r.bottom;
  if (width <= 0 || height <= 0) return {};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  // At 32 bits a row needs no padding, so the bitmap can be read as one flat array of width *
  // height values.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(control);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  // GDI may batch the copy; it has to be finished before the bits are read directly.
  GdiFlush();
  Counted counted{0, width * height};
  const auto* pixel = static_cast<const DWORD*>(bits);
  // A COLORREF holds red in its low byte, the bitmap blue: RGB(220, 232, 244) is 0xF4E8DC there
  // and 0xDCE8F4 here.
  const DWORD wanted = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
  for (int i = 0; i < counted.all; ++i) {
    if ((pixel[i] & 0xFFFFFF) == wanted) ++counted.matching;
  }
  // A bitmap cannot be deleted while it is selected into a device context.
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
  ReleaseDC(control, screen);
  return counted;
}

}  // namespace

int pixels_of_colour(HWND control, COLORREF colour) { return count(control, colour).matching; }

double share_of_colour(HWND control, COLORREF colour) {
  const Counted c = count(control, colour);
  return c.all == 0 ? 0.0 : static_cast<double>(c.matching) / c.all;
}

}  // namespace uitest
