/* dll_Korlan.h: the host's common services: its messages, permissions and MySQL error texts, as
 * duoyong.dll calls them.
 *
 * dll_Korlan.dll is the host's own library; the module loads it by its file name when it first
 * needs one of its functions, finds each function by its GBK name (the *_NAME_* macros), and calls
 * it with the standard Windows calling convention (__stdcall). A missing library or function is
 * reported once (stderr and OutputDebugString) and the call then has no effect. On Linux the
 * library is dll_Korlan.so, with the same names and no calling-convention attribute.
 *
 * Texts are zero-terminated GBK strings; the module copies a returned text at once, so it may
 * live until the next call of the same function. A library made from the functions below
 * exports them under these names, e.g. with dll_Korlan.def (Windows):
 *   LIBRARY dll_Korlan
 *   EXPORTS
 *     "<GBK name>" = "<your function>" @<ordinal>
 */
#ifndef DLL_KORLAN_H
#define DLL_KORLAN_H

#include <stdint.h>

#if defined(_WIN32)
#define DLL_KORLAN_CALL __stdcall
#else
#define DLL_KORLAN_CALL
#endif

/* 外部接口_信息框: Shows the host's message of a code (the module's are listed in
 * host_messages.sql) with an extra text; for a question returns 5 for Yes and 6 for No, else 1.
 * Called by the windows and by the lookups on their failures. */
#define DLL_KORLAN_NAME_MESSAGE_BOX "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xd0\xc5\xcf\xa2\xbf\xf2"
typedef int32_t(DLL_KORLAN_CALL *DLL_KORLAN_MESSAGE_BOX_FN)(int32_t connection,
                                                            const char *message_code,
                                                            const char *extra_text);

/* 外部接口_取权限: The permission codes the employee holds for a menu, joined by "," ("50,51,52");
 * the module copies the text at once. Called by the category settings window. */
#define DLL_KORLAN_NAME_PERMISSIONS "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xc8\xa1\xc8\xa8\xcf\xde"
typedef const char *(DLL_KORLAN_CALL *DLL_KORLAN_PERMISSIONS_FN)(int32_t connection,
                                                                 const char *employee_number,
                                                                 const char *menu_number);

/* 外部接口_是否有某权限: Whether a code is among permissions (a result of the function above): 0
 * no, else yes. */
#define DLL_KORLAN_NAME_HAS_PERMISSION \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xca\xc7\xb7\xf1\xd3\xd0\xc4\xb3\xc8\xa8\xcf\xde"
typedef int32_t(DLL_KORLAN_CALL *DLL_KORLAN_HAS_PERMISSION_FN)(const char *permissions,
                                                               const char *permission_code);

/* 外部接口_取mysql错误: The text of the connection's last client-library error, for the module's
 * messages after a failed write. */
#define DLL_KORLAN_NAME_MYSQL_ERROR \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xc8\xa1\x6d\x79\x73\x71\x6c\xb4\xed\xce\xf3"
typedef const char *(DLL_KORLAN_CALL *DLL_KORLAN_MYSQL_ERROR_FN)(int32_t connection);

#endif
