// ui::Form over the winshim windows of one live window.
//
// - visible() is the control's own flag (a control in a hidden shape box still reads visible).
// - client_width()/client_height() are the window's client size: the declared width and height
//   until the window is resized (winshim windows have no frame).
// - Image groups are kept by name; nothing is loaded or drawn. An empty group leaves the control
//   without pictures.
// - Setters on a closed window, or with an unknown control name, do nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/headless/controls.h"
#include "platform/ui/toolkit.h"

namespace ui::headless {

class HeadlessForm final : public Form {
 public:
  HeadlessForm(std::string name, int32_t window, const Controls& controls)
      : name_(std::move(name)), window_(window), controls_(controls) {}

  // From the start of its destruction on, the window is no longer open.
  void mark_closed() { open_ = false; }

  const std::string& name() const override { return name_; }
  int32_t handle() const override { return window_; }
  int32_t handle(std::string_view control) const override { return controls_.handle(control); }
  bool is_open() const override { return open_; }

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

  void close() override;

 private:
  std::string name_;
  int32_t window_;
  const Controls& controls_;
  bool open_ = true;
};

}  // namespace ui::headless
