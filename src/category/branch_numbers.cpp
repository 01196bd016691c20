#include "category/branch_numbers.h"

#include <unordered_set>

#include "category/category_lookup.h"
#include "db/query.h"
#include "db/sql.h"
#include "host/brisem.h"

namespace category {
namespace {

// All columns of T for the rows of classification F whose parent number is P, in the server's
// order.
std::string children_of(const db::Quoting& quoting, const std::string& T, const std::string& P,
                        const std::string& F) {
  db::Sql sql(quoting);
  sql.lit("select * from ").qn(T).lit(" where `分类项`='").q(F);
  sql.lit("' and `上级编号`='").q(P).lit("'");
  return sql.str();
}

}  // namespace

bool 子程序_取类别编号1(int32_t C, const std::string& T, const std::vector<std::string>& S,
                        const std::string& F, NumberList& L) {
  const db::Quoting quoting = db::quoting_of(C);
  std::vector<std::string> level = S;  // a copy: S may be the very entries appended to below
  while (true) {
    // Each level reports as the call on the level above would, had it called itself again.
    host::trace("001_043_2001_032", "子程序_取类别编号1");
    std::vector<std::string> found;
    std::unordered_set<std::string> found_here;
    for (const std::string& parent : level) {
      db::QueryResult children = db::query(C, children_of(quoting, T, parent, F));
      if (children.outcome == db::Outcome::failed) return false;
      for (children.rows.first(); children.rows.at_row(); children.rows.next()) {
        std::string number = children.rows.text("类别编号");
        // A number collected before had its children read already or has them read later.
        if (number.empty() || L.contains(number) || !found_here.insert(number).second) continue;
        found.push_back(std::move(number));
      }
    }
    for (const std::string& number : found) L.add(number);
    if (found.empty()) return true;
    level = std::move(found);
  }
}

std::string 外部接口_取类别编号(int32_t C, const std::string& T, const std::string& N,
                                const std::string& F) {
  host::trace("001_043_2001_031", "外部接口_取类别编号");
  const db::Quoting quoting = db::quoting_of(C);
  std::string start;
  {
    db::Sql sql(quoting);
    sql.lit("select * from ").qn(T).lit(" where `分类项`='").q(F);
    sql.lit("' and `类别编号`='").q(N).lit("'");
    const db::QueryResult found = db::query(C, sql.str());
    if (found.outcome == db::Outcome::failed) return {};
    start = found.rows.text("类别编号");  // the number as stored
  }
  if (start.empty()) return {};

  NumberList branch;
  branch.hold(start);
  // Down along the last child of each level. A number this walk already stood on closes a
  // circle of 上级编号, which would never end.
  std::unordered_set<std::string> walked{start};
  for (std::string parent = start; !parent.empty();) {
    db::QueryResult children = db::query(C, children_of(quoting, T, parent, F));
    if (children.outcome == db::Outcome::failed) return {};
    parent.clear();
    for (children.rows.first(); children.rows.at_row(); children.rows.next()) {
      parent = children.rows.text("类别编号");
      if (!parent.empty()) branch.add(parent);
    }
    if (!parent.empty() && !walked.insert(parent).second) break;
  }
  子程序_取类别编号1(C, T, branch.entries(), F, branch);

  std::string joined = start + ",";
  for (const std::string& number : branch.entries()) joined += number + ",";
  return joined;
}

}  // namespace category
