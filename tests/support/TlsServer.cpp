/*
 * Runs an HTTPS server inside the test process. The constructor makes a key and a self-signed
 * certificate, writes the certificate to a file for clients, binds a port and starts a listener
 * thread. GET and POST requests go through State::Serve, which records the request and asks the
 * handler for an answer under one mutex, the same that guards the accessors. The destructor first
 * wakes a request held in silence, then stops the server and joins the thread.
 */
#include "support/TlsServer.h"

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"
#include "support/Folders.h"

namespace test {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Subject and issuer are the same name and the key signs its own certificate, so a client can use
// this one certificate as its CA file.
Certificate SelfSigned(EVP_PKEY* key, const std::string& certifiedName) {
    constexpr long Day = 24L * 60 * 60;
    Certificate certificate(X509_new(), &X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from 24 hours ago until 24 hours from now, so the start is never in the future for a
    // client.
    X509_gmtime_adj(X509_getm_notBefore(x509), -Day);
    X509_gmtime_adj(X509_getm_notAfter(x509), Day);
    X509_set_pubkey(x509, key);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Tests"), -1, -1, 0);
    X509_set_issuer_name(x509, name);
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, certifiedName.c_str());
    X509_add_ext(x509, names, -1);
    X509_EXTENSION_free(names);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(x509, key, EVP_sha256());
    return certificate;
}

}  // namespace

struct TlsServer::State {
    State(Handler firstHandler, const std::string& certifiedName)
        : certificate(SelfSigned(key.get(), certifiedName)), handler(std::move(firstHandler)) {}

    void Serve(const httplib::Request& request, httplib::Response& response) {
        // Held while the handler runs, which keeps requests one at a time. A handler must
        // therefore not call SetHandler, requests or TakeRequests, which lock the same mutex.
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        const ServerAnswer answer = handler ? handler(requests.back()) : ServerAnswer{};
        const int turn = ++served;
        changed.notify_all();
        if (answer.fault == ServerAnswer::Fault::Silence) {
            // The wait lets go of the mutex, so another request can enter. If this one took turn
            // 3, it sleeps until served reaches 4 or the server ends, and then breaks off like a
            // hang-up.
            changed.wait(lock, [&] { return served != turn || ending; });
        }
        if (answer.fault != ServerAnswer::Fault::None) {
            // Promises a body and breaks off. The status is no success, since the client may already have it.
            response.status = 503;
            response.set_content_provider(1, "text/plain",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            response.set_header("Connection", "close");
            return;
        }
        response.status = answer.status;
        response.body = answer.body;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
    }

    TempFolder folder;
    // Members are built in the order they are declared: the key signs the certificate, and the
    // server takes both, so these three must stay in this order.
    Key key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free};
    Certificate certificate;
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable changed;
    Handler handler;
    std::vector<ServedRequest> requests;
    int served = 0;
    bool ending = false;
};

TlsServer::TlsServer(Handler handler, const std::string& certifiedName)
    : _state(std::make_unique<State>(std::move(handler), certifiedName)) {
    // Writing to a connection that the client has closed would otherwise end the whole test
    // process. The setting is process-wide.
    std::signal(SIGPIPE, SIG_IGN);
    BIO* file = BIO_new_file(caFile().c_str(), "w");
    PEM_write_bio_X509(file, _state->certificate.get());
    BIO_free(file);

    httplib::SSLServer& server = _state->server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        _state->Serve(request, response);
    };
    server.Get(".*", serve).Post(".*", serve);
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1);     // An idle connection would hold up the server's end.
    server.set_socket_options([](int) {});  // The default shares a port with the servers of other tests.
    // Bound before the thread starts, so the port is known to Url and a failure can be thrown from
    // here.
    _state->port = server.bind_to_any_port("127.0.0.1");
    if (_state->port <= 0) {
        throw std::runtime_error("The test server found no port");
    }
    _state->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

TlsServer::~TlsServer() {
    {
        // Set under the mutex so that a silent request cannot check the flag, miss the change and
        // then sleep through the notification.
        const std::scoped_lock lock(_state->mutex);
        _state->ending = true;
    }
    _state->changed.notify_all();
    _state->server.stop();
    _state->listener.join();
}

void TlsServer::SetHandler(Handler handler) {
    const std::scoped_lock lock(_state->mutex);
    _state->handler = std::move(handler);
}

void TlsServer::Trust() const {
    engine::CurrentWorld().Provide<engine::HttpClient>(
        std::make_shared<engine::HttpClient>(engine::HttpSettings{.caFile = caFile()}));
}

std::string TlsServer::Url(const std::string& target) const {
    return "https://127.0.0.1:" + std::to_string(_state->port) + target;
}

std::filesystem::path TlsServer::caFile() const { return _state->folder.path() / "ca.pem"; }

std::vector<ServedRequest> TlsServer::requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

// Reads and clears under one lock, so no request is lost between the two. The served count stays
// as it is, since silent requests compare against it.
std::vector<ServedRequest> TlsServer::TakeRequests() {
    const std::scoped_lock lock(_state->mutex);
    return std::exchange(_state->requests, {});
}

}  // namespace test
