/* A name service that does not answer, for one process (loaded with LD_PRELOAD), as on an offline
 * machine whose DNS server never replies: a lookup of a name under ".invalid" waits
 * SLOW_LOOKUP_SECONDS (default 2) and then fails. Other names and numeric addresses go to the C
 * library as usual; the machine's own configuration is left alone.
 *
 * A lookup still waiting when the process exits means a download left its resolver thread
 * running past the end of the transfer; that is reported on standard error at exit, so a run
 * compared with its expected output fails. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <netdb.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

typedef int (*getaddrinfo_fn)(const char*, const char*, const struct addrinfo*, struct addrinfo**);

static atomic_int waiting;

static int Unanswered(const char* node) {
    static const char suffix[] = ".invalid";
    const size_t suffixLength = sizeof suffix - 1;
    if (!node) return 0;
    size_t length = strlen(node);
    if (length > 0 && node[length - 1] == '.') --length; /* a fully qualified name */
    return length >= suffixLength && strncmp(node + length - suffixLength, suffix, suffixLength) == 0;
}

int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                struct addrinfo** result) {
    if (Unanswered(node)) {
        const char* setting = getenv("SLOW_LOOKUP_SECONDS");
        struct timespec wait = {setting ? atoi(setting) : 2, 0};
        atomic_fetch_add(&waiting, 1);
        while (nanosleep(&wait, &wait) != 0) {
        }
        atomic_fetch_sub(&waiting, 1);
        return EAI_AGAIN;
    }
    getaddrinfo_fn next;
    /* dlsym answers functions as object pointers (POSIX allows the copy; ISO C has no cast). */
    void* symbol = dlsym(RTLD_NEXT, "getaddrinfo");
    memcpy(&next, &symbol, sizeof next);
    return next ? next(node, service, hints, result) : EAI_SYSTEM;
}

__attribute__((destructor)) static void ReportWaitingLookups(void) {
    const int count = atomic_load(&waiting);
    if (count > 0) fprintf(stderr, "slow-lookup: %d name lookup(s) still running at exit\n", count);
}
