// The window's own message loop at the keyboard, as the dialog manager takes a dialog's keys:
// a key for the window or one of its controls is decided here before the control sees it.
#include "platform/ui/win32/control_ids.h"
#include "platform/ui/win32/modal_session.h"
#include "platform/ui/win32/tree_view.h"

namespace ui::win32 {
namespace {

bool held(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

}  // namespace

bool ModalSession::usable(int index) const {
  const HWND control = state_.controls.at(index).hwnd;
  return IsWindowVisible(control) && IsWindowEnabled(control);
}

bool ModalSession::on_key(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || gone_ || !state_.open || state_.closing) return false;
  if (msg.hwnd != state_.window && !IsChild(state_.window, msg.hwnd)) return false;
  const keys::Press press{keys::key_of(static_cast<int32_t>(msg.wParam)), held(VK_SHIFT),
                          held(VK_CONTROL)};
  if (press.key == keys::Key::other) return false;
  const LiveControl* holder = state_.controls.containing(GetFocus(), state_.window);
  // An open drop-down list takes Esc, Enter and the arrows for itself.
  if (holder != nullptr && holder->kind == Kind::combo &&
      SendMessageA(holder->hwnd, CB_GETDROPPEDSTATE, 0, 0) != 0) {
    return false;
  }
  const keys::Action action = keys::decide(
      declaration_, state_.tab_order, [this](int i) { return usable(i); },
      holder != nullptr ? holder->index : -1, press);
  // The list view's own Space ticks its current row here, as it always has.
  if (action.what == keys::Action::native || action.what == keys::Action::tick) return false;
  act(action);
  return true;
}

void ModalSession::act(const keys::Action& action) {
  const HWND hwnd = action.control >= 0 ? state_.controls.at(action.control).hwnd : nullptr;
  const auto command = [&](int id, HWND from) {
    // What the control's own click sends its window.
    SendMessageA(state_.window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(from));
  };
  switch (action.what) {
    case keys::Action::native:
    case keys::Action::nothing:
      return;
    case keys::Action::close:
      SendMessageA(state_.window, WM_CLOSE, 0, 0);  // the close box
      return;
    case keys::Action::click:
      command(control_id(action.control), hwnd);
      return;
    case keys::Action::double_click: {
      HTREEITEM item = tree::selected(hwnd);
      if (item != nullptr) {
        raise(Event::double_clicked, state_.controls.at(action.control).name,
              tree::index_of(hwnd, item));
      }
      return;
    }
    case keys::Action::focus:
      SetFocus(hwnd);
      // As a dialog does, a field reached by Tab has its text selected.
      if (state_.controls.at(action.control).kind == Kind::edit) {
        SendMessageA(hwnd, EM_SETSEL, 0, -1);
      }
      return;
    case keys::Action::toolbar_press: {
      const auto hot = static_cast<int>(SendMessageA(hwnd, TB_GETHOTITEM, 0, 0));
      TBBUTTON button{};
      if (hot >= 0 && SendMessageA(hwnd, TB_GETBUTTON, static_cast<WPARAM>(hot),
                                   reinterpret_cast<LPARAM>(&button)) != 0) {
        command(button.idCommand, hwnd);
      }
      return;
    }
    case keys::Action::tick:
      return;
    case keys::Action::toolbar_move: {
      const auto count = static_cast<int>(SendMessageA(hwnd, TB_BUTTONCOUNT, 0, 0));
      if (count <= 0) return;
      const auto hot = static_cast<int>(SendMessageA(hwnd, TB_GETHOTITEM, 0, 0));
      const int next = ((hot < 0 ? 0 : hot + action.step) % count + count) % count;
      SendMessageA(hwnd, TB_SETHOTITEM, static_cast<WPARAM>(next), 0);
      return;
    }
  }
}

void ModalSession::first_focus() {
  // The focus is shown from the start, not only once the keyboard has been used.
  SendMessageA(state_.window, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  if (state_.controls.containing(GetFocus(), state_.window) != nullptr) return;
  const bool active = GetActiveWindow() == state_.window;
  if (!active && state_.focus_memory != nullptr) return;  // the logic's, once it is active
  for (int i : state_.tab_order) {
    if (!usable(i)) continue;
    if (active) {
      SetFocus(state_.controls.at(i).hwnd);
    } else {
      state_.focus_memory = state_.controls.at(i).hwnd;
    }
    return;
  }
}

}  // namespace ui::win32
