// "Button": a push button showing one of three state pictures of an image group.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "window.h"

namespace winshim {

class Button final : public Window {
 public:
  static constexpr std::string_view kClassName = "Button";
  std::string_view class_name() const override { return kClassName; }

  struct Pictures {
    std::string group;
    std::array<int32_t, 3> indices{};
  };
  // Empty until pictures are given.
  const Pictures& pictures() const { return pictures_; }
  bool has_pictures() const { return has_pictures_; }
  void set_pictures(Pictures pictures) {
    pictures_ = std::move(pictures);
    has_pictures_ = true;
  }

 protected:
  intptr_t handle(uint32_t, uintptr_t, intptr_t) override { return 0; }

 private:
  Pictures pictures_;
  bool has_pictures_ = false;
};

}  // namespace winshim
