// A person at a window of the Win32 backend (the module's, or a toolkit test's sample window):
// the controls found by the ids of their declaration and driven with their own messages and
// notifications, as person.h does it (mouse input posted where a click is what counts).
#pragma once

#include <windows.h>

#include "person_interface.h"
#include "platform/ui/toolkit.h"

namespace uitest {

class WindowPerson : public scenarios::Person {
 public:
  WindowPerson(HWND window, const ui::Window* declaration)
      : window_(window), declaration_(declaration) {}

  std::string caption() override;
  bool has(const char* control) override;
  bool is_open() override;
  bool takes_input() override;
  std::string text(const char* control) override;
  void click(const char* button) override;
  void type(const char* edit, const std::string& text) override;
  std::vector<std::string> tree_lines(const char* tree) override;
  void tree_select(const char* tree, int32_t index) override;
  void tree_expand(const char* tree, int32_t index) override;
  void tree_double_click(const char* tree, int32_t index) override;
  std::vector<std::string> list_rows(const char* list) override;
  void list_pick(const char* list, int32_t row) override;
  void list_tick(const char* list, int32_t row) override;
  void list_add(const char* list, int32_t row) override;
  void list_double_click(const char* list, int32_t row) override;
  void combo_choose(const char* combo, int32_t index) override;
  void toolbar_click(const char* toolbar, int32_t button) override;
  void close() override;
  void key(const std::string& name) override;
  std::string focus() override;

  HWND window() const { return window_; }

 private:
  HWND control(const char* name) const;
  HWND window_;
  const ui::Window* declaration_;  // nullptr: a window the table does not know
};

}  // namespace uitest
