#pragma once
// No test reaches the network. Every run a test makes (and the test program outside any run)
// starts with the maker's server (the host setting through which the core plug-in redirects the
// maker's addresses) at a port on 127.0.0.1 that nobody listens on, so a download a test did not
// point at a server of its own fails at once instead of waiting on a name lookup.
namespace pagehost::testing {

/// The closed local server: port 1 needs privileges to listen on and nothing does.
constexpr const char* kClosedLocalServer = "http://127.0.0.1:1";

/// Points the current run's maker's server at kClosedLocalServer. The test main calls it before
/// any test, and HostFixture for each run it makes; the setting goes with the run.
void KeepOffTheNetwork();

}  // namespace pagehost::testing
