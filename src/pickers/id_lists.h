// Id lists as the host passes them (texts joined by ",") and as the pickers keep them.
#pragma once

#include <string>

#include "pickers/visible_row.h"

namespace pickers {

// Splits at every ","; an empty text gives an empty list.
编号列表 拆分编号(const std::string& text);

// L keeps, in their order, the entries that equal no entry of R.
void 子程序_移除编号(编号列表& L, const 编号列表& R);

// The entries joined by ","; an empty list gives "".
std::string 子程序_连接编号(const 编号列表& L);

}  // namespace pickers
