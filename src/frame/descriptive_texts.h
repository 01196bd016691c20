// The two texts the module returns about itself; both are constant for a build.
#pragma once

#include <string>

namespace frame {

std::string 系统接口_取版本信息();
std::string 系统接口_取接口信息();

}  // namespace frame
