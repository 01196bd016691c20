// An ordered list of category numbers that holds each number once.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace category {

class NumberList {
 public:
  // Appends the number unless it was met before; true when it was appended. Keeping only the
  // first place of a number leaves the joined list as it would be with repeats dropped at the
  // end, and bounds every walk over 上级编号 chains that run in a circle.
  bool add(const std::string& number) {
    if (!met_.insert(number).second) return false;
    entries_.push_back(number);
    return true;
  }
  // Counts the number as met without listing it (the start of a branch, listed apart).
  void hold(const std::string& number) { met_.insert(number); }
  bool contains(const std::string& number) const { return met_.count(number) != 0; }

  const std::vector<std::string>& entries() const { return entries_; }

 private:
  std::vector<std::string> entries_;
  std::unordered_set<std::string> met_;
};

}  // namespace category
