// Each benchmarked operation sent raw through the client library, in two forms: the statements
// of the first design (one per category or per lookup) and the fewest statements that give the
// same result. Values are escaped for the connection; a failed statement throws.
#pragma once

#include <mysql.h>

#include <string>

namespace dybench {

// The full load of classification F (top level, one children statement per top-level category,
// one count per second-level category); returns the loadable second-level categories.
long old_full_load(MYSQL* mysql, const std::string& F);
// The top two levels with whether each second-level category has children, in one statement;
// returns the rows.
long fewest_full_load(MYSQL* mysql, const std::string& F);

// The expansion of the category with this id (id lookup, children, one count per child);
// returns the loadable children.
long old_expansion(MYSQL* mysql, int id, const std::string& F);
long fewest_expansion(MYSQL* mysql, int id, const std::string& F);

// 外部接口_取类别编号 on personmanage_sort: the descent along last children, then one statement
// per collected number; returns the result text.
std::string old_branch(MYSQL* mysql, const std::string& start, const std::string& F);
// The branch in one recursive statement; returns the numbers read.
long fewest_branch(MYSQL* mysql, const std::string& start, const std::string& F);

// 外部接口_取配置: the module's row, else (a second statement) the row for every module.
std::string old_config(MYSQL* mysql, const std::string& item, const std::string& module);
std::string fewest_config(MYSQL* mysql, const std::string& item, const std::string& module);

}  // namespace dybench
