#pragma once

#include <memory>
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
/// In a world of simulated time the frame waits for the real answers instead, so a request always ends in the next
/// frame; one that gets no answer ends when its time-out has passed on the simulated clock.
class HttpClient : public System {
public:
    explicit HttpClient(HttpSettings settings = {});
    ~HttpClient() override;

    /// Throws `std::invalid_argument` for a header with a line break; every other failure is in the response.
    [[nodiscard]] HttpCall Send(HttpRequest request);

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
    void Publish();

    HttpSettings _settings;
    std::unique_ptr<Multi> _multi;  ///< Made by the first request.
    std::vector<Job> _jobs;
};

}  // namespace engine
