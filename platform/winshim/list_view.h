// "SysListView32" in report view: columns as headers, rows of subitem texts with states.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image_lists.h"
#include "window.h"
#include "winshim.h"

namespace winshim {

class ListView final : public Window {
 public:
  static constexpr std::string_view kClassName = "SysListView32";
  std::string_view class_name() const override { return kClassName; }

  bool has_row(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < rows_.size();
  }
  bool has_check_boxes() const { return (extended_style_ & LVS_EX_CHECKBOXES) != 0; }
  // What a click on a row does: the row becomes current and selected; keep_others keeps the other
  // selected rows (a control-click), except in a single-selection list.
  void make_current(int32_t index, bool keep_others);
  void deselect_all();
  void set_check(int32_t index, bool checked);
  // Space on the list: the current row's check box changes; false without one.
  bool toggle_current_check();

  void render_contents(std::vector<std::string>& lines) const override;

 protected:
  intptr_t handle(uint32_t msg, uintptr_t wparam, intptr_t lparam) override;

 private:
  struct Column {
    int fmt = 0;
    int width = 0;
    std::string text;
    int sub_item = 0;
  };
  struct Row {
    std::vector<std::string> texts;  // By subitem; missing ones are empty.
    int image = 0;
    LPARAM param = 0;
    UINT state = 0;
    int indent = 0;
  };

  Row* row(int32_t index);

  intptr_t insert_column(int32_t index, const LVCOLUMNA* in);
  bool delete_column(int32_t index);
  bool get_column(int32_t index, LVCOLUMNA* out) const;

  intptr_t insert_row(const LVITEMA* in);
  bool delete_row(int32_t index);
  bool get_row(LVITEMA* out);
  bool set_row(const LVITEMA* in);
  intptr_t get_item_text(int32_t index, LVITEMA* out);
  bool set_item_text(int32_t index, const LVITEMA* in);
  bool set_state(int32_t index, const LVITEMA* in);
  void apply_state(size_t index, UINT state, UINT mask);
  intptr_t next_row(int32_t start, uintptr_t flags) const;
  intptr_t set_extended_style(uintptr_t mask, intptr_t style);

  std::vector<Column> columns_;
  std::vector<Row> rows_;
  uint32_t extended_style_ = 0;
  ImageLists image_lists_;
};

}  // namespace winshim
