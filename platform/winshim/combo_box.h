// "ComboBox": a list of texts with at most one selected.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "window.h"

namespace winshim {

class ComboBox final : public Window {
 public:
  static constexpr std::string_view kClassName = "ComboBox";
  std::string_view class_name() const override { return kClassName; }

  // A drop-down list shows its current entry as its text, and takes no other.
  std::string text() const override;
  bool set_text(std::string) override { return false; }

  bool has_entry(int32_t index) const { return valid(index); }
  // A person choosing an entry: false for one that does not exist.
  bool choose(int32_t index);

  void render_contents(std::vector<std::string>& lines) const override;

 protected:
  intptr_t handle(uint32_t msg, uintptr_t wparam, intptr_t lparam) override;

 private:
  bool valid(int32_t index) const;
  intptr_t remove(int32_t index);
  intptr_t set_selection(int32_t index);
  intptr_t find_exact(int32_t start, const char* text) const;

  std::vector<std::string> texts_;
  int32_t selection_ = -1;
};

}  // namespace winshim
