/*
 * Runs a small HTTP server on a thread of its own, with which tests answer the game's requests and
 * look up what was sent. The test's thread sets routes and reads requests while the server's
 * threads run `Serve`, so both maps are used only under the mutex. Waiting for replies and playing
 * frames alternate in `PlayUntilRequestsEnd`, because a reply may lead to another request.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <fstream>

#include "platform/device/application.h"
#include "platform/net/http.h"
#include "support/play.h"

namespace kerb {

using namespace std::chrono_literals;

struct LoopbackServer::State {
    struct Route {
        // Paths that were given no answer are served with this status.
        int status = 404;
        std::string body;
        std::string location;
        bool hangs = false;
    };

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Noted before the answer is chosen, so requests that hang or find nothing are listed too.
        requests[request.path].push_back(
            {request.target, request.body, {request.params.begin(), request.params.end()}});
        // A copy, because waiting below releases the mutex and `Set` may then replace the route.
        const Route route = routes[request.path];
        if (route.hangs) closing.wait(lock, [this] { return isClosing; });
        response.status = route.status;
        response.set_content(route.body, "text/plain");
        if (!route.location.empty()) response.set_header("Location", route.location);
    }

    void Set(const std::string& path, Route route) {
        const std::scoped_lock lock(mutex);
        routes[path] = std::move(route);
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::map<std::string, Route> routes;
    std::map<std::string, std::vector<Request>> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const auto serve = [this](const auto& request, auto& response) { state->Serve(request, response); };
    // A connection ends after one request, so none is left idle when the server stops.
    state->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    // The port is bound before the thread starts, so `Address` has the real number as soon as the
    // constructor returns.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(state->mutex);
        // Set under the mutex so that a hanging request cannot miss the notice between its check
        // and its sleep. It must be woken before `join`, which would otherwise wait for it without
        // end.
        state->isClosing = true;
    }
    state->closing.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Address(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", state->port, path);
}

void LoopbackServer::StandInForTheMakers() const {
    Application::configuration.analyticsUrl = Address();
    Application::configuration.promotionUrl = Address("/");
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
    state->Set(path, {.status = status, .body = std::move(body)});
}

void LoopbackServer::Redirect(const std::string& path, std::string address) {
    // Status 307 makes the client repeat the same method and body at the new address, so a POST
    // stays a POST.
    state->Set(path, {.status = 307, .location = std::move(address)});
}

void LoopbackServer::Hang(const std::string& path) { state->Set(path, {.hangs = true}); }

std::vector<LoopbackServer::Request> LoopbackServer::RequestsTo(const std::string& path) const {
    const std::scoped_lock lock(state->mutex);
    // Returns a copy, which later requests do not change; it is empty for a path not yet asked
    // for.
    return state->requests[path];
}

// Joins the field names of all requests to a path, leaving out values and repeats.
std::map<std::string, std::set<std::string>> LoopbackServer::Heard() const {
    const std::scoped_lock lock(state->mutex);
    std::map<std::string, std::set<std::string>> heard;
    for (const auto& [path, requests] : state->requests) {
        std::set<std::string>& fields = heard[path];
        for (const Request& request : requests) {
            for (const auto& field : request.fields) fields.insert(field.first);
        }
    }
    return heard;
}

std::string DeadAddress() { return "http://127.0.0.1:1"; }

std::string PngFile(int width, int height) {
    // Each call overwrites the same scratch file, which does no harm as the bytes are returned
    // before the next call.
    const std::string path = ScratchFolder() / "served.png";
    SavePng(Bitmap(width, height, Rgb(0x3080FF)), path);
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void PlayUntilRequestsEnd() {
    // Frames pass only while nothing is under way, so that their number does not hang on the machine's speed.
    constexpr int kLongestChain = 6;
    // Each round waits for replies, then plays frames in which they are handled and may start new
    // requests. A banner's text followed by its picture takes two of the six rounds.
    for (int link = 0; link < kLongestChain; ++link) {
        while (HttpRequest::PendingCount() > 0) std::this_thread::sleep_for(1ms);
        PlayFrames();
    }
}

}  // namespace kerb
