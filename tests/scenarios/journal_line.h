// A host-journal entry in the window scenarios' terms, without handles:
//   "trace LOC" (the current employee, the module's version), "pager LOC" (ec_Korlan and the
//   pager's version), "trace LOC WHO VERSION" (any other reporter), "log CODE TEXT", "message
//   CODE" or "message CODE | EXTRA", "begin NAME", "commit NAME", "rollback NAME", "permissions
//   MENU", "has_permission CODE 0|1", "default_scheme CODE", "fill SCHEME FLAG PAGE STATEMENT",
//   "count SCHEME", "filter CODE STATEMENT", "mysql_error"; any other kind as its name and
//   arguments.
// Both test hosts read the same journal library, so one form serves the Linux suite and the
// Windows test host. Call: anything with `kind` and `args` (strings).
#pragma once

#include <string>

namespace scenarios {

inline constexpr const char* kScenarioEmployee = "E001";
inline constexpr const char* kModuleVersion = "2.0.00.07.0123";
inline constexpr const char* kPagerVersion = "2.0.00.06.1127";

template <class Call>
std::string journal_line(const Call& call) {
  const auto arg = [&call](size_t i) -> std::string {
    return i < call.args.size() ? call.args[i] : "?";
  };
  const std::string& kind = call.kind;
  if (kind == "trace") {
    const std::string who = arg(1), version = arg(2);
    if (who == kScenarioEmployee && version == kModuleVersion) return "trace " + arg(0);
    if (who == "ec_Korlan" && version == kPagerVersion) return "pager " + arg(0);
    return "trace " + arg(0) + " " + who + " " + version;
  }
  if (kind == "log") {
    const std::string module = arg(2) == "043" ? "" : " module " + arg(2);
    const std::string who = arg(1) == kScenarioEmployee ? "" : " by " + arg(1);
    return "log " + arg(3) + " " + arg(4) + module + who;
  }
  if (kind == "message") return "message " + arg(1) + (arg(2).empty() ? "" : " | " + arg(2));
  if (kind == "begin" || kind == "commit" || kind == "rollback") return kind + " " + arg(1);
  if (kind == "permissions") return "permissions " + arg(2);
  if (kind == "has_permission") return "has_permission " + arg(1) + " " + arg(2);
  if (kind == "default_scheme") return "default_scheme " + arg(1);
  if (kind == "fill") return "fill " + arg(2) + " " + arg(4) + " " + arg(5) + " " + arg(3);
  if (kind == "count") return "count " + arg(2);
  if (kind == "filter") return "filter " + arg(1) + " " + arg(3);
  if (kind == "mysql_error") return "mysql_error";
  std::string out = kind;
  for (const auto& a : call.args) out += " " + a;
  return out;
}

}  // namespace scenarios
