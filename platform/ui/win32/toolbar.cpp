#include "platform/ui/win32/toolbar.h"

#include "platform/ui/win32/paint.h"

namespace ui::win32::toolbar {

void prepare(HWND toolbar) { SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0); }

namespace {

// The toolbar keeps its own copy of the text: a list of texts, each zero-terminated, ending with
// an empty one.
INT_PTR add_string(HWND toolbar, const std::string& caption) {
  // With the zero that c_str() adds, "Open" ends in two zeros: one closes the text, the other is
  // the empty text closing the list.
  const std::string texts = caption + '\0';
  return SendMessageA(toolbar, TB_ADDSTRINGA, 0, reinterpret_cast<LPARAM>(texts.c_str()));
}

}  // namespace

void add_button(HWND toolbar, int index, const std::string& caption) {
  TBBUTTON button{};
  button.iBitmap = index;
  button.idCommand = index;
  button.fsState = TBSTATE_ENABLED;
  button.fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE | BTNS_SHOWTEXT;
  button.iString = add_string(toolbar, caption);
  SendMessageA(toolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
}

void set_image_list(HWND toolbar, HIMAGELIST images) {
  SendMessageA(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
}

void lay_out(HWND toolbar) { SendMessageA(toolbar, TB_AUTOSIZE, 0, 0); }

LRESULT procedure(LiveControl& c, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_ERASEBKGND) {
    fill_background(c.hwnd, reinterpret_cast<HDC>(wparam));
    return 1;
  }
  const LRESULT result = CallWindowProcA(c.native, c.hwnd, msg, wparam, lparam);
  // The keyboard is on the hot button: the first when the focus comes, none once it leaves.
  if (msg == WM_SETFOCUS && SendMessageA(c.hwnd, TB_GETHOTITEM, 0, 0) < 0) {
    SendMessageA(c.hwnd, TB_SETHOTITEM, 0, 0);
  } else if (msg == WM_KILLFOCUS) {
    SendMessageA(c.hwnd, TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
  }
  return result;
}

}  // namespace ui::win32::toolbar
