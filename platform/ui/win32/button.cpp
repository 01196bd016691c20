#include "platform/ui/win32/button.h"

#include <string>

namespace ui::win32::button {
namespace {

constexpr int kPadding = 3;

std::string caption_of(HWND button) {
  // The extra character holds the terminator, and the resize drops it again: "OK" needs a buffer
  // of 3 and comes back with length 2.
  std::string text(static_cast<size_t>(GetWindowTextLengthA(button)) + 1, '\0');
  text.resize(
      static_cast<size_t>(GetWindowTextA(button, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Draws the picture at the left of `area` and takes its room from it.
void draw_picture(HIMAGELIST pictures, int index, bool disabled, HDC dc, RECT& area) {
  const int count = ImageList_GetImageCount(pictures);
  // An index outside the list draws nothing and leaves the whole area to the caption.
  if (index < 0 || index >= count) return;
  int width = 0, height = 0;
  ImageList_GetIconSize(pictures, &width, &height);
  const int x = area.left + kPadding;
  const int y = area.top + (area.bottom - area.top - height) / 2;
  if (disabled) {
    // ImageList_GetIcon makes a new icon that belongs to the caller, so it is destroyed after
    // drawing.
    HICON icon = ImageList_GetIcon(pictures, index, ILD_NORMAL);
    DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon), 0, x, y, 0, 0,
               DST_ICON | DSS_DISABLED);
    DestroyIcon(icon);
  } else {
    ImageList_Draw(pictures, index, dc, x, y, ILD_TRANSPARENT);
  }
  // With area.left 2 and a picture 16 wide, x is 5 and the caption's area starts at 21.
  area.left = x + width;
}

void draw_caption(HWND button, bool disabled, HDC dc, RECT area) {
  const std::string caption = caption_of(button);
  auto font = reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0));
  // A null font means the control uses the system font, so the device context keeps what it has.
  HGDIOBJ old_font = font != nullptr ? SelectObject(dc, font) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (old_font != nullptr) SelectObject(dc, old_font);
}

// A dotted frame, black on a light face and white on a dark one.
void draw_focus(HDC dc, const RECT& frame, HBRUSH face) {
  LOGBRUSH brush{};
  GetObjectA(face, sizeof brush, &brush);
  const COLORREF c = brush.lbColor;
  const int light = GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114;
  HPEN pen = CreatePen(PS_DOT, 1, light >= 128000 ? RGB(0, 0, 0) : RGB(255, 255, 255));
  HGDIOBJ old_pen = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  const int old_mode = SetBkMode(dc, TRANSPARENT);
  Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
  SetBkMode(dc, old_mode);
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(pen);
}

}  // namespace

void draw(const LiveControl& c, const DRAWITEMSTRUCT& item, HBRUSH face) {
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  const bool hot = c.hot && !disabled;
  HDC dc = item.hDC;
  RECT area = item.rcItem;
  FillRect(dc, &area, face);
  // A picture shows the state; a plain button keeps the raised edge of a push button.
  const bool raised = hot || c.pictures == nullptr;
  DrawEdge(dc, &area, pressed ? EDGE_SUNKEN : raised ? EDGE_RAISED : BDR_RAISEDINNER, BF_RECT);
  InflateRect(&area, -2, -2);
  if (pressed) OffsetRect(&area, 1, 1);
  if (c.pictures != nullptr) {
    draw_picture(c.pictures, c.picture[pressed ? 2 : hot ? 1 : 0], disabled, dc, area);
  }
  draw_caption(item.hwndItem, disabled, dc, area);
  // The focus shows always, not only once the keyboard has been used, and in a colour that
  // stands out from any face the theme gives.
  if (item.itemState & ODS_FOCUS) {
    RECT focus = item.rcItem;
    InflateRect(&focus, -kPadding, -kPadding);
    draw_focus(dc, focus, face);
  }
}

LRESULT procedure(LiveControl& c, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_MOUSEMOVE:
      if (!c.hot) {
        c.hot = true;
        // Tracking ends with one WM_MOUSELEAVE, so it is requested again on each entry, not on
        // each move.
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, c.hwnd, 0};
        TrackMouseEvent(&track);
        InvalidateRect(c.hwnd, nullptr, FALSE);
      }
      break;
    case WM_MOUSELEAVE:
      c.hot = false;
      InvalidateRect(c.hwnd, nullptr, FALSE);
      break;
    case WM_SETCURSOR:
      if ((c.style & kHandCursor) && LOWORD(lparam) == HTCLIENT) {
        SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
        // Returning here keeps the native procedure from setting its own cursor over the hand.
        return TRUE;
      }
      break;
    default:
      break;
  }
  return CallWindowProcA(c.native, c.hwnd, msg, wparam, lparam);
}

}  // namespace ui::win32::button
