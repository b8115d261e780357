#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

struct ServedRequest {
    std::string method;
    std::string target;                          ///< The path with its query.
    std::map<std::string, std::string> headers;  ///< Named as they were sent.
    std::string body;
};

struct ServerAnswer {
    enum class Fault {
        None,
        Silence,  ///< Says nothing until the next request comes or the server ends.
        HangUp
    };

    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    Fault fault = Fault::None;
};

/// A real HTTPS server on a free loopback port, with a certificate of its own making.
class TlsServer {
public:
    /// Runs on the server's threads, one request at a time.
    using Handler = std::function<ServerAnswer(const ServedRequest&)>;

    /// Without a handler every answer is an empty 200. `certifiedName` is in OpenSSL's notation.
    explicit TlsServer(Handler handler = {}, const std::string& certifiedName = "IP:127.0.0.1");
    ~TlsServer();
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    void SetHandler(Handler handler);

    /// Gives the current world an HTTP client that trusts this server.
    void Trust() const;

    [[nodiscard]] std::string Url(const std::string& target = "/") const;
    [[nodiscard]] std::filesystem::path caFile() const;

    [[nodiscard]] std::vector<ServedRequest> requests() const;

    /// Hands over the requests so far and forgets them.
    std::vector<ServedRequest> TakeRequests();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace test
