#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/net/Http.h"

namespace engine {

/// One request as libcurl carries it out. The client owns it; nobody else includes this.
class HttpTransfer {
public:
    /// Joins `multi` at once and leaves it when destroyed. `machineSeconds` bounds it on the machine's clock, which
    /// runs on in the background too; without one (0) its owner ends it.
    HttpTransfer(CURLM* multi, HttpRequest request, const std::string& caFile, double machineSeconds);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    [[nodiscard]] CURL* handle() const { return _easy; }

    /// The outcome, once libcurl has reported the end with `code`.
    HttpResponse Conclude(CURLcode code);

private:
    void SetUpSecurity(const std::string& caFile);
    void SetUpMessage();
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self);

    CURLM* _multi;
    CURL* _easy;
    curl_slist* _headers = nullptr;
    HttpRequest _request;
    std::string _answer;
};

}  // namespace engine
