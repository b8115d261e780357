/*
 * Decides whether a URL leads to this machine: curl takes out the host, which is then matched as
 * an IPv4 address or by name.
 */
#include "engine/net/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/base/Text.h"

namespace engine {
namespace {

/// Parsed as the transfer will parse it, so that the two cannot disagree.
std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return {};
    }
    const std::unique_ptr<char, decltype(&curl_free)> owned(host, &curl_free);
    return text::ToLower(host);
}

}  // namespace

bool IsLoopbackUrl(const std::string& url) {
    const std::string host = HostOf(url);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

}  // namespace engine
