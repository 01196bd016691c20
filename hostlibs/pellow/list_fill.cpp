/*
 * Fills a list window by sending it messages: old content out, columns in, then the rows of one
 * page. The layout comes from the caller or from host_schemes, and decides which fields of the
 * statement's result appear and in what order. The whole result is held on the client, so the page
 * count and the jump to a page both come from a single run of the statement.
 */
#include "list_fill.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "host_support.h"

namespace pellow {
namespace {

// SendMessageA returns only once the list has handled the message, which is why callers can pass
// pointers to their own locals.
intptr_t send(int32_t list, UINT message, uintptr_t wparam, intptr_t lparam) {
#if defined(_WIN32)
  return SendMessageA(reinterpret_cast<HWND>(static_cast<intptr_t>(list)), message, wparam, lparam);
#else
  return winshim_send_message(list, message, wparam, lparam);
#endif
}

// Trims spaces around each name and drops blank ones: " a, ,b" gives "a" and "b". A trailing comma
// leads to one more pass with an empty name, which is dropped too.
std::vector<std::string> split(const std::string& names) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= names.size()) {
    size_t comma = names.find(',', start);
    if (comma == std::string::npos) comma = names.size();
    std::string name = names.substr(start, comma - start);
    const size_t first = name.find_first_not_of(' ');
    const size_t last = name.find_last_not_of(' ');
    if (first != std::string::npos) out.push_back(name.substr(first, last - first + 1));
    start = comma + 1;
  }
  return out;
}

// Deleting column 0 shifts the others down, so the same message is repeated until it returns 0
// because none is left.
void clear(int32_t list) {
  send(list, LVM_DELETEALLITEMS, 0, 0);
  while (send(list, LVM_DELETECOLUMN, 0, 0) != 0) {
  }
}

void add_column(int32_t list, int index, const std::string& caption) {
  // pszText takes a writable pointer, hence the copy.
  std::string text = caption;
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
  column.cx = 80;
  column.pszText = text.data();
  column.iSubItem = index;
  send(list, LVM_INSERTCOLUMNA, static_cast<uintptr_t>(index), reinterpret_cast<intptr_t>(&column));
}

void add_row(int32_t list, int index, const std::vector<std::string>& texts, long id,
             bool check_boxes) {
  std::string first = texts.empty() ? std::string() : texts[0];
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = index;
  item.pszText = first.data();
  item.lParam = static_cast<LPARAM>(id);
  // The list reports where the item really went, which in a sorted list can differ from the index
  // asked for. The subitems and the box below must use that position.
  const auto at =
      static_cast<int>(send(list, LVM_INSERTITEMA, 0, reinterpret_cast<intptr_t>(&item)));
  if (at < 0) return;
  for (size_t sub = 1; sub < texts.size(); ++sub) {
    std::string text = texts[sub];
    LVITEMA cell{};
    cell.iSubItem = static_cast<int>(sub);
    cell.pszText = text.data();
    send(list, LVM_SETITEMTEXTA, static_cast<uintptr_t>(at), reinterpret_cast<intptr_t>(&cell));
  }
  if (check_boxes) {
    LVITEMA state{};
    // The mask limits the change to the check box image, so selection and focus stay as they are.
    state.stateMask = LVIS_STATEIMAGEMASK;
    state.state = INDEXTOSTATEIMAGEMASK(1);  // unticked
    send(list, LVM_SETITEMSTATE, static_cast<uintptr_t>(at), reinterpret_cast<intptr_t>(&state));
  }
}

struct ResultDeleter {
  void operator()(MYSQL_RES* result) const { mysql_free_result(result); }
};

}  // namespace

Scheme scheme_from(const std::string& columns, const std::string& page_size) {
  Scheme scheme;
  scheme.columns = split(columns);
  const long size = std::strtol(page_size.c_str(), nullptr, 10);
  // A text that strtol reads as 0 or less, such as "" or "abc", keeps the default of 20, so it
  // can't become a zero divisor in fill_list.
  if (size > 0) scheme.page_size = static_cast<int32_t>(size);
  return scheme;
}

Scheme read_scheme(MYSQL* mysql, const std::string& number) {
  const auto row = hostlib::first_row(
      mysql, "select `columns`, `page_size` from host_schemes where `number`='" +
                 hostlib::escaped(mysql, number) + "' order by `code`, `employee` limit 1");
  return row && row->size() == 2 ? scheme_from((*row)[0], (*row)[1]) : Scheme{};
}

int32_t fill_list(MYSQL* mysql, int32_t list, const Scheme* known, const std::string& scheme_number,
                  const std::string& statement, int32_t flag, int32_t page) {
  // Clearing comes first, so no rows of an earlier fill remain when a later step fails.
  clear(list);
  if (mysql == nullptr) return 0;
  // Read before the statement runs: one query at a time, and flag 0 may not need the statement.
  const Scheme scheme = known != nullptr ? *known : read_scheme(mysql, scheme_number);
  if (flag == 0 && !scheme.columns.empty()) {
    for (size_t c = 0; c < scheme.columns.size(); ++c) {
      add_column(list, static_cast<int>(c), scheme.columns[c]);
    }
    return 0;
  }
  if (mysql_real_query(mysql, statement.data(), static_cast<unsigned long>(statement.size())) !=
      0) {
    return 0;
  }
  // Storing the result makes the row count complete and seeking possible. It is null for a
  // statement that returns no result set; the deleter frees it on each return below.
  const std::unique_ptr<MYSQL_RES, ResultDeleter> result(mysql_store_result(mysql));
  if (!result) return 0;

  const unsigned field_count = mysql_num_fields(result.get());
  const MYSQL_FIELD* fields = mysql_fetch_fields(result.get());
  // The comparison is case-sensitive, and of two fields with the same name the first is taken.
  const auto field_named = [&](const std::string& name) {
    for (unsigned i = 0; i < field_count; ++i) {
      if (name == fields[i].name) return static_cast<int>(i);
    }
    return -1;
  };
  std::vector<int> shown;  // field index per list column, -1 for a column the statement lacks
  std::vector<std::string> captions;
  if (scheme.columns.empty()) {
    for (unsigned i = 0; i < field_count; ++i) {
      shown.push_back(static_cast<int>(i));
      captions.emplace_back(fields[i].name);
    }
  } else {
    for (const std::string& name : scheme.columns) {
      shown.push_back(field_named(name));
      captions.push_back(name);
    }
  }
  // Columns go in before the page check, so a page out of range still shows its headings.
  for (size_t c = 0; c < captions.size(); ++c) add_column(list, static_cast<int>(c), captions[c]);

  const auto rows = static_cast<int64_t>(mysql_num_rows(result.get()));
  // Rounds up: with a page size of 20, 41 rows give 60 / 20 = 3 pages, 40 give 59 / 20 = 2, and 0
  // give 19 / 20 = 0.
  const auto pages = static_cast<int32_t>((rows + scheme.page_size - 1) / scheme.page_size);
  if (flag == 0 || page < 1 || page > pages) return pages;

  const bool check_boxes =
      (send(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_CHECKBOXES) != 0;
  // Searched among the statement's fields, not the shown columns, so the id reaches the item even
  // when no column displays it. Without such a field the item value is 0.
  const int id_field = field_named("id");
  // Page 3 of 20 rows starts at row 40, counted from 0. The cast comes before the multiplication
  // so that the product is computed in 64 bits.
  mysql_data_seek(result.get(), static_cast<uint64_t>(page - 1) * scheme.page_size);
  for (int n = 0; n < scheme.page_size; ++n) {
    MYSQL_ROW row = mysql_fetch_row(result.get());
    // The last page may be short: page 3 of 41 rows ends after one row.
    if (row == nullptr) break;
    std::vector<std::string> texts;
    for (int field : shown) {
      // A missing field or a NULL still adds an empty text, which keeps the later texts under
      // their own columns.
      texts.emplace_back(field >= 0 && row[field] != nullptr ? row[field] : "");
    }
    const long id = id_field >= 0 && row[id_field] != nullptr ? std::atol(row[id_field]) : 0;
    add_row(list, n, texts, id, check_boxes);
  }
  return pages;
}

}  // namespace pellow
