#include "platform/ui/headless/build_window.h"

#include <winshim.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/headless/report.h"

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

uint32_t style_of(const Control& c) {
  uint32_t style = (c.style & kHidden) ? 0 : WS_VISIBLE;
  if (c.kind == Kind::edit && (c.style & kMultiline)) style |= ES_MULTILINE;
  if (c.kind == Kind::edit && (c.style & kReadOnly)) style |= ES_READONLY;
  if (c.kind == Kind::list && (c.style & kSingleSelect)) style |= LVS_SINGLESEL;
  return style;
}

std::string_view or_empty(const char* text) { return text ? std::string_view(text) : ""; }

void create(const Control& c, int32_t parent, Controls& controls) {
  const std::string name(or_empty(c.name));
  const std::string caption(or_empty(c.caption));
  // A toolbar's caption is its buttons, joined by "|"; the toolbar itself has no text.
  const bool toolbar = c.kind == Kind::toolbar;
  const int32_t handle =
      winshim_create_child(parent, class_of(c.kind), name.c_str(), c.left, c.top, c.width, c.height,
                           toolbar ? "" : caption.c_str(), style_of(c));
  if (handle == 0) throw std::runtime_error("winshim refused the control " + name);
  controls.add(name, handle);

  if (toolbar && !caption.empty()) {
    size_t start = 0;
    for (size_t bar = caption.find('|');; bar = caption.find('|', start)) {
      winshim_toolbar_add_button(handle, caption.substr(start, bar - start).c_str());
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
  }
  if (c.kind == Kind::list && (c.style & kCheckBoxes)) {
    winshim_send_message(handle, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES,
                         LVS_EX_CHECKBOXES);
  }
}

}  // namespace

BuiltWindow build_window(const Window& declaration) {
  const int32_t top =
      winshim_create_top_level(declaration.name, declaration.caption, declaration.left,
                               declaration.top, declaration.width, declaration.height);
  if (top == 0) throw std::runtime_error("winshim refused the window");
  BuiltWindow built{NativeWindow(top), {}};

  // A control in a shape box comes after the box, wherever the box is declared: rounds until
  // every control has its parent.
  std::vector<const Control*> pending;
  for (const Control& c : declaration.controls) pending.push_back(&c);
  while (!pending.empty()) {
    std::vector<const Control*> later;
    for (const Control* c : pending) {
      const std::string_view parent_name = or_empty(c->parent);
      const int32_t parent = parent_name.empty() ? top : built.controls.handle(parent_name);
      if (parent == 0) {
        later.push_back(c);
      } else {
        create(*c, parent, built.controls);
      }
    }
    if (later.size() == pending.size()) {
      // Parents that are never declared: the controls go into the window, so it still works.
      for (const Control* c : later) {
        report(or_empty(declaration.name), "no shape box " + std::string(or_empty(c->parent)) +
                                               " for " + std::string(or_empty(c->name)) +
                                               ", placed in the window");
        create(*c, top, built.controls);
      }
      break;
    }
    pending.swap(later);
  }
  return built;
}

}  // namespace ui::headless
