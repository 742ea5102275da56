#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tw {

/// A web server on 127.0.0.1 that can be told to misbehave. What it has not been given is not found.
class LoopbackServer {
public:
    /// A page that has moved gives its new address as its body.
    enum class Manner { whole, cut, stalled, moved };

    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// Paths have no slash in front.
    void serve(const std::string& path, std::string body, Manner manner = Manner::whole);
    void remove(const std::string& path);
    [[nodiscard]] std::string address_of(const std::string& path) const;
    [[nodiscard]] int requests_for(const std::string& path) const;

private:
    struct Page {
        std::string _body;
        Manner _manner = Manner::whole;
    };

    void answer(int connection);

    int _listener;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, Page> _pages;
    std::vector<std::string> _requests;
    std::vector<int> _stalled_connections;
    std::thread _thread;
};

} // namespace tw
