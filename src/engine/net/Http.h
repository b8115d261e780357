// What is asked of a web server and what comes back:
//
//     engine::HttpRequest request{.url = address, .timeoutSeconds = 5};
//     const engine::HttpCall call = engine::PerWorld<engine::HttpClient>().Send(std::move(request));
//     co_await call;
//     if (call.response().Succeeded()) { ... }
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;  ///< HTTPS, or plain HTTP to this machine.

    /// A request with headers or a body may carry a key, so it follows no redirect.
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::string> body;  ///< With one the method is POST, else GET.
    std::string userAgent;
    double timeoutSeconds = 15;
    std::size_t maxAnswerBytes = std::size_t{1} << 20;
};

enum class HttpResult {
    InProgress,
    Success,             ///< A status of 200 to 299.
    ConnectionError,     ///< No answer: a bad address, no network, an untrusted peer, a time-out.
    ProtocolError,       ///< Any other status.
    DataProcessingError  ///< The answer was larger than allowed.
};

constexpr std::string_view ResultName(HttpResult result) {
    switch (result) {
        case HttpResult::InProgress: return "InProgress";
        case HttpResult::Success: return "Success";
        case HttpResult::ConnectionError: return "ConnectionError";
        case HttpResult::ProtocolError: return "ProtocolError";
        case HttpResult::DataProcessingError: return "DataProcessingError";
    }
    return "?";
}

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    int status = 0;
    std::string body;
    std::string error;  ///< Names no host and no header, so it may be logged.

    [[nodiscard]] bool Succeeded() const { return result == HttpResult::Success; }
};

/// A request under way, which a routine can await. Dropping its last copy cancels it.
class HttpCall {
public:
    explicit HttpCall(std::shared_ptr<const HttpResponse> response) : _response(std::move(response)) {}

    [[nodiscard]] bool IsDone() const { return _response->result != HttpResult::InProgress; }
    [[nodiscard]] const HttpResponse& response() const { return *_response; }

private:
    std::shared_ptr<const HttpResponse> _response;
};

/// Whether the address names this machine.
bool IsLoopbackUrl(const std::string& url);

}  // namespace engine
