// "SysTreeView32": items in sibling lists under parents, addressed by HTREEITEM.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "image_lists.h"
#include "window.h"
#include "winshim.h"

namespace winshim {

class TreeView final : public Window {
 public:
  static constexpr std::string_view kClassName = "SysTreeView32";
  std::string_view class_name() const override { return kClassName; }

  using Key = uintptr_t;  // An HTREEITEM's value; 0 is the invisible root.

  // Items by their pre-order index over the whole tree, expanded or not: 0 and -1 when none.
  Key item_at(int32_t index) const;
  int32_t index_of(Key key) const;

  bool exists(Key key) const { return items_.count(key) != 0; }
  bool has_children(Key key) const;
  bool expanded(Key key) const;
  bool set_expanded(Key key, bool expanded);
  // Makes the item (0: none) the selected one, reporting the change as TVM_SELECTITEM does.
  bool select_item(Key key) { return select(TVGN_CARET, key); }

  void render_contents(std::vector<std::string>& lines) const override;

 protected:
  intptr_t handle(uint32_t msg, uintptr_t wparam, intptr_t lparam) override;

 private:
  struct Siblings {
    Key first = 0;
    Key last = 0;
  };
  struct Item {
    Key parent = 0;
    Key prev = 0;
    Key next = 0;
    Siblings children;
    std::string text;
    int image = 0;
    int selected_image = 0;
    LPARAM param = 0;
    UINT state = 0;
  };

  // Calls visit(key, item, depth) in pre-order until it returns false; with expanded_only, the
  // children of collapsed items are left out, as a person does not see them.
  template <typename F>
  void walk(bool expanded_only, F&& visit) const;

  Item* find(Key key);
  Siblings& children_of(Key parent);
  void link(Key key, Item& item, Key after);
  void unlink(const Item& item);

  intptr_t insert(const TVINSERTSTRUCTA* insert);
  bool remove(Key key);
  Key next_item(uintptr_t code, Key key);
  bool get_item(TVITEMA* out);
  bool set_item(const TVITEMA* in);
  bool expand(uintptr_t action, Key key);
  // TVM_EXPAND: as expand, and the first expansion of an item with children is reported.
  bool expand_message(uintptr_t action, Key key);
  bool select(uintptr_t code, Key key);

  std::unordered_map<Key, Item> items_;
  Siblings top_;
  Key caret_ = 0;
  ImageLists image_lists_;
};

}  // namespace winshim
