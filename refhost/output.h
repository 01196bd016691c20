// Printing GBK texts, tree views and the host journal on a UTF-8 terminal.
#pragma once

#include <cstdint>
#include <string>

namespace refhost {

// The host speaks UTF-8 on its terminal and GBK to the module.
std::string utf8(const std::string& gbk);
std::string to_gbk(const std::string& utf8_text);
void print_text(const std::string& label, const std::string& gbk);
// Every item of a tree view, indented by depth, with image and value.
void print_tree(int32_t tree);
// The journal entries since the last call, then clears it.
void print_journal();

}  // namespace refhost
