// The id condition of the deletion window's list: "`id` in (a,b)" for the collected record ids,
// which the server looks up as one set however many there are. The ids come from a host table,
// so each is embedded only as an integer; an id that is no integer is left out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sql.h"

namespace category_ui {

// The id as an integer: optional "-" and decimal digits, within 64 bits; nullopt otherwise.
std::optional<int64_t> 整数id(const std::string& id);

// Appends the condition for the ids to sql; false (nothing appended) when no id is an integer.
bool 子程序_记录条件(db::Sql& sql, const std::vector<std::string>& ids);

}  // namespace category_ui
