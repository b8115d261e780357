/*
 * Carries one HTTP request through libcurl, from set-up to a finished response. The constructor
 * configures an easy handle and joins it to the caller's multi handle; while that is driven,
 * `Receive` gathers the body, and `Conclude` turns the result code, the status and that body into
 * the outcome. libcurl keeps pointers into this object, so it must stay in place until the
 * destructor has taken the handle out.
 */
#include "engine/net/HttpTransfer.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr long MaxRedirects = 5;
// One day, 86,400,000 ms. Zero would not do, as libcurl reads it as its own default.
constexpr long UnboundedMilliseconds = 24L * 60 * 60 * 1000;

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, HttpRequest request, const std::string& caFile, double machineSeconds)
    : _multi(multi), _easy(curl_easy_init()), _request(std::move(request)) {
    curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);  // Or a time-out would wait for a name lookup that hangs.
    if (machineSeconds > 0) {
        // At least 1 ms, because libcurl takes 0 for no time-out at all, and 0.0004 s would round
        // to 0.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(machineSeconds * 1000)));
    } else {
        // Of its own the library gives up a connection after five minutes on the machine's clock.
        curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT_MS, UnboundedMilliseconds);
    }
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    SetUpSecurity(caFile);
    SetUpMessage();
    curl_multi_add_handle(_multi, _easy);
}

HttpTransfer::~HttpTransfer() {
    // The handle must leave the multi before it is cleaned up, and the header list, which libcurl
    // does not copy, must outlive the handle.
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
}

void HttpTransfer::SetUpSecurity(const std::string& caFile) {
    const bool loopback = IsLoopbackUrl(_request.url);
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, loopback ? "https,http" : "https");
    if (loopback) {
        curl_easy_setopt(_easy, CURLOPT_PROXY, "");
    }

    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The system's authorities stay trusted through its folder. That is read on demand, whereas parsing its bundle
    // would cost several frames.
    if (!caFile.empty() || curl_version_info(CURLVERSION_NOW)->capath != nullptr) {
        curl_easy_setopt(_easy, CURLOPT_CAINFO, caFile.empty() ? nullptr : caFile.c_str());
    }

    // Redirects are followed only for a request with neither headers nor a body, so these are not
    // passed on to another address. Otherwise a 3xx answer ends as a `ProtocolError`.
    if (_request.headers.empty() && !_request.body) {
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
}

void HttpTransfer::SetUpMessage() {
    for (const auto& [name, value] : _request.headers) {
        _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
    if (!_request.userAgent.empty()) {
        curl_easy_setopt(_easy, CURLOPT_USERAGENT, _request.userAgent.c_str());
    }
    if (_request.body) {
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
        // Not copied by libcurl: it reads from `_request`, which lives as long as the handle.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body->data());
    }
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t length = size * count;
    // Returning less than was offered makes libcurl end the transfer with `CURLE_WRITE_ERROR`,
    // which `Conclude` looks for. With a limit of 100 bytes and 90 held, 10 more fit, 11 do not.
    if (transfer._answer.size() + length > transfer._request.maxAnswerBytes) {
        return 0;
    }
    transfer._answer.append(bytes, length);
    return length;
}

HttpResponse HttpTransfer::Conclude(CURLcode code) {
    long reported = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &reported);
    const auto status = static_cast<int>(reported);
    if (code == CURLE_WRITE_ERROR) {
        return {HttpResult::DataProcessingError, status, {}, "The answer is too large"};
    }
    if (code != CURLE_OK) {
        return {HttpResult::ConnectionError, status, {}, curl_easy_strerror(code)};
    }
    // Integer division: 204 gives 2, 304 gives 3. The body is moved out here and below, so
    // conclude only once.
    if (status / 100 != 2) {
        return {HttpResult::ProtocolError, status, std::move(_answer), fmt::format("HTTP status {}", status)};
    }
    return {HttpResult::Success, status, std::move(_answer), {}};
}

}  // namespace engine
