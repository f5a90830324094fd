// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>
#include <sys/resource.h>

// Limits the size of every file this process writes, as `ulimit -f` does,
// with SIGXFSZ ignored: a write past the limit then comes back short and the
// next one fails with EFBIG ("File too large"), just as on a full disk, but
// without a special file system. The old limit and signal action come back
// when the object goes.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        bOk = ::getrlimit(RLIMIT_FSIZE, &old) == 0;
        struct sigaction ignore { };
        ignore.sa_handler = SIG_IGN;
        bOk = bOk && ::sigaction(SIGXFSZ, &ignore, &oldAction) == 0;
        struct rlimit limit = old;
        limit.rlim_cur = bytes;
        bOk = bOk && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~TFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old);
        ::sigaction(SIGXFSZ, &oldAction, nullptr);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
    bool Ok() const { return bOk; }

private:
    struct rlimit old { };
    struct sigaction oldAction { };
    bool bOk = false;
};
