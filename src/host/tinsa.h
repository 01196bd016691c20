// The theme library (dll_Tinsa): the host's background colour and image-group names.
#pragma once

#include <cstdint>
#include <string>

namespace host {

int32_t 外部接口_界面色_取背景颜色();
std::string 外部接口_界面色_取工具条图片组();
std::string 外部接口_界面色_取树型框小图片图片组();
std::string 外部接口_界面色_取超级按钮图片组();

}  // namespace host
