/*
 * Sends web requests through one curl multi handle and hands out the answers when the world runs
 * or pauses it. Send adds a job that knows its caller by a weak pointer. Run and OnAppPause call
 * Finish, in which Advance drives the transfers and ends those that are overdue, and Publish then
 * fills in the responses and calls the handlers. Deadlines count active time, which stands still
 * during a pause.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/assets/Fields.h"
#include "engine/net/HttpTransfer.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr double PauseGraceSeconds = 0.25;
constexpr int PollMilliseconds = 10;

bool IsSimulated() { return CurrentWorld().options().simulatedStart.has_value(); }

// A line break inside a header would let the rest of its text pass as a further header.
void RejectLineBreaks(const std::string& text) {
    if (text.find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument("A header holds a line break");
    }
}

}  // namespace

struct HttpClient::Multi {
    CURLM* handle = curl_multi_init();

    Multi() = default;
    ~Multi() { curl_multi_cleanup(handle); }
    Multi(const Multi&) = delete;
    Multi& operator=(const Multi&) = delete;
};

struct HttpClient::Job {
    std::weak_ptr<HttpResponse> caller;
    double deadline = 0;                     ///< In active time.
    std::unique_ptr<HttpTransfer> transfer;  ///< Null once the outcome is known.
    // This stands when the job gets no transfer, or loses it because the client went offline.
    HttpResponse outcome{HttpResult::ConnectionError, 0, {}, "The network is not reachable"};
    AnswerHandler onAnswer;
    bool heldUntilDeadline = false;
};

void HttpSettings::Describe(Fields& fields) { fields("caFile", caFile); }

HttpClient::HttpClient(HttpSettings settings) : _settings(std::move(settings)) {}
HttpClient::~HttpClient() = default;

HttpCall HttpClient::Send(HttpRequest request, AnswerHandler onAnswer) {
    RejectLineBreaks(request.userAgent);
    for (const auto& [name, value] : request.headers) {
        RejectLineBreaks(name + value);
    }
    if (!_multi) {
        _multi = std::make_unique<Multi>();
    }

    auto response = std::make_shared<HttpResponse>();
    Job job{.caller = response, .deadline = activeTime() + request.timeoutSeconds, .onAnswer = std::move(onAnswer)};
    // Where the frame waits for the answer, the machine's clock is the one that runs while it could move.
    const double machineLimit = IsSimulated() ? std::min(request.timeoutSeconds, patienceSeconds) : 0;
    // Offline the job is still listed, so that its failure reaches the caller through Publish as
    // other answers do, not from within Send.
    if (!offline) {
        job.transfer =
            std::make_unique<HttpTransfer>(_multi->handle, std::move(request), _settings.caFile, machineLimit);
    }
    _jobs.push_back(std::move(job));
    return HttpCall(std::move(response));
}

// With the clock at 100, 20 seconds spent in earlier pauses and a pause that began at 95, this
// gives 75 until MoveOn ends the pause.
double HttpClient::activeTime() const {
    const double now = Time().realTime();
    return now - _stillSeconds - (_stillSince ? now - *_stillSince : 0);
}

void HttpClient::MoveOn() {
    if (_stillSince) {
        _stillSeconds += Time().realTime() - *_stillSince;
        _stillSince.reset();
    }
}

void HttpClient::Run(Phase phase) {
    if (phase == Phase::Leaving) {
        MoveOn();  // Leaving frames run in the background, and drive what is still under way.
    }
    if ((phase == Phase::Background || phase == Phase::Leaving) && !_jobs.empty()) {
        // One second more than the longest limit that Send gives a transfer, so that the limit can
        // end it first. With 0, Finish advances once and does not wait.
        Finish(IsSimulated() ? patienceSeconds + 1 : 0);
    }
}

void HttpClient::OnAppPause(bool paused) {
    if (!paused) {
        MoveOn();
        return;
    }
    // No frames run in the background, and what was sent on leaving should still get out.
    Finish(PauseGraceSeconds);
    // Set after Finish, so that deadlines still run during the grace. A repeated pause keeps the
    // first one's start.
    if (!_stillSince) {
        _stillSince = Time().realTime();
    }
}

void HttpClient::Finish(double seconds) {
    if (_jobs.empty()) {
        return;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    const auto underWay = [](const Job& job) { return job.transfer != nullptr; };
    Advance();
    while (std::ranges::any_of(_jobs, underWay) && std::chrono::steady_clock::now() < end) {
        // Returns early when a connection has something to do; the short limit keeps the deadlines
        // checked meanwhile.
        curl_multi_poll(_multi->handle, nullptr, 0, PollMilliseconds, nullptr);
        Advance();
    }
    Publish();
}

void HttpClient::Advance() {
    // Done before curl runs, so that a request whose caller has let go is cancelled and not driven
    // further.
    for (Job& job : _jobs) {
        if (offline || job.caller.expired()) {
            job.transfer.reset();
        }
    }
    int running = 0;
    curl_multi_perform(_multi->handle, &running);
    // Comes before EndOverdue, so that an answer completed in this pass is kept even if its
    // deadline has just gone by.
    CollectEnded();
    EndOverdue();
}

void HttpClient::EndOverdue() {
    const double now = activeTime();
    for (Job& job : _jobs) {
        if (job.transfer && HasReached(now, job.deadline)) {
            job.outcome = job.transfer->Conclude(CURLE_OPERATION_TIMEDOUT);
            job.transfer.reset();
        }
    }
}

void HttpClient::CollectEnded() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi->handle, &left)) {
        const auto job = std::ranges::find_if(_jobs, [message](const Job& candidate) {
            return candidate.transfer && candidate.transfer->handle() == message->easy_handle;
        });
        job->outcome = job->transfer->Conclude(message->data.result);
        // A time-out by the machine's clock is held back in a simulated world until active time
        // gets there too: sent at 100 with 15 seconds, it is published from 115 on. The message is
        // read before the reset, because it does not outlast its curl handle.
        job->heldUntilDeadline = message->data.result == CURLE_OPERATION_TIMEDOUT && IsSimulated();
        job->transfer.reset();
    }
}

void HttpClient::Publish() {
    std::vector<std::pair<AnswerHandler, std::shared_ptr<const HttpResponse>>> answered;
    for (Job& job : _jobs) {
        const auto response = job.caller.lock();
        if (response && !job.transfer && (!job.heldUntilDeadline || HasReached(activeTime(), job.deadline))) {
            *response = std::move(job.outcome);
            // An emptied pointer counts as expired, so the sweep below removes published jobs
            // together with abandoned ones.
            job.caller.reset();
            if (job.onAnswer) {
                answered.emplace_back(std::move(job.onAnswer), response);
            }
        }
    }
    std::erase_if(_jobs, [](const Job& job) { return job.caller.expired(); });
    // Once the jobs are in order again, so that a handler may send.
    for (const auto& answer : answered) {
        answer.first(*answer.second);
    }
}

}  // namespace engine
