// duoyong.dll as a host uses it: loaded by path with LoadLibraryA, each export found with
// GetProcAddress by its GBK name from duoyong.h, unloaded with FreeLibrary.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

#include "duoyong.h"

namespace wt {

class Module {
 public:
  explicit Module(const std::string& path);
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;
  ~Module();

  HMODULE handle() const { return handle_; }

  template <class Fn>
  Fn get(const char* name) const {
    FARPROC p = GetProcAddress(handle_, name);
    if (p == nullptr) throw std::runtime_error("export missing: " + std::string(name));
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(p));
  }

 private:
  HMODULE handle_ = nullptr;
};

// All 19 exports with the types of duoyong.h.
struct Exports {
  explicit Exports(const Module& m);

  DUOYONG_READ_CATEGORY_TREE_FN read_category_tree;
  DUOYONG_READ_TIME_TREE_FN read_time_tree;
  DUOYONG_INVOICE_KINDS_FN invoice_kinds;
  DUOYONG_DELETE_BUTTON_HANDLE_FN delete_button_handle;
  DUOYONG_CATEGORY_SETTINGS_FN category_settings;
  DUOYONG_CONFIG_MANAGER_FN config_manager;
  DUOYONG_PRICE_NAMES_FN price_names;
  DUOYONG_BRANCH_NUMBERS_FN branch_numbers;
  DUOYONG_CONFIG_VALUE_FN config_value;
  DUOYONG_DELETE_ORDER_FN delete_order;
  DUOYONG_TRANSFER_FAILURE_TEXT_FN transfer_failure_text;
  DUOYONG_NEXT_DOCUMENT_NUMBER_FN next_document_number;
  DUOYONG_HAS_CLASSIFICATION_FN has_classification;
  DUOYONG_ADD_TOP_CATEGORY_FN add_top_category;
  DUOYONG_PICK_PERSONNEL_FN pick_personnel;
  DUOYONG_ADD_ORDER_MASTER_FN add_order_master;
  DUOYONG_PICK_DEPARTMENT_FN pick_department;
  DUOYONG_VERSION_TEXT_FN version_text;
  DUOYONG_INTERFACE_TEXT_FN interface_text;
};

// The folder of the running program, and a path made absolute: where a host finds the module.
std::string program_folder();
std::string full_path(const std::string& path);

// A module text result as an owned copy ("" for a null pointer).
inline std::string text(const char* p) { return p != nullptr ? p : ""; }

}  // namespace wt
