/* duoyong.h: the exports of duoyong.dll ("043", 多用) for host programs in C or C++.
 *
 * The DLL exports 19 functions by name only; the names are GBK bytes, so look them up with
 * GetProcAddress(module, DUOYONG_NAME_...) and call them through the matching DUOYONG_..._FN
 * pointer type. All use the standard Windows calling convention (__stdcall).
 *
 * Values: integers, booleans (0 false, any other value true; 1 is returned for true), connection
 * handles (the host's MYSQL pointer, as a 32-bit integer) and window handles are 32-bit. Texts
 * are zero-terminated GBK strings.
 *
 * Texts passed in: the module copies them during the call and keeps no pointer to them; a null
 * pointer counts as an empty text.
 * Texts returned: they belong to the module. A returned text stays valid until the next call of
 * the same export or until the DLL is unloaded; do not free or change it, and copy it to keep it.
 *
 * Call the exports from one thread (the host's user-interface thread), one call at a time. */
#ifndef DUOYONG_H
#define DUOYONG_H

#include <stdint.h>

/* The version of the module this header belongs to: DUOYONG_VERSION_TEXT is the module version
 * of its version text (模块版本), MAJOR.MINOR.PATCH the first three numbers of the DLL's
 * four-number file version (2.0.00.07.0129 is 2.0.7.129). A new MAJOR changes the interface
 * (and the SONAME on Linux); MINOR and PATCH keep every export and its behaviour. */
#define DUOYONG_VERSION_MAJOR 2
#define DUOYONG_VERSION_MINOR 0
#define DUOYONG_VERSION_PATCH 7
#define DUOYONG_VERSION_TEXT "2.0.00.07.0129"

#if defined(_WIN32)
#define DUOYONG_CALL __stdcall
#else
#define DUOYONG_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* 1. 外部接口_读类别到树: loads a classification into a tree view (item_index -1: top two
 * levels; otherwise the children of the item about to expand). */
#define DUOYONG_NAME_READ_CATEGORY_TREE \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xb6\xc1\xc0\xe0\xb1\xf0\xb5\xbd\xca\xf7"
typedef void(DUOYONG_CALL *DUOYONG_READ_CATEGORY_TREE_FN)(int32_t connection, int32_t tree_window,
                                                          const char *classification,
                                                          int32_t item_index, const char *root_text,
                                                          int32_t root_image);

/* 2. 外部接口_读时间类别到树: fills a tree view with years, months and (days_flag 1) days. */
#define DUOYONG_NAME_READ_TIME_TREE \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xb6\xc1\xca\xb1\xbc\xe4\xc0\xe0\xb1\xf0\xb5\xbd\xca\xf7"
typedef void(DUOYONG_CALL *DUOYONG_READ_TIME_TREE_FN)(int32_t connection, int32_t tree_window,
                                                      const char *table_name,
                                                      const char *time_column, int32_t days_flag,
                                                      int32_t year_image, int32_t month_image,
                                                      int32_t day_image);

/* 3. 外部接口_返回发票类别: the invoice kinds, joined by ",". */
#define DUOYONG_NAME_INVOICE_KINDS \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xb7\xb5\xbb\xd8\xb7\xa2\xc6\xb1\xc0\xe0\xb1\xf0"
typedef const char *(DUOYONG_CALL *DUOYONG_INVOICE_KINDS_FN)(void);

/* 4. 外部接口_返回句柄: the delete button of the open category settings window, else 0. */
#define DUOYONG_NAME_DELETE_BUTTON_HANDLE \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xb7\xb5\xbb\xd8\xbe\xe4\xb1\xfa"
typedef int32_t(DUOYONG_CALL *DUOYONG_DELETE_BUTTON_HANDLE_FN)(void);

/* 5. 外部接口_类别设置: the category settings window (modal); in select mode the picked
 * category. */
#define DUOYONG_NAME_CATEGORY_SETTINGS \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xc0\xe0\xb1\xf0\xc9\xe8\xd6\xc3"
typedef const char *(DUOYONG_CALL *DUOYONG_CATEGORY_SETTINGS_FN)(
    int32_t connection, const char *classification, const char *window_title,
    const char *label_title, const char *number_prefix, int32_t select_mode,
    const char *delete_window_title, const char *delete_label_title, const char *list_code,
    int32_t single_table, const char *main_table, const char *main_field1, const char *main_field2,
    const char *linked_table, const char *linked_field1, int32_t delete_records,
    const char *menu_number, const char *employee_number);

/* 6. 外部接口_配置项管理: the configuration manager window (modal). */
#define DUOYONG_NAME_CONFIG_MANAGER \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xc5\xe4\xd6\xc3\xcf\xee\xb9\xdc\xc0\xed"
typedef int32_t(DUOYONG_CALL *DUOYONG_CONFIG_MANAGER_FN)(int32_t connection,
                                                         const char *employee_number);

/* 7. 外部接口_取价格名: the price names, joined by ",". */
#define DUOYONG_NAME_PRICE_NAMES \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xc8\xa1\xbc\xdb\xb8\xf1\xc3\xfb"
typedef const char *(DUOYONG_CALL *DUOYONG_PRICE_NAMES_FN)(void);

/* 8. 外部接口_取类别编号: a category and all categories below it, each followed by ",". */
#define DUOYONG_NAME_BRANCH_NUMBERS \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xc8\xa1\xc0\xe0\xb1\xf0\xb1\xe0\xba\xc5"
typedef const char *(DUOYONG_CALL *DUOYONG_BRANCH_NUMBERS_FN)(int32_t connection,
                                                              const char *table_name,
                                                              const char *category_number,
                                                              const char *classification);

/* 9. 外部接口_取配置: the content of a configuration item for a module, else for "*". */
#define DUOYONG_NAME_CONFIG_VALUE "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xc8\xa1\xc5\xe4\xd6\xc3"
typedef const char *(DUOYONG_CALL *DUOYONG_CONFIG_VALUE_FN)(int32_t connection,
                                                            const char *item_name,
                                                            const char *module_number);

/* 10. 外部接口_删除数据: deletes an order with its detail rows; boolean. */
#define DUOYONG_NAME_DELETE_ORDER \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xc9\xbe\xb3\xfd\xca\xfd\xbe\xdd"
typedef int32_t(DUOYONG_CALL *DUOYONG_DELETE_ORDER_FN)(
    int32_t connection, const char *module_number, const char *main_table,
    const char *main_link_field, const char *detail_table, const char *detail_link_field,
    const char *order_number);

/* 11. 外部接口_上传下载失败原因: the text of a file transfer result code (flag 1 upload, else
 * download). */
#define DUOYONG_NAME_TRANSFER_FAILURE_TEXT                                                       \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xc9\xcf\xb4\xab\xcf\xc2\xd4\xd8\xca\xa7\xb0\xdc\xd4\xad" \
  "\xd2\xf2"
typedef const char *(DUOYONG_CALL *DUOYONG_TRANSFER_FAILURE_TEXT_FN)(int32_t flag,
                                                                     const char *result_code);

/* 12. 外部接口_生成编号: the next document number of a prefix for the server's current day. */
#define DUOYONG_NAME_NEXT_DOCUMENT_NUMBER \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xc9\xfa\xb3\xc9\xb1\xe0\xba\xc5"
typedef const char *(DUOYONG_CALL *DUOYONG_NEXT_DOCUMENT_NUMBER_FN)(int32_t connection,
                                                                    const char *table_name,
                                                                    const char *field_name,
                                                                    const char *prefix);

/* 13. 外部接口_是否有分类项: 1 no such classification, 2 it exists, 3 error. */
#define DUOYONG_NAME_HAS_CLASSIFICATION \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xca\xc7\xb7\xf1\xd3\xd0\xb7\xd6\xc0\xe0\xcf\xee"
typedef int32_t(DUOYONG_CALL *DUOYONG_HAS_CLASSIFICATION_FN)(int32_t connection,
                                                             const char *classification);

/* 14. 外部接口_添加父分类: the first top-level category of a new classification: 1 added,
 * 2 failed, 3 the classification exists. */
#define DUOYONG_NAME_ADD_TOP_CATEGORY \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xcc\xed\xbc\xd3\xb8\xb8\xb7\xd6\xc0\xe0"
typedef int32_t(DUOYONG_CALL *DUOYONG_ADD_TOP_CATEGORY_FN)(
    int32_t connection, const char *category_number, const char *category_name, const char *remark,
    const char *classification, int32_t icon_index);

/* 15. 外部接口_添加人员: the personnel picker (modal); the chosen ids or numbers.
 * mode (参数_标记) says what the picker lists and which list the ticks go to:
 *   1  people, into the normal list (normal_ids; the blind-copy list is checked for duplicates)
 *   2  people, into the blind-copy list (blind_copy_ids; checked against the normal list)
 *   3  people, into the copy list (copy_ids; checked against the normal list)
 *   4  categories of the classification (personmanage_sort), their numbers returned
 *   5  regions by province (dq_type)
 *   6  customers by customer category (kh_xx)
 * Modes 1 to 3 return the employee numbers (员工编号) of the ticked people joined by ",", with
 * single_choice the one person as "id,员工编号,姓名"; 4 to 6 (and pick_departments) the ticked
 * entries' record ids joined by ","; any other mode returns "". */
#define DUOYONG_NAME_PICK_PERSONNEL \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xcc\xed\xbc\xd3\xc8\xcb\xd4\xb1"
typedef const char *(DUOYONG_CALL *DUOYONG_PICK_PERSONNEL_FN)(
    int32_t connection, const char *normal_ids, const char *blind_copy_ids, const char *copy_ids,
    const char *employee_number, int32_t mode, int32_t single_choice, const char *window_title,
    const char *classification, int32_t pick_departments);

/* 16. 外部接口_添加主表: inserts an order master row; boolean. */
#define DUOYONG_NAME_ADD_ORDER_MASTER \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xcc\xed\xbc\xd3\xd6\xf7\xb1\xed"
typedef int32_t(DUOYONG_CALL *DUOYONG_ADD_ORDER_MASTER_FN)(int32_t connection, const char *kind,
                                                           const char *order_number,
                                                           const char *module_number);

/* 17. 外部接口_选择部门: the department picker (modal); the chosen department. */
#define DUOYONG_NAME_PICK_DEPARTMENT \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xd1\xa1\xd4\xf1\xb2\xbf\xc3\xc5"
typedef const char *(DUOYONG_CALL *DUOYONG_PICK_DEPARTMENT_FN)(int32_t connection,
                                                               const char *classification,
                                                               const char *window_title);

/* 18. 系统接口_取版本信息: the version text (twelve "key：value" lines). */
#define DUOYONG_NAME_VERSION_TEXT \
  "\xcf\xb5\xcd\xb3\xbd\xd3\xbf\xda\x5f\xc8\xa1\xb0\xe6\xb1\xbe\xd0\xc5\xcf\xa2"
typedef const char *(DUOYONG_CALL *DUOYONG_VERSION_TEXT_FN)(void);

/* 19. 系统接口_取接口信息: the interface-description text. */
#define DUOYONG_NAME_INTERFACE_TEXT \
  "\xcf\xb5\xcd\xb3\xbd\xd3\xbf\xda\x5f\xc8\xa1\xbd\xd3\xbf\xda\xd0\xc5\xcf\xa2"
typedef const char *(DUOYONG_CALL *DUOYONG_INTERFACE_TEXT_FN)(void);

/* Linking with an import library instead of GetProcAddress (GCC or clang for Windows, with
 * libduoyong.dll.a or duoyong.lib): define DUOYONG_IMPORT_LIBRARY before including this header
 * and call duoyong_<purpose>. C identifiers cannot spell the GBK names, so each declaration names
 * its symbol: the GBK name with the size of the stdcall arguments, which the import library
 * imports by the plain name. */
#if defined(DUOYONG_IMPORT_LIBRARY) && defined(_WIN32) && defined(__GNUC__)
#define DUOYONG_IMPORT(fn_type, c_name, gbk_name, arg_bytes) \
  __declspec(dllimport) extern __typeof__(*(fn_type)0) c_name __asm__(gbk_name "@" #arg_bytes)
DUOYONG_IMPORT(DUOYONG_READ_CATEGORY_TREE_FN, duoyong_read_category_tree,
               DUOYONG_NAME_READ_CATEGORY_TREE, 24);
DUOYONG_IMPORT(DUOYONG_READ_TIME_TREE_FN, duoyong_read_time_tree, DUOYONG_NAME_READ_TIME_TREE, 32);
DUOYONG_IMPORT(DUOYONG_INVOICE_KINDS_FN, duoyong_invoice_kinds, DUOYONG_NAME_INVOICE_KINDS, 0);
DUOYONG_IMPORT(DUOYONG_DELETE_BUTTON_HANDLE_FN, duoyong_delete_button_handle,
               DUOYONG_NAME_DELETE_BUTTON_HANDLE, 0);
DUOYONG_IMPORT(DUOYONG_CATEGORY_SETTINGS_FN, duoyong_category_settings,
               DUOYONG_NAME_CATEGORY_SETTINGS, 72);
DUOYONG_IMPORT(DUOYONG_CONFIG_MANAGER_FN, duoyong_config_manager, DUOYONG_NAME_CONFIG_MANAGER, 8);
DUOYONG_IMPORT(DUOYONG_PRICE_NAMES_FN, duoyong_price_names, DUOYONG_NAME_PRICE_NAMES, 0);
DUOYONG_IMPORT(DUOYONG_BRANCH_NUMBERS_FN, duoyong_branch_numbers, DUOYONG_NAME_BRANCH_NUMBERS, 16);
DUOYONG_IMPORT(DUOYONG_CONFIG_VALUE_FN, duoyong_config_value, DUOYONG_NAME_CONFIG_VALUE, 12);
DUOYONG_IMPORT(DUOYONG_DELETE_ORDER_FN, duoyong_delete_order, DUOYONG_NAME_DELETE_ORDER, 28);
DUOYONG_IMPORT(DUOYONG_TRANSFER_FAILURE_TEXT_FN, duoyong_transfer_failure_text,
               DUOYONG_NAME_TRANSFER_FAILURE_TEXT, 8);
DUOYONG_IMPORT(DUOYONG_NEXT_DOCUMENT_NUMBER_FN, duoyong_next_document_number,
               DUOYONG_NAME_NEXT_DOCUMENT_NUMBER, 16);
DUOYONG_IMPORT(DUOYONG_HAS_CLASSIFICATION_FN, duoyong_has_classification,
               DUOYONG_NAME_HAS_CLASSIFICATION, 8);
DUOYONG_IMPORT(DUOYONG_ADD_TOP_CATEGORY_FN, duoyong_add_top_category, DUOYONG_NAME_ADD_TOP_CATEGORY,
               24);
DUOYONG_IMPORT(DUOYONG_PICK_PERSONNEL_FN, duoyong_pick_personnel, DUOYONG_NAME_PICK_PERSONNEL, 40);
DUOYONG_IMPORT(DUOYONG_ADD_ORDER_MASTER_FN, duoyong_add_order_master, DUOYONG_NAME_ADD_ORDER_MASTER,
               16);
DUOYONG_IMPORT(DUOYONG_PICK_DEPARTMENT_FN, duoyong_pick_department, DUOYONG_NAME_PICK_DEPARTMENT,
               12);
DUOYONG_IMPORT(DUOYONG_VERSION_TEXT_FN, duoyong_version_text, DUOYONG_NAME_VERSION_TEXT, 0);
DUOYONG_IMPORT(DUOYONG_INTERFACE_TEXT_FN, duoyong_interface_text, DUOYONG_NAME_INTERFACE_TEXT, 0);
#endif

#ifdef __cplusplus
}
#endif

#endif
