// The headless window's message loop at the keyboard: winshim hands it each key first.
#include <winshim.h>

#include "platform/ui/headless/modal_session.h"
#include "platform/ui/report.h"

namespace ui::headless {
namespace {

intptr_t send(int32_t hwnd, uint32_t msg, uintptr_t wparam = 0, intptr_t lparam = 0) {
  return winshim_send_message(hwnd, msg, wparam, lparam);
}

// The pre-order index of the tree's selected item (counting collapsed branches), -1 for none.
int32_t selected_index(int32_t tree) {
  const intptr_t selected = send(tree, TVM_GETNEXTITEM, TVGN_CARET);
  if (selected == 0) return -1;
  int32_t index = 0;
  // Counts items in pre-order until the selected one is met. With root A holding B and C, then
  // root D, the indices are A 0, B 1, C 2, D 3.
  for (intptr_t item = send(tree, TVM_GETNEXTITEM, TVGN_ROOT); item != 0; ++index) {
    if (item == selected) return index;
    intptr_t next = send(tree, TVM_GETNEXTITEM, TVGN_CHILD, item);
    // Without a child, the item's own next sibling is tried, then that of each ancestor: from C
    // the climb reaches A, whose sibling is D. Past the last root both `next` and `up` are 0,
    // which ends the walk.
    for (intptr_t up = item; next == 0 && up != 0;
         up = send(tree, TVM_GETNEXTITEM, TVGN_PARENT, up)) {
      next = send(tree, TVM_GETNEXTITEM, TVGN_NEXT, up);
    }
    item = next;
  }
  return -1;
}

}  // namespace

// `user` must be the live ModalSession. Exceptions stop here instead of unwinding into winshim; a
// key that failed still returns 1, as a handled one does.
int32_t ModalSession::on_key(void* user, int32_t, int32_t control, int32_t vk, uint32_t mods) {
  auto* session = static_cast<ModalSession*>(user);
  try {
    return session->key(control, vk, mods) ? 1 : 0;
  } catch (...) {
    report(session->form_.name(), "a key was lost");
    return 1;
  }
}

int ModalSession::index_of(int32_t control) const {
  for (size_t i = 0; i < built_.handles.size(); ++i) {
    if (control != 0 && built_.handles[i] == control) return static_cast<int>(i);
  }
  return -1;
}

bool ModalSession::usable(int index) const {
  // As a person reaches it: it and everything holding it shown and enabled.
  const int32_t control = built_.handles[static_cast<size_t>(index)];
  if (winshim_is_visible(control) == 0) return false;
  // The enabled flag is read level by level, since a control in a disabled box can itself still
  // read enabled. The window's own flag is not consulted.
  for (int32_t w = control; w != 0 && w != form_.handle(); w = winshim_get_parent(w)) {
    if (winshim_is_enabled(w) == 0) return false;
  }
  return true;
}

// False leaves the key to the native control; true means it was acted on, even where the action
// turned out to do nothing.
bool ModalSession::key(int32_t control, int32_t vk, uint32_t mods) {
  if (!form_.is_open()) return false;
  const keys::Press press{keys::key_of(vk), (mods & WINSHIM_KEY_SHIFT) != 0,
                          (mods & WINSHIM_KEY_CONTROL) != 0};
  if (press.key == keys::Key::other) return false;
  const keys::Action action = keys::decide(
      declaration_, built_.tab_order, [this](int i) { return usable(i); }, index_of(control),
      press);
  if (action.what == keys::Action::native) return false;
  act(action);
  return true;
}

void ModalSession::act(const keys::Action& action) {
  // A lambda, because an action without a control has a negative index that must not reach the
  // declaration's list.
  const auto name = [&] {
    return std::string(text_of(declaration_.controls[static_cast<size_t>(action.control)].name));
  };
  const int32_t hwnd =
      action.control >= 0 ? built_.handles[static_cast<size_t>(action.control)] : 0;
  switch (action.what) {
    case keys::Action::native:
    case keys::Action::nothing:
      return;
    case keys::Action::close:
      winshim_close(form_.handle());  // the close box
      return;
    case keys::Action::click:
      dispatch({Event::clicked, name(), -1});
      return;
    case keys::Action::double_click:
      if (const int32_t item = selected_index(hwnd); item >= 0) {
        dispatch({Event::double_clicked, name(), item});
      }
      return;
    case keys::Action::focus:
      winshim_set_focus(hwnd);
      // As a dialog does, a field reached by Tab has its text selected.
      if (declaration_.controls[static_cast<size_t>(action.control)].kind == Kind::edit) {
        send(hwnd, EM_SETSEL, 0, -1);
      }
      return;
    case keys::Action::toolbar_press: {
      const auto hot = static_cast<int32_t>(send(hwnd, TB_GETHOTITEM));
      if (hot >= 0) dispatch({Event::toolbar_clicked, name(), hot});
      return;
    }
    case keys::Action::tick: {
      const auto row = static_cast<int32_t>(
          send(hwnd, LVM_GETNEXTITEM, static_cast<uintptr_t>(-1), LVNI_FOCUSED));
      if (row < 0) return;
      const auto state = static_cast<uint32_t>(
          send(hwnd, LVM_GETITEMSTATE, static_cast<uintptr_t>(row), LVIS_STATEIMAGEMASK));
      LVITEMA item{};
      item.stateMask = LVIS_STATEIMAGEMASK;
      // State image 2 is the ticked box and 1 the empty one, so a ticked row is cleared and one in
      // any other state gets ticked. The mask keeps the row's selection and focus bits untouched.
      item.state =
          state == INDEXTOSTATEIMAGEMASK(2) ? INDEXTOSTATEIMAGEMASK(1) : INDEXTOSTATEIMAGEMASK(2);
      send(hwnd, LVM_SETITEMSTATE, static_cast<uintptr_t>(row), reinterpret_cast<intptr_t>(&item));
      return;
    }
    case keys::Action::toolbar_move: {
      const auto count = static_cast<int32_t>(send(hwnd, TB_BUTTONCOUNT));
      if (count <= 0) return;
      const auto hot = static_cast<int32_t>(send(hwnd, TB_GETHOTITEM));
      // Wraps at both ends; adding `count` is needed because a C++ remainder keeps the minus sign.
      // With 3 buttons, hot 0 and step -1 give (-1 + 3) % 3 = 2, and hot 2 with step 1 gives 0.
      // With no hot button the first is taken, whatever the step.
      const int32_t next = ((hot < 0 ? 0 : hot + action.step) % count + count) % count;
      send(hwnd, TB_SETHOTITEM, static_cast<uintptr_t>(next));
      return;
    }
  }
}

void ModalSession::first_focus() {
  // Focus already on one of the window's controls, perhaps set by a handler, is kept.
  if (index_of(winshim_get_focus(form_.handle())) >= 0) return;
  for (int i : built_.tab_order) {
    if (!usable(i)) continue;
    act({keys::Action::focus, i});
    return;
  }
}

}  // namespace ui::headless
