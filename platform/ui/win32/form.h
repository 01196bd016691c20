// ui::Form over the native windows of one live window.
//
// - visible() and enabled() are the control's own flags; natively a control also hides and is
//   disabled with its shape box. Hiding or disabling the focus holder (or its box) gives the focus
//   to the window itself, so the holder loses it.
// - rect() and move() are in the control's parent as declared: the window's client area or its
//   shape box; moving a box moves its controls along.
// - client_width()/client_height() are the client area's, which the window's frame makes smaller
//   than the declared (outer) size.
// - Button pictures and picture boxes ignore an empty group name; an unreadable group leaves them
//   without pictures, as an empty or unreadable one leaves a tree, list or toolbar without images.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/toolkit.h"
#include "platform/ui/win32/window_state.h"

namespace ui::win32 {

class Win32Form final : public Form {
 public:
  Win32Form(WindowState& state, std::function<void()> close)
      : state_(state), close_(std::move(close)) {}

  const std::string& name() const override { return state_.name; }
  int32_t handle() const override;
  int32_t handle(std::string_view control) const override;
  bool is_open() const override { return state_.open; }

  std::string caption() const override;
  void set_caption(const std::string& text) override;
  std::string text(std::string_view control) const override;
  void set_text(std::string_view control, const std::string& text) override;
  void set_selection_start(std::string_view control, int32_t position) override;

  bool visible(std::string_view control) const override;
  void set_visible(std::string_view control, bool visible) override;
  bool enabled(std::string_view control) const override;
  void set_enabled(std::string_view control, bool enabled) override;
  void focus(std::string_view control) override;

  Rect rect(std::string_view control) const override;
  void move(std::string_view control, const Rect& rect) override;
  int client_width() const override;
  int client_height() const override;

  void set_background(uint32_t colour) override;
  void set_control_background(std::string_view control, uint32_t colour) override;
  void set_button_pictures(std::string_view button, const std::string& group, int first, int second,
                           int third) override;
  void set_image_list(std::string_view control, const std::string& group) override;
  void set_picture(std::string_view picture, const std::string& group, int index) override;

  void close() override { close_(); }

 private:
  // Shows and enables the controls from `box` on as their flags and boxes say.
  void apply_flags(int box);
  // The focus holder leaves for the window when it, or its box, can no longer hold it.
  void release_focus(int box);

  WindowState& state_;
  std::function<void()> close_;
};

}  // namespace ui::win32
