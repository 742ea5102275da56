/*
 * Answers HTTP requests on the loopback interface from a thread of its own, one connection at a
 * time. Tests add and remove pages while it runs, so the mutex guards the pages and the request
 * log. Each page's manner decides whether its reply is whole, cut short, left hanging or a
 * redirect.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace tw {
namespace {

std::string read_requested_path(int connection) {
    constexpr std::size_t path_start = std::string_view{"GET /"}.size();
    std::string request;
    // Reading stops at the blank line that ends the headers, or when the client closes. "GET /a/b
    // HTTP/1.1" gives "a/b", and other methods give an empty path.
    for (char letter = 0; !request.ends_with("\r\n\r\n") && read(connection, &letter, 1) == 1;) {
        request += letter;
    }
    return request.starts_with("GET /") ? request.substr(path_start, request.find(' ', path_start) - path_start) : "";
}

} // namespace

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Clients that honour this variable then connect directly, even where a proxy is configured.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const any_address = reinterpret_cast<sockaddr*>(&address);
    // The port was left at 0, so the system picks a free one, and getsockname writes it back into
    // the address.
    if (bind(_listener, any_address, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, any_address, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "LoopbackServer");
    }
    _port = ntohs(address.sin_port);
    // The thread starts last, when the socket is already listening.
    _thread = std::thread{[this] {
        for (int connection = 0; (connection = accept(_listener, nullptr, nullptr)) >= 0;) {
            answer(connection);
        }
    }};
}

LoopbackServer::~LoopbackServer() {
    // The shutdown makes the blocked accept fail, which ends the loop. Only after the join is the
    // thread done with the socket and the stalled connections, so they can be closed without the
    // lock.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
    std::ranges::for_each(_stalled_connections, close);
}

void LoopbackServer::serve(const std::string& path, std::string body, Manner manner) {
    const std::scoped_lock lock{_mutex};
    _pages[path] = {std::move(body), manner};
}

void LoopbackServer::remove(const std::string& path) {
    const std::scoped_lock lock{_mutex};
    _pages.erase(path);
}

std::string LoopbackServer::address_of(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}/{}", _port, path);
}

int LoopbackServer::requests_for(const std::string& path) const {
    const std::scoped_lock lock{_mutex};
    return static_cast<int>(std::ranges::count(_requests, path));
}

void LoopbackServer::answer(int connection) {
    const std::string path = read_requested_path(connection);
    // The lock is taken after the request has been read, so a slow client does not hold up calls
    // from the test.
    const std::scoped_lock lock{_mutex};
    _requests.push_back(path);
    const bool is_found = _pages.contains(path);
    const Page page = is_found ? _pages.at(path) : Page{};
    std::string status = is_found ? "200 OK" : "404 Not Found";
    // A cut page promises all of its length and sends half of it.
    std::size_t length = page._body.size();
    // A body of 10 bytes is announced as 10 but sent as 5, for stalled pages as well as cut ones.
    std::string body = page._manner == Manner::whole ? page._body : page._body.substr(0, length / 2);
    if (page._manner == Manner::moved) {
        status = "301 Moved Permanently\r\nLocation: " + page._body;
        length = 0;
        body.clear();
    }
    const std::string reply =
        fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, length, body);
    // The flag keeps a client that has hung up from ending the process with SIGPIPE.
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    if (page._manner == Manner::stalled) {
        // Left open, the connection keeps the client waiting for the missing half until the server
        // is destroyed.
        _stalled_connections.push_back(connection);
    } else {
        close(connection);
    }
}

} // namespace tw
