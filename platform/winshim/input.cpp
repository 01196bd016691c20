// What a person does to buttons, edits, combo boxes, toolbars and the window itself.
#include <algorithm>
#include <cstdint>
#include <string>

#include "boundary.h"
#include "button.h"
#include "combo_box.h"
#include "edit.h"
#include "lifetime.h"
#include "list_view.h"
#include "person.h"
#include "text.h"
#include "toolbar.h"
#include "top_level.h"
#include "tree_view.h"
#include "winshim.h"

using winshim::Focus;
using winshim::guarded;
using winshim::Outbox;
using winshim::person_action;
using winshim::Registry;

namespace {

// The controls a click gives the focus to; labels, pictures, frames and toolbars take none.
bool focusable(const winshim::Window& w) {
  // The test goes by C++ class, not by style or state. winshim_focus uses it as its condition, so
  // a class missing here cannot be focused through that call.
  return dynamic_cast<const winshim::Edit*>(&w) || dynamic_cast<const winshim::Button*>(&w) ||
         dynamic_cast<const winshim::ComboBox*>(&w) || dynamic_cast<const winshim::TreeView*>(&w) ||
         dynamic_cast<const winshim::ListView*>(&w);
}

}  // namespace

void winshim_set_text(int32_t edit, const char* text) {
  guarded(0, [&] {
    std::string typed = winshim::copy_in(text);
    // The condition refuses a read-only edit, in which case the copied text is simply dropped. The
    // action adds no event of its own to the outbox.
    person_action<winshim::Edit>(
        edit, Focus::take, [](const winshim::Edit& e) { return !(e.style() & ES_READONLY); },
        [&](winshim::Edit& e, Registry&, Outbox&) { e.type(std::move(typed)); });
    return 0;
  });
}

void winshim_click(int32_t button) {
  guarded(0, [&] {
    // Nothing in the button itself is changed by the action: the click exists only as the event
    // queued here.
    return person_action<winshim::Button>(
        button, Focus::take, [](const winshim::Button&) { return true; },
        [&](winshim::Button&, Registry& r, Outbox& out) {
          out.add(winshim::event_of(r, button, WINSHIM_EVENT_CLICK));
        });
  });
}

void winshim_toolbar_click(int32_t toolbar, int32_t button_index) {
  guarded(0, [&] {
    return person_action<winshim::Toolbar>(
        toolbar, Focus::keep,
        [&](const winshim::Toolbar& t) {
          // Indexes count from 0: with three buttons, 0 to 2 pass, while -1 and 3 are refused and
          // raise no event.
          return button_index >= 0 && button_index < t.button_count();
        },
        [&](winshim::Toolbar&, Registry& r, Outbox& out) {
          out.add(winshim::event_of(r, toolbar, WINSHIM_EVENT_TOOLBAR_CLICK, button_index));
        });
  });
}

void winshim_combo_select(int32_t combo, int32_t index) {
  guarded(0, [&] {
    return person_action<winshim::ComboBox>(
        combo, Focus::take, [&](const winshim::ComboBox& c) { return c.has_entry(index); },
        [&](winshim::ComboBox& c, Registry& r, Outbox& out) {
          // The entry is chosen before the event is queued, so a handler that asks the combo box
          // finds the new choice. Picking the entry that is already chosen is reported as well.
          c.choose(index);
          out.add(winshim::event_of(r, combo, WINSHIM_EVENT_SELECTION_CHANGED, index));
        });
  });
}

void winshim_focus(int32_t hwnd) {
  guarded(0, [&] {
    // The action is empty because taking the focus is the whole effect.
    return person_action<winshim::Window>(hwnd, Focus::take, focusable,
                                          [](winshim::Window&, Registry&, Outbox&) {});
  });
}

void winshim_resize(int32_t window, int32_t client_width, int32_t client_height) {
  guarded(0, [&] {
    return person_action<winshim::TopLevel>(
        window, Focus::keep, [](const winshim::TopLevel&) { return true; },
        [&](winshim::TopLevel& top, Registry& r, Outbox& out) {
          // The position is kept and only the size is replaced. Negative sizes become 0, so a
          // request for -5 by 300 stores 0 by 300. The event is queued even when the size stays
          // the same.
          const winshim::Rect old = top.rect();
          top.set_rect({old.left, old.top, std::max(client_width, 0), std::max(client_height, 0)});
          out.add(winshim::event_of(r, window, WINSHIM_EVENT_RESIZE));
        });
  });
}
