/* The reference host's journal: every call the module makes into the four host libraries, in
 * order, and the scripted answers to host messages. Hosts and tests read it back.
 *
 * Texts are GBK bytes, zero-terminated. The journal copies every text it is given; a text it
 * returns stays valid until the journal is cleared. Not thread-safe (the module has one thread).
 * If the environment variable HOST_JOURNAL_FILE names a file, every entry is also appended to it
 * as one line: kind, then the arguments, separated by TAB. */
#ifndef HOST_JOURNAL_H
#define HOST_JOURNAL_H

#include <stdint.h>

#if defined(_WIN32)
#define HOST_JOURNAL_API __declspec(dllexport)
#else
#define HOST_JOURNAL_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Appends an entry: kind (for example "trace", "log", "message", "begin") and its arguments. */
HOST_JOURNAL_API void host_journal_record(const char *kind, int32_t argc, const char *const *argv);

HOST_JOURNAL_API int32_t host_journal_count(void);
/* Kind and arguments of entry i (0 is the oldest); NULL past the end. */
HOST_JOURNAL_API const char *host_journal_kind(int32_t i);
HOST_JOURNAL_API int32_t host_journal_arg_count(int32_t i);
HOST_JOURNAL_API const char *host_journal_arg(int32_t i, int32_t k);
HOST_JOURNAL_API void host_journal_clear(void);

/* The answer the host gives to the message with this code (5 Yes, 6 No, 1 OK) instead of
 * showing it; answers stay until cleared. */
HOST_JOURNAL_API void host_journal_set_answer(const char *code, int32_t answer);
/* 1 and the answer when one is scripted for the code, else 0. */
HOST_JOURNAL_API int32_t host_journal_answer(const char *code, int32_t *answer);
HOST_JOURNAL_API void host_journal_clear_answers(void);

/* Called with every entry as it is recorded, before the host library goes on (for example
 * before the commit of a "commit" entry runs), so a test can act at that moment; NULL removes
 * it. */
typedef void (*host_journal_hook)(const char *kind, int32_t argc, const char *const *argv,
                                  void *context);
HOST_JOURNAL_API void host_journal_set_hook(host_journal_hook hook, void *context);

#ifdef __cplusplus
}
#endif

#endif
