/*
 * Turns a window declaration into live winshim windows: the top-level window first, then its
 * controls in the order keys::creation_order gives, each under the window or its shape box.
 * Handles are stored by declaration index, so a box's handle can be looked up as the parent of
 * what it holds. A refusal by winshim ends the build with an exception.
 */
#include "platform/ui/headless/build_window.h"

#include <winshim.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/declaration.h"
#include "platform/ui/keyboard.h"

namespace ui::headless {
namespace {

const char* class_of(Kind kind) {
  switch (kind) {
    case Kind::label:
      return "Static";
    case Kind::edit:
      return "Edit";
    case Kind::picture:
      return "PictureBox";
    case Kind::button:
      return "Button";
    case Kind::combo:
      return "ComboBox";
    case Kind::tree:
      return "SysTreeView32";
    case Kind::list:
      return "SysListView32";
    case Kind::toolbar:
      return "ToolbarWindow32";
    case Kind::splitter:
      return "Splitter";
    case Kind::shape:
      return "ShapeBox";
    case Kind::line:
      return "Line";
  }
  return "";
}

// A flag counts only for the kind that knows it: kMultiline on a list adds nothing.
uint32_t style_of(const Control& c) {
  uint32_t style = (c.style & kHidden) ? 0 : WS_VISIBLE;
  if (c.kind == Kind::edit && (c.style & kMultiline)) style |= ES_MULTILINE;
  if (c.kind == Kind::edit && (c.style & kReadOnly)) style |= ES_READONLY;
  if (c.kind == Kind::list && (c.style & kSingleSelect)) style |= LVS_SINGLESEL;
  return style;
}

// Returns the control's handle.
int32_t create(const Control& c, int32_t parent, Controls& controls) {
  const std::string name(text_of(c.name));
  // A toolbar's caption is its buttons; the toolbar itself has no text.
  const bool toolbar = c.kind == Kind::toolbar;
  const std::string caption = toolbar ? "" : std::string(text_of(c.caption));
  const int32_t handle = winshim_create_child(parent, class_of(c.kind), name.c_str(), c.left, c.top,
                                              c.width, c.height, caption.c_str(), style_of(c));
  if (handle == 0) throw std::runtime_error("winshim refused the control " + name);
  controls.add(name, handle);

  if (toolbar) {
    for (const std::string& button : toolbar_buttons(c)) {
      winshim_toolbar_add_button(handle, button.c_str());
    }
  }
  // Check boxes are an extended list style, set by message once the list exists, so style_of
  // cannot carry them. The first LVS_EX_CHECKBOXES is the mask, which leaves the other extended
  // styles as they are.
  if (c.kind == Kind::list && (c.style & kCheckBoxes)) {
    winshim_send_message(handle, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES,
                         LVS_EX_CHECKBOXES);
  }
  return handle;
}

}  // namespace

BuiltWindow build_window(const Window& declaration) {
  const int32_t top =
      winshim_create_top_level(declaration.name, declaration.caption, declaration.left,
                               declaration.top, declaration.width, declaration.height);
  if (top == 0) throw std::runtime_error("winshim refused the window");
  BuiltWindow built{NativeWindow(top), {}, {}, {}};

  // A control in a shape box is a child of the box, which therefore comes first; the tab order
  // is the creation order.
  const Boxes boxes = resolve_boxes(declaration);
  std::vector<int32_t>& handles = built.handles;
  handles.assign(declaration.controls.size(), 0);
  for (int i : keys::creation_order(declaration, boxes)) {
    const int box = boxes.box[static_cast<size_t>(i)];
    const Control& c = declaration.controls[static_cast<size_t>(i)];
    // A box's entry must be filled before its contents come up. With control 0 inside box 2, index
    // 2 is created first and control 0 then finds its parent in handles[2]; the other way round it
    // would read 0.
    handles[static_cast<size_t>(i)] =
        create(c, box < 0 ? top : handles[static_cast<size_t>(box)], built.controls);
  }
  built.tab_order = keys::tab_order(declaration, boxes);
  return built;
}

}  // namespace ui::headless
