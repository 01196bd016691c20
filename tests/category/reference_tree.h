// 外部接口_读类别到树 as it was first built, over the client library and the tree's messages: the
// statement sequence whose trees the module's own must equal item for item.
#pragma once

#include <mysql.h>

#include <cstdint>
#include <string>

namespace cattest {

// index -1: the top level, one children statement per top-level category and one count per
// second-level category. index >= 0: the id lookup, the children statement and one count per
// child. Failures are those of that sequence: a failed children read or count only leaves that
// item's children or placeholder out.
void reference_read_tree(MYSQL* mysql, int32_t tree, const std::string& F, int index,
                         const std::string& root = "", int root_image = 0);

}  // namespace cattest
