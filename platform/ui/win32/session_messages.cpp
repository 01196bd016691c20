// The window procedure of the toolkit's windows: control notifications become events, the theme
// colours paint the window and its controls, and the window's life is followed to its end.
#include <optional>

#include "platform/ui/report.h"
#include "platform/ui/win32/button.h"
#include "platform/ui/win32/list_view.h"
#include "platform/ui/win32/modal_session.h"
#include "platform/ui/win32/notifications.h"
#include "platform/ui/win32/picture_box.h"

namespace ui::win32 {

LRESULT CALLBACK ModalSession::window_procedure(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_NCCREATE) {
    auto* session =
        static_cast<ModalSession*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
    session->state_.window = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(session));
  }
  auto* session = reinterpret_cast<ModalSession*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (session != nullptr) {
    try {
      LRESULT result = 0;
      if (session->on_message(msg, wparam, lparam, result)) return result;
    } catch (...) {
      // Nothing may leave a window procedure; the message gets its default handling.
      report(session->state_.name, "a window message failed");
    }
  }
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

bool ModalSession::on_message(UINT msg, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (msg) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
      return on_control_message(msg, wparam, lparam, result);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_ERASEBKGND:
      return on_colour_message(msg, wparam, lparam, result);
    case WM_ACTIVATE:
      // When the remembered control took the focus, DefWindowProc must not take it away.
      return on_activate(wparam);
    case WM_SIZE:
      on_size(wparam, lparam);
      return false;
    case WM_CLOSE:
      // The close box of a window that a nested dialog disabled cannot be reached; a program's
      // WM_CLOSE to it would pull the window from under the dialog.
      if (IsWindowEnabled(state_.window)) close();
      return true;
    case kDestroyLater:
      if (!gone_) DestroyWindow(state_.window);
      return true;
    case WM_DESTROY:
      note_destruction();
      release_image_lists();
      return false;
    case WM_NCDESTROY:
      gone_ = true;
      SetWindowLongPtrA(state_.window, GWLP_USERDATA, 0);
      state_.window = nullptr;
      return false;
    default:
      return false;
  }
}

void ModalSession::release_image_lists() {
  // A list view destroys its image lists with itself; the window's own go with the window.
  for (const LiveControl& c : state_.controls) {
    if (c.kind == Kind::list && state_.resources.images.owns(list::image_list(c.hwnd))) {
      list::set_image_list(c.hwnd, nullptr);
    }
  }
}

bool ModalSession::on_control_message(UINT msg, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  if (msg == WM_DRAWITEM) {
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
    const LiveControl* c = state_.controls.find(item.hwndItem);
    if (c == nullptr) return false;
    const HBRUSH own = c->background ? state_.resources.brushes.get(*c->background) : nullptr;
    if (c->kind == Kind::button) {
      button::draw(*c, item, own != nullptr ? own : GetSysColorBrush(COLOR_BTNFACE));
    } else {
      picture::draw(*c, item, picture_background(*c, item.hDC));
    }
    result = TRUE;
    return true;
  }
  const HWND from = msg == WM_COMMAND ? reinterpret_cast<HWND>(lparam)
                                      : reinterpret_cast<const NMHDR*>(lparam)->hwndFrom;
  LiveControl* c = from != nullptr ? state_.controls.find(from) : nullptr;
  if (c == nullptr) return false;
  ++state_.in_notification;
  const std::optional<Raised> raised =
      msg == WM_COMMAND ? from_command(state_, *c, HIWORD(wparam), LOWORD(wparam))
                        : from_notify(state_, *c, *reinterpret_cast<const NMHDR*>(lparam));
  if (raised && state_.ready && state_.open) raise(raised->event, c->name, raised->index);
  --state_.in_notification;
  result = 0;  // Let the control go on: expand, toggle on a double click.
  return true;
}

HBRUSH ModalSession::picture_background(const LiveControl& picture, HDC dc) {
  // A picture inside an edit box is an icon shown in the field: it stands on the field's
  // background, not as a patch of the window's over the field's end.
  RECT place{};
  GetWindowRect(picture.hwnd, &place);
  for (const LiveControl& field : state_.controls) {
    if (field.kind != Kind::edit || field.box != picture.box || !state_.controls.shows(field)) {
      continue;
    }
    RECT around{};
    GetWindowRect(field.hwnd, &around);
    RECT common{};
    if (IntersectRect(&common, &place, &around) && EqualRect(&common, &place)) {
      // What the field itself is painted with: read-only and disabled fields look static.
      const bool static_look = (field.style & kReadOnly) != 0 || !IsWindowEnabled(field.hwnd);
      return reinterpret_cast<HBRUSH>(
          SendMessageA(state_.window, static_look ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                       reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(field.hwnd)));
    }
  }
  return reinterpret_cast<HBRUSH>(SendMessageA(state_.window, WM_CTLCOLORSTATIC,
                                               reinterpret_cast<WPARAM>(dc),
                                               reinterpret_cast<LPARAM>(picture.hwnd)));
}

bool ModalSession::on_colour_message(UINT msg, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  auto* dc = reinterpret_cast<HDC>(wparam);
  if (msg == WM_ERASEBKGND) {
    if (!state_.background) return false;
    RECT client{};
    GetClientRect(state_.window, &client);
    FillRect(dc, &client, state_.resources.brushes.get(*state_.background));
    result = 1;
    return true;
  }
  const LiveControl* c = state_.controls.find(reinterpret_cast<HWND>(lparam));
  std::optional<COLORREF> colour = c != nullptr ? c->background : std::nullopt;
  // Labels, pictures, lines and bars stand on the window's background; edit boxes and lists
  // keep their own look.
  if (!colour && msg == WM_CTLCOLORSTATIC && (c == nullptr || c->kind != Kind::edit)) {
    colour = state_.background;
  }
  if (!colour) return false;
  SetBkColor(dc, *colour);
  result = reinterpret_cast<LRESULT>(state_.resources.brushes.get(*colour));
  return true;
}

bool ModalSession::on_activate(WPARAM wparam) {
  if (LOWORD(wparam) == WA_INACTIVE) {
    // The focus leaves with the activation; it comes back to the same control.
    const LiveControl* holder = state_.controls.containing(GetFocus(), state_.window);
    state_.focus_memory = holder != nullptr ? holder->hwnd : nullptr;
    return false;
  }
  HWND remembered = state_.focus_memory;
  if (remembered == nullptr || !IsWindowVisible(remembered) || !IsWindowEnabled(remembered)) {
    return false;
  }
  SetFocus(remembered);
  return true;
}

void ModalSession::on_size(WPARAM wparam, LPARAM lparam) {
  if (wparam == SIZE_MINIMIZED || !state_.sized || !state_.open) return;
  const SIZE now{LOWORD(lparam), HIWORD(lparam)};
  if (now.cx == state_.client.cx && now.cy == state_.client.cy) return;
  state_.client = now;
  raise(Event::resized);
}

}  // namespace ui::win32
