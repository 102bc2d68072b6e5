#pragma once
// The one place where the core plug-in talks HTTP. Requests run on the caller's thread and
// return when the transfer is over: the host has no threads of its own to hand work to, and a
// time-out bounds how long the caller waits.
#include <string>

#include "IDs.h"

class IPMStream;

class QuarnelHttpClient {
public:
    /// GETs `url` (http or https only, also across redirects) and writes the body into
    /// `target` as it arrives. Answers kSuccess when the server answered a 2xx status and every
    /// byte of the body went into `target`; kFailure when `target` is null or not a good
    /// writing stream, the server cannot be reached, answers another status, the transfer
    /// takes longer than `timeoutSeconds`, or `target` refuses bytes (a full pointer stream).
    /// The transfer stops at the first refused write, so `target` never receives more than it
    /// takes.
    static ErrorCode Get(const std::string& url, long timeoutSeconds, IPMStream* target);
};
