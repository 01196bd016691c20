/*
 * Carries out a form's reads and changes as direct winshim calls on the window or on one control.
 * Control methods first look the name up with handle(), where 0 means unknown: setters then skip
 * the call, and getters return empty text, false or zeros. Texts, states and positions are not
 * cached here, so each read asks winshim again.
 */
#include "platform/ui/headless/form.h"

#include <winshim.h>

namespace ui::headless {
namespace {

std::string text_of(int32_t hwnd) {
  if (hwnd == 0) return {};
  // The extra byte is room for the terminating zero, and the resize then cuts the string to the
  // count winshim reports as copied. For "abc" the buffer is 4 bytes and the result 3.
  std::string text(static_cast<size_t>(winshim_get_text_length(hwnd)) + 1, '\0');
  text.resize(
      static_cast<size_t>(winshim_get_text(hwnd, text.data(), static_cast<int32_t>(text.size()))));
  return text;
}

}  // namespace

std::string HeadlessForm::caption() const { return text_of(window_); }

void HeadlessForm::set_caption(const std::string& text) {
  winshim_set_window_text(window_, text.c_str());
}

std::string HeadlessForm::text(std::string_view control) const { return text_of(handle(control)); }

void HeadlessForm::set_text(std::string_view control, const std::string& text) {
  if (const int32_t h = handle(control)) winshim_set_window_text(h, text.c_str());
}

void HeadlessForm::set_selection_start(std::string_view control, int32_t position) {
  if (const int32_t h = handle(control)) {
    // Start and end are the same position, which leaves a caret and no selected text: 5 selects
    // from 5 to 5. Going through intptr_t keeps the sign, so -1 arrives with all bits set, the
    // value EM_SETSEL takes as removing the selection.
    const auto at = static_cast<uintptr_t>(static_cast<intptr_t>(position));
    winshim_send_message(h, EM_SETSEL, at, static_cast<intptr_t>(position));
  }
}

bool HeadlessForm::visible(std::string_view control) const {
  const int32_t h = handle(control);
  return h != 0 && (winshim_get_style(h) & WS_VISIBLE) != 0;
}

void HeadlessForm::set_visible(std::string_view control, bool visible) {
  if (const int32_t h = handle(control)) winshim_show_window(h, visible ? 1 : 0);
}

bool HeadlessForm::enabled(std::string_view control) const {
  const int32_t h = handle(control);
  return h != 0 && winshim_is_enabled(h) != 0;
}

void HeadlessForm::set_enabled(std::string_view control, bool enabled) {
  if (const int32_t h = handle(control)) winshim_enable_window(h, enabled ? 1 : 0);
}

void HeadlessForm::focus(std::string_view control) {
  if (const int32_t h = handle(control)) winshim_set_focus(h);
}

Rect HeadlessForm::rect(std::string_view control) const {
  // The zeros are the answer for an unknown control, as winshim is then not asked.
  int32_t r[4] = {0, 0, 0, 0};
  if (const int32_t h = handle(control)) winshim_get_rect(h, r);
  return {r[0], r[1], r[2], r[3]};
}

void HeadlessForm::move(std::string_view control, const Rect& rect) {
  if (const int32_t h = handle(control)) {
    winshim_move_window(h, rect.left, rect.top, rect.width, rect.height);
  }
}

int HeadlessForm::client_width() const {
  int32_t size[2] = {0, 0};
  winshim_get_client_size(window_, size);
  return size[0];
}

int HeadlessForm::client_height() const {
  int32_t size[2] = {0, 0};
  winshim_get_client_size(window_, size);
  return size[1];
}

void HeadlessForm::set_background(uint32_t colour) { winshim_set_background(window_, colour); }

void HeadlessForm::set_control_background(std::string_view control, uint32_t colour) {
  if (const int32_t h = handle(control)) winshim_set_background(h, colour);
}

void HeadlessForm::set_button_pictures(std::string_view button, const std::string& group, int first,
                                       int second, int third) {
  const int32_t h = handle(button);
  // An empty group returns before the call, so pictures set earlier are not touched.
  if (h == 0 || group.empty()) return;
  const int32_t indices[3] = {first, second, third};
  winshim_set_button_pictures(h, group.c_str(), indices);
}

void HeadlessForm::set_image_list(std::string_view control, const std::string& group) {
  // Unlike the picture setters, this hands an empty group on to winshim.
  if (const int32_t h = handle(control)) winshim_set_image_group(h, group.c_str());
}

void HeadlessForm::set_picture(std::string_view picture, const std::string& group, int index) {
  const int32_t h = handle(picture);
  if (h != 0 && !group.empty()) winshim_set_picture(h, group.c_str(), index);
}

void HeadlessForm::close() {
  // The session clears open_ before it raises destroyed, so a handler of that event may call
  // close() without a second close request reaching a window that is going away.
  if (open_) winshim_close_window(window_);
}

}  // namespace ui::headless
