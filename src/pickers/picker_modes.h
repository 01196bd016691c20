// The modes of the personnel picker (参数_标记 of 外部接口_添加人员, documented for hosts in
// include/duoyong.h): which records it lists and which working list takes the ticks.
#pragma once

#include <cstdint>

namespace pickers::模式 {

inline constexpr int32_t 正常 = 1;  // people, into the normal list
inline constexpr int32_t 暗送 = 2;  // people, into the blind-copy list
inline constexpr int32_t 抄送 = 3;  // people, into the copy list
inline constexpr int32_t 类别 = 4;  // categories of the classification (personmanage_sort)
inline constexpr int32_t 地区 = 5;  // regions, by province (dq_type)
inline constexpr int32_t 客户 = 6;  // customers, by customer category (kh_xx)

// The modes that list people (personnel_file): every mode but the three record kinds.
inline bool 列出人员(int32_t mode) { return mode != 类别 && mode != 地区 && mode != 客户; }

}  // namespace pickers::模式
