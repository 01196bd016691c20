#include "tree_view.h"

#include <atomic>
#include <tuple>
#include <utility>
#include <vector>

#include "text.h"

namespace winshim {
namespace {

// Item handles count up from above 4 GiB, so a module that squeezes an HTREEITEM into 32 bits
// fails here as it would on 64-bit Windows. Shared by all trees: an item of one tree is unknown
// to another, and a handle is never reused.
constexpr uint64_t kFirstItem = uint64_t{1} << 36;
std::atomic<uint64_t> next_item_key{kFirstItem};

uintptr_t key_of(HTREEITEM item) { return reinterpret_cast<uintptr_t>(item); }
uintptr_t key_of(intptr_t param) { return static_cast<uintptr_t>(param); }
uintptr_t key_of(uintptr_t param) { return param; }

UINT merge(UINT old_state, UINT state, UINT mask) { return (old_state & ~mask) | (state & mask); }

}  // namespace

intptr_t TreeView::handle(uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  switch (msg) {
    case TVM_INSERTITEMA:
      return insert(reinterpret_cast<const TVINSERTSTRUCTA*>(lparam));
    case TVM_DELETEITEM:
      return remove(key_of(lparam));
    case TVM_EXPAND:
      return expand_message(wparam, key_of(lparam));
    case TVM_GETCOUNT:
      return static_cast<intptr_t>(items_.size());
    case TVM_SETIMAGELIST:
      return image_lists_.set(wparam, lparam);
    case TVM_GETNEXTITEM:
      return static_cast<intptr_t>(next_item(wparam, key_of(lparam)));
    case TVM_SELECTITEM:
      return select(wparam, key_of(lparam));
    case TVM_GETITEMA:
      return get_item(reinterpret_cast<TVITEMA*>(lparam));
    case TVM_SETITEMA:
      return set_item(reinterpret_cast<const TVITEMA*>(lparam));
    case TVM_GETITEMSTATE: {
      const Item* item = find(key_of(wparam));
      return item ? item->state & static_cast<UINT>(lparam) : 0;
    }
    default:
      return 0;
  }
}

template <typename F>
void TreeView::walk(bool expanded_only, F&& visit) const {
  // An explicit stack of the siblings to come back to: deep trees must not exhaust the call stack.
  std::vector<std::pair<Key, int>> pending;
  Key key = top_.first;
  int depth = 0;
  while (key != 0 || !pending.empty()) {
    if (key == 0) {
      std::tie(key, depth) = pending.back();
      pending.pop_back();
      continue;
    }
    const Item& item = items_.at(key);
    if (!visit(key, item, depth)) return;
    const bool open = item.children.first && (!expanded_only || (item.state & TVIS_EXPANDED));
    if (open) {
      pending.emplace_back(item.next, depth);
      key = item.children.first;
      ++depth;
    } else {
      key = item.next;
    }
  }
}

TreeView::Key TreeView::item_at(int32_t index) const {
  Key found = 0;
  int32_t n = 0;
  if (index < 0) return 0;
  walk(false, [&](Key key, const Item&, int) {
    if (n++ != index) return true;
    found = key;
    return false;
  });
  return found;
}

int32_t TreeView::index_of(Key key) const {
  int32_t found = -1;
  int32_t n = 0;
  if (key == 0) return -1;
  walk(false, [&](Key current, const Item&, int) {
    if (current == key) {
      found = n;
      return false;
    }
    ++n;
    return true;
  });
  return found;
}

bool TreeView::has_children(Key key) const {
  auto it = items_.find(key);
  return it != items_.end() && it->second.children.first != 0;
}

bool TreeView::expanded(Key key) const {
  auto it = items_.find(key);
  return it != items_.end() && (it->second.state & TVIS_EXPANDED) != 0;
}

bool TreeView::set_expanded(Key key, bool expanded) {
  return expand(expanded ? TVE_EXPAND : TVE_COLLAPSE, key);
}

void TreeView::render_contents(std::vector<std::string>& lines) const {
  walk(true, [&](Key key, const Item& item, int depth) {
    const char* mark = !item.children.first ? ". " : (item.state & TVIS_EXPANDED) ? "- " : "+ ";
    lines.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') + mark + item.text +
                    (key == caret_ ? " *" : ""));
    return true;
  });
}

TreeView::Item* TreeView::find(Key key) {
  auto it = items_.find(key);
  return it == items_.end() ? nullptr : &it->second;
}

TreeView::Siblings& TreeView::children_of(Key parent) {
  return parent == 0 ? top_ : items_.at(parent).children;
}

// Puts the item into its parent's sibling list after `after` (0: first).
void TreeView::link(Key key, Item& item, Key after) {
  Siblings& siblings = children_of(item.parent);
  item.prev = after;
  item.next = after ? items_.at(after).next : siblings.first;
  (item.prev ? items_.at(item.prev).next : siblings.first) = key;
  (item.next ? items_.at(item.next).prev : siblings.last) = key;
}

void TreeView::unlink(const Item& item) {
  Siblings& siblings = children_of(item.parent);
  (item.prev ? items_.at(item.prev).next : siblings.first) = item.next;
  (item.next ? items_.at(item.next).prev : siblings.last) = item.prev;
}

intptr_t TreeView::insert(const TVINSERTSTRUCTA* insert) {
  if (!insert) return 0;
  Key parent = key_of(insert->hParent);
  if (insert->hParent == TVI_ROOT) parent = 0;
  if (parent != 0 && !find(parent)) return 0;

  Key after;
  if (insert->hInsertAfter == TVI_FIRST) {
    after = 0;
  } else if (insert->hInsertAfter == TVI_LAST) {
    after = children_of(parent).last;
  } else {
    // Only a sibling under the same parent can be a position; anything else is refused rather
    // than guessed, so a wrong handle shows up at once.
    after = key_of(insert->hInsertAfter);
    const Item* sibling = find(after);
    if (!sibling || sibling->parent != parent) return 0;
  }

  const TVITEMA& in = insert->item;
  Item item;
  item.parent = parent;
  if (in.mask & TVIF_TEXT) item.text = copy_in(in.pszText);
  if (in.mask & TVIF_IMAGE) item.image = in.iImage;
  if (in.mask & TVIF_SELECTEDIMAGE) item.selected_image = in.iSelectedImage;
  if (in.mask & TVIF_PARAM) item.param = in.lParam;
  if (in.mask & TVIF_STATE) item.state = in.state & in.stateMask;

  const Key key = static_cast<Key>(next_item_key.fetch_add(1, std::memory_order_relaxed));
  Item& stored = items_.emplace(key, std::move(item)).first->second;
  link(key, stored, after);
  return static_cast<intptr_t>(key);
}

bool TreeView::remove(Key key) {
  if (key == 0 || key == key_of(TVI_ROOT)) {
    items_.clear();
    top_ = {};
    caret_ = 0;
    return true;
  }
  Item* top = find(key);
  if (!top) return false;
  unlink(*top);

  // Walk the subtree with an explicit stack: deep trees must not exhaust the call stack.
  std::vector<Key> pending{key};
  while (!pending.empty()) {
    const Key current = pending.back();
    pending.pop_back();
    auto it = items_.find(current);
    for (Key child = it->second.children.first; child; child = items_.at(child).next) {
      pending.push_back(child);
    }
    if (current == caret_) caret_ = 0;
    items_.erase(it);
  }
  return true;
}

TreeView::Key TreeView::next_item(uintptr_t code, Key key) {
  if (code == TVGN_ROOT) return top_.first;
  if (code == TVGN_CARET) return caret_;
  // As in Win32, the children of "no item" are the top-level items.
  if (code == TVGN_CHILD && (key == 0 || key == key_of(TVI_ROOT))) return top_.first;

  const Item* item = find(key);
  if (!item) return 0;
  switch (code) {
    case TVGN_NEXT:
      return item->next;
    case TVGN_PREVIOUS:
      return item->prev;
    case TVGN_PARENT:
      return item->parent;
    case TVGN_CHILD:
      return item->children.first;
    default:
      return 0;
  }
}

bool TreeView::get_item(TVITEMA* out) {
  if (!out) return false;
  const Item* item = find(key_of(out->hItem));
  if (!item) return false;
  if (out->mask & TVIF_TEXT) copy_out(item->text, out->pszText, out->cchTextMax);
  if (out->mask & TVIF_IMAGE) out->iImage = item->image;
  if (out->mask & TVIF_SELECTEDIMAGE) out->iSelectedImage = item->selected_image;
  if (out->mask & TVIF_PARAM) out->lParam = item->param;
  if (out->mask & TVIF_STATE) out->state = item->state & out->stateMask;
  if (out->mask & TVIF_CHILDREN) out->cChildren = item->children.first ? 1 : 0;
  return true;
}

bool TreeView::set_item(const TVITEMA* in) {
  if (!in) return false;
  Item* item = find(key_of(in->hItem));
  if (!item) return false;
  if (in->mask & TVIF_TEXT) item->text = copy_in(in->pszText);
  if (in->mask & TVIF_IMAGE) item->image = in->iImage;
  if (in->mask & TVIF_SELECTEDIMAGE) item->selected_image = in->iSelectedImage;
  if (in->mask & TVIF_PARAM) item->param = in->lParam;
  if (in->mask & TVIF_STATE) item->state = merge(item->state, in->state, in->stateMask);
  return true;
}

bool TreeView::expand(uintptr_t action, Key key) {
  Item* item = find(key);
  if (!item) return false;
  switch (action) {
    case TVE_EXPAND:
      item->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
      return true;
    case TVE_COLLAPSE:
      item->state &= ~static_cast<UINT>(TVIS_EXPANDED);
      return true;
    default:
      return false;
  }
}

bool TreeView::expand_message(uintptr_t action, Key key) {
  const Item* item = find(key);
  // A real tree view tells its parent when the program first expands an item with children
  // (until TVIS_EXPANDEDONCE is set), so that the parent can fill it. Here the report follows the
  // expansion, as every notification is delivered after the message.
  const bool first = item != nullptr && action == TVE_EXPAND &&
                     (item->state & TVIS_EXPANDEDONCE) == 0 && has_children(key);
  if (!expand(action, key)) return false;
  if (first) notify_item(WINSHIM_EVENT_ITEM_EXPANDING, key);
  return true;
}

bool TreeView::select(uintptr_t code, Key key) {
  if (code != TVGN_CARET) return false;
  Item* item = nullptr;
  if (key != 0) {
    item = find(key);
    if (!item) return false;
  }
  if (Item* old = find(caret_)) old->state &= ~static_cast<UINT>(TVIS_SELECTED);
  const bool changed = caret_ != key;
  caret_ = key;
  if (item) item->state |= TVIS_SELECTED;
  // The real control tells its parent of every change of the selection, by the program or not.
  if (changed && key == 0) notify(WINSHIM_EVENT_SELECTION_CHANGED, -1);
  if (changed && key != 0) notify_item(WINSHIM_EVENT_SELECTION_CHANGED, key);
  return true;
}

}  // namespace winshim
