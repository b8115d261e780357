// PROVISIONAL: only what the recorder and its callers need.
#pragma once

#include <string>

#include "core/Engine.h"

namespace game {

class FirebaseEventParameter;

/// Starts the analytics service and then the event tracker. It shares an object of the first scene with the recorder.
class QP_LogFirebase : public engine::Component {
public:
    /// Null before its object is created.
    static QP_LogFirebase* Instance();

    [[nodiscard]] FirebaseEventParameter* eventParameter() const;

    void LogEventWithString(const std::string& eventName) const;

    bool inited = false;               ///< The service's dependencies are available.
    bool firebaseInitialized = false;  ///< The start-up has finished, and analytics may be recorded.

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    Ref<FirebaseEventParameter> _eventParameter;
};

}  // namespace game
