// What a person does to the items of trees and the rows of lists.
#include <cstdint>
#include <mutex>

#include "boundary.h"
#include "list_view.h"
#include "person.h"
#include "tree_view.h"
#include "winshim.h"

using winshim::Focus;
using winshim::guarded;
using winshim::ListView;
using winshim::Outbox;
using winshim::person_action;
using winshim::Registry;
using winshim::TreeView;

namespace {

// The item under the mouse: found by its index before the click, followed by its handle after.
TreeView::Key item_at(int32_t tree, int32_t item_index) {
  // The lock is released on return, so the key may name a deleted item by the time it is used; the
  // actions that follow check it again. A missing or unreachable tree gives 0, which callers take
  // as no item.
  Registry& r = winshim::registry();
  std::lock_guard lock(r.mutex);
  const TreeView* t = r.find_as<TreeView>(tree);
  return t && r.reachable(tree) ? t->item_at(item_index) : 0;
}

// The expand button of an item that has one: the about-to-expand event, then the expansion,
// whatever the handler made of the children.
void expand(int32_t tree, TreeView::Key key) {
  // An item without children, or one already open, fails the condition and raises no event. The
  // index in the event is worked out from the key at that moment.
  const bool reported = person_action<TreeView>(
      tree, Focus::take, [&](const TreeView& t) { return t.has_children(key) && !t.expanded(key); },
      [&](TreeView& t, Registry& r, Outbox& out) {
        out.add(winshim::event_of(r, tree, WINSHIM_EVENT_ITEM_EXPANDING, t.index_of(key)));
      });
  if (!reported) return;
  // Expansion is a separate step after the event, and goes by key because a handler that fills in
  // children may shift the indexes.
  winshim::with_window_as<TreeView>(tree, false,
                                    [&](TreeView& t) { return t.set_expanded(key, true); });
}

bool select(int32_t tree, TreeView::Key key) {
  // Key 0 passes without an existence check because it stands for no item, which is how a
  // selection is cleared.
  return person_action<TreeView>(
      tree, Focus::take, [&](const TreeView& t) { return key == 0 || t.exists(key); },
      [&](TreeView& t, Registry&, Outbox&) { t.select_item(key); });
}

void pick(int32_t list, int32_t row, int32_t kind) {
  person_action<ListView>(
      list, Focus::take, [&](const ListView& l) { return l.has_row(row); },
      [&](ListView& l, Registry& r, Outbox& out) {
        // With keep_others false the row ends as the single selected one, and this is done before
        // the event is queued so that the handler sees it.
        l.make_current(row, false);
        out.add(winshim::event_of(r, list, kind, row));
      });
}

}  // namespace

void winshim_tree_select(int32_t tree, int32_t item_index) {
  guarded(0, [&] {
    const TreeView::Key key = item_at(tree, item_index);
    // Key 0 has two meanings here: with -1 it clears the selection, with another index it means no
    // item was found and the selection stays as it was.
    if (key != 0 || item_index == -1) select(tree, key);
    return 0;
  });
}

void winshim_tree_expand(int32_t tree, int32_t item_index) {
  guarded(0, [&] {
    const TreeView::Key key = item_at(tree, item_index);
    if (key != 0) expand(tree, key);
    return 0;
  });
}

void winshim_tree_double_click(int32_t tree, int32_t item_index) {
  guarded(0, [&] {
    const TreeView::Key key = item_at(tree, item_index);
    // The double-click begins as an ordinary selection, which also takes the focus. The next
    // action checks the key again, as the item may be gone by then, and leaves the focus alone.
    if (key == 0 || !select(tree, key)) return 0;
    const bool reported = person_action<TreeView>(
        tree, Focus::keep, [&](const TreeView& t) { return t.exists(key); },
        [&](TreeView& t, Registry& r, Outbox& out) {
          out.add(winshim::event_of(r, tree, WINSHIM_EVENT_DOUBLE_CLICK, t.index_of(key)));
        });
    if (!reported) return 0;
    // Then the control's own answer to a double-click: an item with children opens or shuts.
    bool opens = false;
    // Shutting an item needs no event and is done inside this action. Opening must report first,
    // so it is only noted in opens and left to expand once the action is over.
    person_action<TreeView>(
        tree, Focus::keep, [&](const TreeView& t) { return t.has_children(key); },
        [&](TreeView& t, Registry&, Outbox&) {
          opens = !t.expanded(key);
          if (!opens) t.set_expanded(key, false);
        });
    if (opens) expand(tree, key);
    return 0;
  });
}

void winshim_list_select(int32_t list, int32_t row, int32_t add) {
  guarded(0, [&] {
    // Row -1 stands for the empty space below the rows: a plain click there deselects everything,
    // while one with add set is refused and keeps the selection.
    return person_action<ListView>(
        list, Focus::take, [&](const ListView& l) { return l.has_row(row) || (row == -1 && !add); },
        [&](ListView& l, Registry&, Outbox&) {
          if (row == -1) {
            l.deselect_all();
          } else {
            l.make_current(row, add != 0);
          }
        });
  });
}

void winshim_list_set_check(int32_t list, int32_t row, int32_t checked) {
  guarded(0, [&] {
    // Both conditions matter: a list without check boxes keeps its state images untouched.
    return person_action<ListView>(
        list, Focus::take, [&](const ListView& l) { return l.has_check_boxes() && l.has_row(row); },
        [&](ListView& l, Registry&, Outbox&) { l.set_check(row, checked != 0); });
  });
}

void winshim_list_pick(int32_t list, int32_t row) {
  guarded(0, [&] {
    pick(list, row, WINSHIM_EVENT_ROW_PICKED);
    return 0;
  });
}

void winshim_list_double_click(int32_t list, int32_t row) {
  guarded(0, [&] {
    pick(list, row, WINSHIM_EVENT_DOUBLE_CLICK);
    return 0;
  });
}
