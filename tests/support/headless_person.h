// A person at a window of the headless backend (the module's, or a toolkit test's sample window):
// winshim's automation functions, by the controls' declared names.
#pragma once

#include <cstdint>

#include "person_interface.h"

namespace dytest {

// Holds no state but the window handle, so each answer reflects the window as it is at the time of
// the call. Scripts drives it through the Person interface.
class HeadlessPerson : public scenarios::Person {
 public:
  explicit HeadlessPerson(int32_t window) : window_(window) {}

  std::string caption() override;
  bool has(const char* control) override;
  // Scripts asks this before each step, since the step before may have closed the window.
  bool is_open() override;
  bool takes_input() override;
  std::string text(const char* control) override;
  void click(const char* button) override;
  void type(const char* edit, const std::string& text) override;
  std::vector<std::string> tree_lines(const char* tree) override;
  // The index is a position in the lines tree_lines returns; Scripts finds it there by the item's
  // text.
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
  // Empty when no control holds the focus.
  std::string focus() override;

 private:
  // Gives 0 when the window has no control of that name, which is what has() tests.
  int32_t control(const char* name) const;
  int32_t window_;
};

}  // namespace dytest
