#pragma once

#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "engine/scene/World.h"
#include "support/TlsServer.h"
#include "support/WorldTest.h"
#include "tracker/EventQueue.h"
#include "tracker/TallyvaneTracker.h"

namespace tracker {

/// A world with an ingest server on loopback, which the tracker trusts.
class TrackerTest : public test::WorldTest {
protected:
    /// Letters and digits, as a real key is.
    const std::string apiKey = std::string(64, 'K') + std::string(64, '7');

    TrackerTest() { server.Trust(); }

    [[nodiscard]] std::string Endpoint() const { return server.Url("/push?h=tenant7"); }

    void Start() { TallyvaneTracker::Init(Endpoint(), apiKey); }

    [[nodiscard]] bool Flushing() const {
        TallyvaneTracker::Tracker* store = TallyvaneTracker::Instance();
        return store != nullptr && store->flusher().IsFlushing();
    }

    /// One flush, run to its end. A push that gets no answer takes its time-out of 15 s.
    void Flush() {
        ASSERT_TRUE(StepUntil([this] { return !Flushing(); }, 20));
        TallyvaneTracker::FlushNow();
        ASSERT_TRUE(StepUntil([this] { return !Flushing(); }, 20));
    }

    [[nodiscard]] std::filesystem::path DatabaseFile() const { return data.path() / EventQueue::FileName; }

    /// The names of the stored rows, oldest first, read through a connection of the test's own.
    [[nodiscard]] std::vector<std::string> StoredNames() const {
        SQLite::Database database(DatabaseFile().string(), SQLite::OPEN_READONLY);
        SQLite::Statement query(database, "SELECT event_name FROM tallyvane_events ORDER BY id");
        std::vector<std::string> names;
        while (query.executeStep()) {
            names.push_back(query.getColumn(0).getString());
        }
        return names;
    }

    /// Every record that reached the server, in the order of arrival.
    std::vector<Value> Delivered() { return RecordsOf(server.requests()); }

    static std::vector<Value> RecordsOf(const std::vector<test::ServedRequest>& requests) {
        std::vector<Value> records;
        for (const test::ServedRequest& request : requests) {
            std::size_t start = 0;
            for (std::size_t end = request.body.find('\n'); end != std::string::npos;
                 start = end + 1, end = request.body.find('\n', start)) {
                records.push_back(Value::parse(request.body.substr(start, end - start)));
            }
        }
        return records;
    }

    std::vector<std::string> DeliveredNames() {
        std::vector<std::string> names;
        for (const Value& record : Delivered()) {
            names.push_back(record.at("event_name").get<std::string>());
        }
        return names;
    }

    /// The last delivered record of that name.
    Value DeliveredRecord(const std::string& name) {
        Value found;
        for (const Value& record : Delivered()) {
            if (record.at("event_name") == name) {
                found = record;
            }
        }
        return found;
    }

    test::TlsServer server;
};

}  // namespace tracker
