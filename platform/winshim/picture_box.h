// "PictureBox": shows one image of an image group.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "window.h"

namespace winshim {

class PictureBox final : public Window {
 public:
  static constexpr std::string_view kClassName = "PictureBox";
  std::string_view class_name() const override { return kClassName; }

  bool has_picture() const { return has_picture_; }
  const std::string& group() const { return group_; }
  int32_t index() const { return index_; }
  // Replaces group and index together. The flag is needed because an empty group with index 0 is
  // also a picture that can be set, not just the initial state.
  void set_picture(std::string group, int32_t index) {
    group_ = std::move(group);
    index_ = index;
    has_picture_ = true;
  }

 protected:
  // Answers 0 to every message, so the picture changes only through set_picture.
  intptr_t handle(uint32_t, uintptr_t, intptr_t) override { return 0; }

 private:
  std::string group_;
  int32_t index_ = 0;
  bool has_picture_ = false;
};

}  // namespace winshim
