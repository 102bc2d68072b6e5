/*
 * Runs a loopback HTTP/1.1 server that handles one connection at a time. The constructor binds a
 * port the kernel picks and starts a thread. That thread accepts connections in Serve and hands
 * each to Answer. Answer reads the request head, records its target under mutex_, then either
 * sends the canned response or keeps the connection open for a stall. Requests() copies the
 * recorded targets under the same mutex, so the test thread can read them while the server thread
 * appends. The destructor sets stopping_, shuts down the listener to wake accept4, joins the
 * thread, and only then closes stalled connections, which until then only the server thread
 * touches.
 */
#include "TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace quarnel_test {
namespace {

// Binds to port 0 so the kernel chooses a free loopback port, reads the chosen port back with
// getsockname into `port`, and throws after closing the socket if any step fails.
int Listen(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // The backlog of 16 lets a test's connections queue while the single server thread is busy
    // with an earlier one.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("bind");
    }
    // The port comes back in network byte order, so it is converted before it is handed out.
    port = ntohs(address.sin_port);
    return fd;
}

// Only the statuses the tests use get their usual reason phrase; any other status is sent with the
// phrase "Status".
const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// Loops because send may take only part of the data. It gives up silently on an error or zero, and
// MSG_NOSIGNAL keeps a client that already closed from raising SIGPIPE in the test program.
void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

// Initialisers run in declaration order: port_ comes before listener_, so Listen(port_) writes an
// initialised member, and thread_ comes last, so Serve starts only once the map and listener
// exist.
TestHttpServer::TestHttpServer(std::map<std::string, CannedResponse> responses)
    : responses_(std::move(responses)), listener_(Listen(port_)), thread_([this] { Serve(); }) {}

// stopping_ is set before the shutdown, so the accept4 that fails because of it ends Serve instead
// of being retried.
TestHttpServer::~TestHttpServer() {
    stopping_ = true;
    // Wakes the accept below.
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
    // Stalled connections stay open until here, so a client waiting on one sees no answer for the
    // server's whole life.
    for (const int fd : stalled_) ::close(fd);
}

std::string TestHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> TestHttpServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

int TestHttpServer::UnusedPort() {
    int port = 0;
    ::close(Listen(port));
    return port;
}

// An accept error while running is retried. After the destructor's shutdown, accept4 fails and
// stopping_ ends the loop.
void TestHttpServer::Serve() {
    while (!stopping_) {
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (stopping_) return;
            continue;
        }
        Answer(connection);
    }
}

void TestHttpServer::Answer(int connection) {
    std::string request;
    char buffer[4096];
    // Reads until the blank line that ends the request head. A 5-second silence, an error or a
    // closed peer ends reading with whatever arrived, and a request body is never read.
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd p{connection, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) break;
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const size_t start = request.find(' ');
    // With no space in the request the target is empty, and an empty target is still recorded. For
    // "GET /feed.xml HTTP/1.1" the target is "/feed.xml"; a query string stays part of the target,
    // so it must appear in the map key to match.
    const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    const std::string target =
        end == std::string::npos ? std::string() : request.substr(start + 1, end - start - 1);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(target);
    }

    // A target not in the map gets a 404 whose body is "not here".
    const auto found = responses_.find(target);
    const CannedResponse response =
        found != responses_.end() ? found->second : CannedResponse::Status(404, "not here");
    // The connection is kept but never answered or read again, so a client waits until its own
    // time-out or the destructor closes it.
    if (response.stall) {
        stalled_.push_back(connection);
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
    head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    if (!response.location.empty()) head += "Location: " + response.location + "\r\n";
    // Content-Length together with Connection: close tells the client where the body ends,
    // including when the body is empty.
    head += "Connection: close\r\n\r\n";
    SendAll(connection, head + response.body);
    ::close(connection);
}

}  // namespace quarnel_test
