// The two numbers of a category row: the stored 类别编号, formed from the classification's
// prefix and the next serial, and the visible 修改编号, unique within a classification.
#pragma once

#include <cstdint>
#include <string>

namespace category_ui {

// Prefix + (largest numeric tail of any 类别编号 of the current classification + 1); empty
// when the statement fails or the largest tail is 0 or none (trace "001_043_2004_003").
std::string 子程序_生成类别编号();

// True when any row of the classification shows this visible number, and when the test fails.
bool 子程序_修改编号是否重复(const std::string& 分类项, const std::string& 修改编号);

// The same test against rows other than id, for the text of 编辑框_修改编号.
bool 子程序_修改编号是否被占用(int32_t id, const std::string& 修改编号);

}  // namespace category_ui
