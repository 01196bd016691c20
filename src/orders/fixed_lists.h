// Fixed lists for the host's combo boxes and the texts of file-transfer result codes.
#pragma once

#include <cstdint>
#include <string>

namespace orders {

std::string 外部接口_返回发票类别();
std::string 外部接口_取价格名();
std::string 外部接口_上传下载失败原因(int32_t 参数_标记, const std::string& 参数_返回值);

}  // namespace orders
