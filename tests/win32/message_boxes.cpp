/*
 * Records the dialogs that come up on the current thread and dismisses them unattended. The
 * constructor installs the hook, on_cbt reads each newly activated dialog into a Box and posts a
 * button click to it, and take hands the records over. The callback receives no object pointer, so
 * it reaches the live instance through file globals, which hold one instance at a time.
 */
#include "message_boxes.h"

#include <cstring>

namespace wt {
namespace {

MessageBoxes* g_active = nullptr;
std::vector<Box>* g_shown = nullptr;
HWND g_last_box = nullptr;  // a box can be activated again before our close arrives

std::string window_text(HWND w) {
  char text[1024] = {};
  GetWindowTextA(w, text, sizeof text);
  return text;
}

// Stock icons are shared, so LoadIcon returns the same handle for the same id and comparing
// handles is enough.
uint32_t icon_style(HICON icon) {
  if (icon == LoadIcon(nullptr, IDI_HAND)) return MB_ICONERROR;
  if (icon == LoadIcon(nullptr, IDI_EXCLAMATION)) return MB_ICONEXCLAMATION;
  if (icon == LoadIcon(nullptr, IDI_ASTERISK)) return MB_ICONINFORMATION;
  if (icon == LoadIcon(nullptr, IDI_QUESTION)) return MB_ICONQUESTION;
  return 0xF0;  // an icon that no MB_ICON flag names
}

uint32_t button_style(bool ok, bool cancel, bool yes, bool no) {
  if (yes && no) return cancel ? MB_YESNOCANCEL : MB_YESNO;
  if (ok && cancel) return MB_OKCANCEL;
  return MB_OK;
}

// Reads a message box from its controls; returns the id of its first button.
int read_box(HWND box, Box& out) {
  out.title = window_text(box);
  out.owner = GetWindow(box, GW_OWNER);
  out.style = 0;
  bool ok = false, cancel = false, yes = false, no = false;
  int first_button = IDOK;
  for (HWND c = GetWindow(box, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
    const LONG style = GetWindowLongA(c, GWL_STYLE);
    if ((style & WS_VISIBLE) == 0) continue;
    char cls[32] = {};
    GetClassNameA(c, cls, sizeof cls);
    if (lstrcmpiA(cls, "Static") == 0) {
      if ((style & SS_TYPEMASK) == SS_ICON) {
        out.style |= icon_style(reinterpret_cast<HICON>(SendMessageA(c, STM_GETICON, 0, 0)));
      } else if (out.text.empty()) {
        out.text = window_text(c);
      }
    } else if (lstrcmpiA(cls, "Button") == 0) {
      const int id = GetDlgCtrlID(c);
      // Tested before this button's own flag is set: in a Yes/No box the Yes button sets IDYES and
      // the No button no longer changes it.
      if (!ok && !cancel && !yes && !no) first_button = id;
      ok |= id == IDOK;
      cancel |= id == IDCANCEL;
      yes |= id == IDYES;
      no |= id == IDNO;
    }
  }
  out.style |= button_style(ok, cancel, yes, no);
  return first_button;
}

}  // namespace

MessageBoxes::MessageBoxes() {
  g_active = this;
  g_shown = &shown_;
  hook_ = SetWindowsHookExA(WH_CBT, on_cbt, nullptr, GetCurrentThreadId());
}

MessageBoxes::~MessageBoxes() {
  UnhookWindowsHookEx(hook_);
  g_active = nullptr;
  g_shown = nullptr;
}

std::vector<Box> MessageBoxes::take() {
  std::vector<Box> out;
  // The swap empties shown_ but keeps the vector object itself, so g_shown stays valid.
  out.swap(shown_);
  return out;
}

LRESULT CALLBACK MessageBoxes::on_cbt(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE && g_shown != nullptr) {
    HWND w = reinterpret_cast<HWND>(wparam);
    char cls[16] = {};
    GetClassNameA(w, cls, sizeof cls);
    if (std::strcmp(cls, "#32770") == 0 && w != g_last_box) {
      g_last_box = w;
      Box box;
      const int button = read_box(w, box);
      g_shown->push_back(box);
      // Posted, since the box is still being activated here; its own message loop handles the
      // click once the hook has returned.
      PostMessageA(w, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    }
  }
  return CallNextHookEx(g_active != nullptr ? g_active->hook_ : nullptr, code, wparam, lparam);
}

}  // namespace wt
