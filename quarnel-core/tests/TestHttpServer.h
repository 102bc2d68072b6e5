#pragma once
// A small HTTP server on 127.0.0.1 for the download tests, running on a thread of the test
// program. Each path answers a canned response; unknown paths answer 404.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quarnel_test {

struct CannedResponse {
    int status = 200;
    std::string body;
    std::string location;  // sent as Location when not empty (redirects)
    bool stall = false;    // accept the request and never answer

    static CannedResponse Ok(std::string body) { return {200, std::move(body), std::string(), false}; }
    static CannedResponse Status(int status, std::string body) {
        return {status, std::move(body), std::string(), false};
    }
    static CannedResponse Redirect(std::string to) { return {302, std::string(), std::move(to), false}; }
    static CannedResponse Stall() { return {200, std::string(), std::string(), true}; }
};

class TestHttpServer {
public:
    explicit TestHttpServer(std::map<std::string, CannedResponse> responses);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int Port() const { return port_; }
    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(const std::string& path = std::string()) const;
    /// The request targets received so far, oldest first.
    std::vector<std::string> Requests() const;

    /// A port on 127.0.0.1 on which nothing listens (taken and released again).
    static int UnusedPort();

private:
    void Serve();
    void Answer(int connection);

    std::map<std::string, CannedResponse> responses_;
    int port_ = 0;  // before listener_: Listen() fills it in
    int listener_ = -1;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<int> stalled_;
    std::thread thread_;
};

}  // namespace quarnel_test
