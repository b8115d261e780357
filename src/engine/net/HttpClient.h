#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "engine/scene/System.h"

namespace engine {

class Fields;

struct HttpSettings {
    std::string caFile;  ///< Certificates to trust beside the system's.

    void Describe(Fields& fields);
};

/// The world's web requests, moved on once a frame without blocking. Main thread only.
///
/// Nothing moves them in the background, where no frame runs, so their time-outs count only the time in which they
/// could move (`activeTime`), however long the app was away.
///
/// In a world of simulated time the frame waits for the real answers instead, so a request always ends in the next
/// frame; one that gets no answer ends when its time-out has passed on the simulated clock.
class HttpClient : public System {
public:
    /// Told of the outcome in the step in which it is taken, before any routine that awaits the call.
    using AnswerHandler = std::function<void(const HttpResponse&)>;

    explicit HttpClient(HttpSettings settings = {});
    ~HttpClient() override;

    /// Throws `std::invalid_argument` for a header with a line break; every other failure is in the response.
    /// `onAnswer` hears of the outcome even when it is taken in the background, where no routine runs; a call dropped
    /// before its end has none.
    [[nodiscard]] HttpCall Send(HttpRequest request, AnswerHandler onAnswer = {});

    /// The world's real time, in seconds, less the time spent in the background outside the pause's grace: what the
    /// time-outs count, and what any other wait on the network should count. The leaving frames count.
    [[nodiscard]] double activeTime() const;

    /// Blocks until every request has ended, for at most `seconds`: for when there will be no next frame.
    void Finish(double seconds);

    /// While set, every request fails as it would without a network, those under way included.
    bool offline = false;

    /// In a simulated world: after how many of the machine's seconds a silent server counts as timed out.
    double patienceSeconds = 15;

    void Run(Phase phase) override;
    void OnAppPause(bool paused) override;

private:
    struct Job;
    struct Multi;

    void Advance();
    void CollectEnded();
    void EndOverdue();
    void Publish();
    void MoveOn();

    HttpSettings _settings;
    std::unique_ptr<Multi> _multi;  ///< Made by the first request.
    std::vector<Job> _jobs;
    double _stillSeconds = 0;           ///< Real time spent in the background, over.
    std::optional<double> _stillSince;  ///< Real time at which the present stay in the background began.
};

}  // namespace engine
