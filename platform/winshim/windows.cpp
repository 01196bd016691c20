// Window handles: the C entry points that create windows and send them messages.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>

#include "boundary.h"
#include "button.h"
#include "combo_box.h"
#include "edit.h"
#include "events.h"
#include "list_view.h"
#include "picture_box.h"
#include "plain_control.h"
#include "registry.h"
#include "text.h"
#include "toolbar.h"
#include "top_level.h"
#include "tree_view.h"
#include "window.h"
#include "winshim.h"

namespace winshim {
namespace {

// Classes with no type of their own: make_control builds a PlainControl for each of them.
constexpr std::string_view kStatic = "Static";
constexpr std::string_view kSplitter = "Splitter";
constexpr std::string_view kShapeBox = "ShapeBox";
constexpr std::string_view kLine = "Line";

// The controls a host may create on their own.
std::unique_ptr<Window> make_free_standing(std::string_view name) {
  if (equal_ignoring_case(name, TreeView::kClassName)) return std::make_unique<TreeView>();
  if (equal_ignoring_case(name, ListView::kClassName)) return std::make_unique<ListView>();
  if (equal_ignoring_case(name, ComboBox::kClassName)) return std::make_unique<ComboBox>();
  return nullptr;
}

// Every class a module window may hold.
std::unique_ptr<Window> make_control(std::string_view name) {
  // Asked first, so a class a host may create on its own is also accepted as a child, and a new
  // one needs adding only there.
  if (auto w = make_free_standing(name)) return w;
  if (equal_ignoring_case(name, Edit::kClassName)) return std::make_unique<Edit>();
  if (equal_ignoring_case(name, Button::kClassName)) return std::make_unique<Button>();
  if (equal_ignoring_case(name, PictureBox::kClassName)) return std::make_unique<PictureBox>();
  if (equal_ignoring_case(name, Toolbar::kClassName)) return std::make_unique<Toolbar>();
  for (std::string_view plain : {kStatic, kSplitter, kShapeBox, kLine}) {
    // The control is given the constant's spelling, not the caller's: "STATIC" makes a control
    // constructed with "Static". The constant also lives as long as the program, while name may
    // view a buffer of the caller's.
    if (equal_ignoring_case(name, plain)) return std::make_unique<PlainControl>(plain);
  }
  return nullptr;
}

// The window is built and filled in before this call, so the registry's mutex is held only while
// it is entered. A parent of 0 stands for none.
int32_t add(std::unique_ptr<Window> window, int32_t parent) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.add(std::move(window), parent);
}

}  // namespace
}  // namespace winshim

using winshim::guarded;
using winshim::Window;
using winshim::with_window;

int32_t winshim_create_window(const char* class_name) {
  // Tested before the name becomes a string_view, which must not be made from a null pointer.
  if (!class_name) return 0;
  return guarded(int32_t{0}, [&] {
    std::unique_ptr<Window> window = winshim::make_free_standing(class_name);
    if (!window) return int32_t{0};
    window->set_style(WS_VISIBLE);  // A host's control is on show in the host's window.
    return winshim::add(std::move(window), 0);
  });
}

int32_t winshim_create_top_level(const char* name, const char* caption, int32_t left, int32_t top,
                                 int32_t width, int32_t height) {
  return guarded(int32_t{0}, [&] {
    auto window = std::make_unique<winshim::TopLevel>();
    window->set_name(winshim::copy_in(name));
    window->set_text(winshim::copy_in(caption));
    window->set_rect({left, top, width, height});
    return winshim::add(std::move(window), 0);
  });
}

int32_t winshim_create_child(int32_t parent, const char* class_name, const char* name, int32_t left,
                             int32_t top, int32_t width, int32_t height, const char* text,
                             uint32_t style) {
  // Unlike the two functions above, this one insists on a parent: 0 would register the control as
  // a window without one.
  if (!class_name || parent == 0) return 0;
  return guarded(int32_t{0}, [&] {
    std::unique_ptr<Window> window = winshim::make_control(class_name);
    if (!window) return int32_t{0};
    window->set_name(winshim::copy_in(name));
    window->set_text(winshim::copy_in(text));
    window->set_style(style);
    window->set_rect({left, top, width, height});
    return winshim::add(std::move(window), parent);
  });
}

intptr_t winshim_send_message(int32_t hwnd, uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  return guarded(intptr_t{0}, [&] {
    // Declared outside the locked block because it carries the events across it: they are
    // collected under the mutex and delivered after its release, so a handler that sends further
    // messages does not find it held by this call.
    winshim::Outbox out;
    intptr_t result = 0;
    {
      winshim::Registry& r = winshim::registry();
      std::lock_guard lock(r.mutex);
      Window* w = r.find(hwnd);
      // An unknown handle leaves the lambda here with nothing delivered. The zero is spelled
      // intptr_t because both returns must have one type, and a plain 0 would be an int.
      if (!w) return intptr_t{0};
      result = w->send(msg, wparam, lparam);
      // Done under the same lock as send, so no other thread's message can come between them and
      // mix its events with these.
      out.take_notifications(r, hwnd);
    }
    // As SendMessageA returns only after the control has notified its parent.
    out.deliver();
    return result;
  });
}

int32_t winshim_window_class(int32_t hwnd, char* buf, int32_t size) {
  return with_window(hwnd, int32_t{0}, [&](Window& w) {
    return static_cast<int32_t>(winshim::copy_out(w.class_name(), buf, size));
  });
}

int32_t winshim_redraw_off_count(int32_t hwnd) {
  return with_window(hwnd, int32_t{0}, [](Window& w) { return w.redraw_off_count(); });
}

int32_t winshim_redraw_on_count(int32_t hwnd) {
  return with_window(hwnd, int32_t{0}, [](Window& w) { return w.redraw_on_count(); });
}

// The flag holds the last WM_SETREDRAW only, and is 1 before the first. After off, off, on the
// counts are 2 off and 1 on, and this returns 1, so balanced pairs show in the counts and not
// here.
int32_t winshim_redraw_enabled(int32_t hwnd) {
  return with_window(hwnd, int32_t{0}, [](Window& w) { return w.redraw_enabled() ? 1 : 0; });
}
