/*
 * Ties a loaded DLL's lifetime to a Module object and resolves its functions in one go through
 * Exports. A Module must exist before an Exports is built from it and must outlive each use of the
 * pointers, because destroying it releases the library. The two path functions work on plain
 * strings and touch no Module.
 */
#include "module.h"

namespace wt {

Module::Module(const std::string& path) {
  handle_ = LoadLibraryA(path.c_str());
  // Throwing here means the destructor does not run for a failed load, so FreeLibrary gets only a
  // handle that LoadLibraryA returned.
  if (handle_ == nullptr) {
    throw std::runtime_error("LoadLibraryA(" + path + ") failed: error " +
                             std::to_string(GetLastError()));
  }
}

Module::~Module() { FreeLibrary(handle_); }

std::string program_folder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  const std::string folder = path;
  // Cuts at the last separator and drops it: C:\t\bin\a.exe gives C:\t\bin, so callers add their
  // own backslash.
  return folder.substr(0, folder.find_last_of("\\/"));
}

// A relative path is resolved against the current directory; the file need not exist.
std::string full_path(const std::string& path) {
  char out[MAX_PATH] = {};
  GetFullPathNameA(path.c_str(), sizeof out, out, nullptr);
  return out;
}

// get throws on the first name it cannot find, so a constructed Exports holds no null pointer.
Exports::Exports(const Module& m)
    : read_category_tree(m.get<DUOYONG_READ_CATEGORY_TREE_FN>(DUOYONG_NAME_READ_CATEGORY_TREE)),
      read_time_tree(m.get<DUOYONG_READ_TIME_TREE_FN>(DUOYONG_NAME_READ_TIME_TREE)),
      invoice_kinds(m.get<DUOYONG_INVOICE_KINDS_FN>(DUOYONG_NAME_INVOICE_KINDS)),
      delete_button_handle(
          m.get<DUOYONG_DELETE_BUTTON_HANDLE_FN>(DUOYONG_NAME_DELETE_BUTTON_HANDLE)),
      category_settings(m.get<DUOYONG_CATEGORY_SETTINGS_FN>(DUOYONG_NAME_CATEGORY_SETTINGS)),
      config_manager(m.get<DUOYONG_CONFIG_MANAGER_FN>(DUOYONG_NAME_CONFIG_MANAGER)),
      price_names(m.get<DUOYONG_PRICE_NAMES_FN>(DUOYONG_NAME_PRICE_NAMES)),
      branch_numbers(m.get<DUOYONG_BRANCH_NUMBERS_FN>(DUOYONG_NAME_BRANCH_NUMBERS)),
      config_value(m.get<DUOYONG_CONFIG_VALUE_FN>(DUOYONG_NAME_CONFIG_VALUE)),
      delete_order(m.get<DUOYONG_DELETE_ORDER_FN>(DUOYONG_NAME_DELETE_ORDER)),
      transfer_failure_text(
          m.get<DUOYONG_TRANSFER_FAILURE_TEXT_FN>(DUOYONG_NAME_TRANSFER_FAILURE_TEXT)),
      next_document_number(
          m.get<DUOYONG_NEXT_DOCUMENT_NUMBER_FN>(DUOYONG_NAME_NEXT_DOCUMENT_NUMBER)),
      has_classification(m.get<DUOYONG_HAS_CLASSIFICATION_FN>(DUOYONG_NAME_HAS_CLASSIFICATION)),
      add_top_category(m.get<DUOYONG_ADD_TOP_CATEGORY_FN>(DUOYONG_NAME_ADD_TOP_CATEGORY)),
      pick_personnel(m.get<DUOYONG_PICK_PERSONNEL_FN>(DUOYONG_NAME_PICK_PERSONNEL)),
      add_order_master(m.get<DUOYONG_ADD_ORDER_MASTER_FN>(DUOYONG_NAME_ADD_ORDER_MASTER)),
      pick_department(m.get<DUOYONG_PICK_DEPARTMENT_FN>(DUOYONG_NAME_PICK_DEPARTMENT)),
      version_text(m.get<DUOYONG_VERSION_TEXT_FN>(DUOYONG_NAME_VERSION_TEXT)),
      interface_text(m.get<DUOYONG_INTERFACE_TEXT_FN>(DUOYONG_NAME_INTERFACE_TEXT)) {}

}  // namespace wt
