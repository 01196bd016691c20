// What every window has: a class, a name, a parent and children, a text, a style, a place in its
// parent, a background and an image group, and a record of WM_SETREDRAW. Controls add their own
// contents and messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace winshim {

struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// An event a message raised, reported to the top-level window's handler once the message is done.
struct Notification {
  int32_t kind;
  int32_t index;
  // A tree item whose pre-order index becomes `index` only when the event has somewhere to go:
  // finding it walks the tree.
  uintptr_t item = 0;
};

class Window {
 public:
  virtual ~Window() = default;

  // SendMessageA to this control.
  intptr_t send(uint32_t msg, uintptr_t wparam, intptr_t lparam);

  virtual std::string_view class_name() const = 0;

  // The caption or text. A control whose text is its contents overrides both.
  virtual std::string text() const { return text_; }
  virtual bool set_text(std::string text);

  // Appends what a person sees inside the control, one line each (for the text rendering).
  virtual void render_contents(std::vector<std::string>& /*lines*/) const {}

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  int32_t parent() const { return parent_; }
  void set_parent(int32_t parent) { parent_ = parent; }
  const std::vector<int32_t>& children() const { return children_; }
  void add_child(int32_t child) { children_.push_back(child); }
  void remove_child(int32_t child);

  uint32_t style() const { return style_; }
  void set_style(uint32_t style) { style_ = style; }
  void set_style_bits(uint32_t bits, bool on) { style_ = on ? (style_ | bits) : (style_ & ~bits); }
  bool visible() const;
  bool enabled() const;

  const Rect& rect() const { return rect_; }
  void set_rect(const Rect& rect) { rect_ = rect; }

  uint32_t background() const { return background_; }
  void set_background(uint32_t colour) { background_ = colour; }
  const std::string& image_group() const { return image_group_; }
  void set_image_group(std::string group) { image_group_ = std::move(group); }

  // The notifications the messages so far raised, oldest first; the window forgets them.
  std::vector<Notification> take_notifications();

  int32_t redraw_off_count() const { return redraw_off_; }
  int32_t redraw_on_count() const { return redraw_on_; }
  bool redraw_enabled() const { return redraw_enabled_; }

 protected:
  Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The control's own messages; 0 for those it does not handle.
  virtual intptr_t handle(uint32_t msg, uintptr_t wparam, intptr_t lparam) = 0;

  void notify(int32_t kind, int32_t index) { notifications_.push_back({kind, index}); }
  void notify_item(int32_t kind, uintptr_t item) { notifications_.push_back({kind, -1, item}); }

 private:
  intptr_t get_text(uintptr_t capacity, char* buf) const;

  std::string name_;
  int32_t parent_ = 0;
  std::vector<int32_t> children_;  // In creation order.
  std::string text_;
  uint32_t style_ = 0;
  Rect rect_;
  uint32_t background_;
  std::string image_group_;
  std::vector<Notification> notifications_;
  int32_t redraw_off_ = 0;
  int32_t redraw_on_ = 0;
  bool redraw_enabled_ = true;
};

}  // namespace winshim
