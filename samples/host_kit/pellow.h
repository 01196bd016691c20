/* pellow.h: the host's chooser: list layouts (schemes), list filling and filters, as duoyong.dll
 * calls them.
 *
 * pellow.dll is the host's own library; the module loads it by its file name when it first needs
 * one of its functions, finds each function by its GBK name (the *_NAME_* macros), and calls it
 * with the standard Windows calling convention (__stdcall). A missing library or function is
 * reported once (stderr and OutputDebugString) and the call then has no effect. On Linux the
 * library is pellow.so, with the same names and no calling-convention attribute.
 *
 * Texts are zero-terminated GBK strings; the module copies a returned text at once, so it may
 * live until the next call of the same function. A library made from the functions below
 * exports them under these names, e.g. with pellow.def (Windows):
 *   LIBRARY pellow
 *   EXPORTS
 *     "<GBK name>" = "<your function>" @<ordinal>
 */
#ifndef PELLOW_H
#define PELLOW_H

#include <stdint.h>

#if defined(_WIN32)
#define PELLOW_CALL __stdcall
#else
#define PELLOW_CALL
#endif

/* 外部接口_取默认方案编号: The employee's list layout (scheme) for a list code, else the common
 * one; "" when none. */
#define PELLOW_NAME_DEFAULT_SCHEME \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xc8\xa1\xc4\xac\xc8\xcf\xb7\xbd\xb0\xb8\xb1\xe0\xba\xc5"
typedef const char *(PELLOW_CALL *PELLOW_DEFAULT_SCHEME_FN)(int32_t connection,
                                                            const char *scheme_code,
                                                            const char *employee_number);

/* 外部接口_刷新超表: Fills a report list (SysListView32) with one page of the statement's rows in
 * the scheme's columns (flag 0: the columns only) and returns the number of pages, 0 when there are
 * none. */
#define PELLOW_NAME_FILL_LIST "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xcb\xa2\xd0\xc2\xb3\xac\xb1\xed"
typedef int32_t(PELLOW_CALL *PELLOW_FILL_LIST_FN)(int32_t connection, int32_t list_window,
                                                  const char *scheme, const char *statement,
                                                  int32_t flag, int32_t page,
                                                  const char *employee_number);

/* 外部接口_筛选: Asks the user for a filter of the list and returns the statement to use; "" when
 * cancelled. */
#define PELLOW_NAME_FILTER "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xc9\xb8\xd1\xa1"
typedef const char *(PELLOW_CALL *PELLOW_FILTER_FN)(int32_t connection, const char *scheme_code,
                                                    const char *employee_number,
                                                    const char *base_statement);

/* 外部接口_取记录总数: The number of rows of a statement, for the pager; -1 when it cannot be
 * counted. */
#define PELLOW_NAME_RECORD_COUNT \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xc8\xa1\xbc\xc7\xc2\xbc\xd7\xdc\xca\xfd"
typedef int32_t(PELLOW_CALL *PELLOW_RECORD_COUNT_FN)(int32_t connection, const char *statement,
                                                     const char *scheme);

#endif
