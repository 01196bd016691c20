/*
 * Plays a person's actions on one window by turning them into winshim calls on that window or on a
 * control in it. Control names are looked up anew at each use, so no control handle is kept
 * between steps. Captions, texts, trees and lists are read through free functions of dytest, the
 * rest through winshim directly.
 */
#include "headless_person.h"

#include <winshim.h>

#include <algorithm>

#include "key_names.h"
#include "window_driver.h"

namespace dytest {

int32_t HeadlessPerson::control(const char* name) const {
  return winshim_find_control(window_, name);
}

// The qualified name is needed: inside the class, plain text would find the member that takes a
// control name.
std::string HeadlessPerson::caption() { return dytest::text(window_); }

bool HeadlessPerson::has(const char* name) { return control(name) != 0; }

// Takes a class name of positive length as the sign that the window still exists; the name itself
// is dropped.
bool HeadlessPerson::is_open() {
  char name[32] = {};
  return winshim_window_class(window_, name, sizeof name) > 0;
}

bool HeadlessPerson::takes_input() { return winshim_is_enabled(window_) != 0; }

std::string HeadlessPerson::text(const char* name) { return dytest::text(control(name)); }

void HeadlessPerson::click(const char* button) { winshim_click(control(button)); }

void HeadlessPerson::type(const char* edit, const std::string& value) {
  winshim_focus(control(edit));
  winshim_set_text(control(edit), value.c_str());
}

std::vector<std::string> HeadlessPerson::tree_lines(const char* tree) {
  return dytest::tree_lines(control(tree));
}

void HeadlessPerson::tree_select(const char* tree, int32_t index) {
  winshim_tree_select(control(tree), index);
}

void HeadlessPerson::tree_expand(const char* tree, int32_t index) {
  winshim_tree_expand(control(tree), index);
}

void HeadlessPerson::tree_double_click(const char* tree, int32_t index) {
  winshim_tree_double_click(control(tree), index);
}

std::vector<std::string> HeadlessPerson::list_rows(const char* name) {
  return list_lines(control(name), true);
}

void HeadlessPerson::list_pick(const char* list, int32_t row) {
  winshim_list_pick(control(list), row);
}

void HeadlessPerson::list_tick(const char* list, int32_t row) {
  const int32_t l = control(list);
  // A click on a check box toggles it, so the present state is read first. State image 2 means
  // ticked: 0x2000 under the mask sets 0, while 0x1000 (unticked) or no state image sets 1.
  const auto state =
      winshim_send_message(l, LVM_GETITEMSTATE, static_cast<uintptr_t>(row), LVIS_STATEIMAGEMASK);
  winshim_list_set_check(l, row, (state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2) ? 0 : 1);
}

void HeadlessPerson::list_add(const char* list, int32_t row) {
  winshim_list_select(control(list), row, 1);
}

void HeadlessPerson::list_double_click(const char* list, int32_t row) {
  winshim_list_double_click(control(list), row);
}

void HeadlessPerson::combo_choose(const char* combo, int32_t index) {
  winshim_combo_select(control(combo), index);
}

void HeadlessPerson::toolbar_click(const char* toolbar, int32_t button) {
  winshim_toolbar_click(control(toolbar), button);
}

void HeadlessPerson::close() { winshim_close(window_); }

void HeadlessPerson::key(const std::string& name) {
  const scenarios::KeyName k = scenarios::key_named(name);
  // Shift and Control travel as flag bits with the one key, not as key presses of their own.
  winshim_key(window_, k.vk,
              (k.shift ? WINSHIM_KEY_SHIFT : 0u) | (k.control ? WINSHIM_KEY_CONTROL : 0u));
}

std::string HeadlessPerson::focus() {
  const int32_t holder = winshim_get_focus(window_);
  if (holder == 0) return {};
  // The buffer starts at 256 bytes and is then cut to the length returned, so no padding zeros
  // upset comparisons of names.
  std::string name(256, '\0');
  name.resize(static_cast<size_t>(
      winshim_get_name(holder, name.data(), static_cast<int32_t>(name.size()))));
  return name;
}

}  // namespace dytest
