#pragma once
// The one place where the core plug-in talks HTTP. Requests run on the caller's thread and
// return when the transfer is over, its name lookup included, so no thread started for a request
// outlives it: the host has no threads of its own to hand work to, and a time-out bounds how
// long the caller waits (but see Get on a silent name service).
#include <chrono>
#include <string>

#include "IDs.h"

class IPMStream;

class QuarnelHttpClient {
public:
    /// GETs `url` (http or https only, also across redirects) and writes the body into
    /// `target` as it arrives. Answers kSuccess when the server answered a 2xx status and every
    /// byte of the body went into `target`; kFailure when `target` is null or not a good
    /// writing stream, the server cannot be reached, answers another status, the transfer
    /// takes longer than `timeout` (at least a millisecond), or `target` refuses bytes (a full pointer
    /// stream). The transfer stops at the first refused write, so `target` never receives more than it takes.
    /// A name lookup still running at the time-out is waited for (the name service's own time-outs bound it),
    /// so on a silent name service the answer may come later than `timeout`, but no lookup is left running
    /// behind it.
    static ErrorCode Get(const std::string& url, std::chrono::milliseconds timeout, IPMStream* target);
};
