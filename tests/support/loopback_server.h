#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kerb {

/// A web server on this machine that answers as it is told, and keeps what it was asked. Any other path is a
/// 404.
class LoopbackServer {
public:
    struct Request {
        std::string target;  ///< the path and the query, as they were sent
        std::string body;
        std::map<std::string, std::string> fields;  ///< of the query and the form, decoded
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Address(const std::string& path = "") const;
    /// Makes this the game's analytics server and its promotion server.
    void StandInForTheMakers() const;

    void Answer(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string address);
    /// Takes the request and never answers.
    void Hang(const std::string& path);

    std::vector<Request> RequestsTo(const std::string& path) const;
    /// Each path that was asked for, answered or not, with the names of the fields that came with it.
    std::map<std::string, std::set<std::string>> Heard() const;

private:
    struct State;

    std::unique_ptr<State> state;
};

/// An address at which nothing listens.
std::string DeadAddress();
/// The bytes of a PNG file in one colour.
std::string PngFile(int width, int height);

/// Plays frames until every web request has ended, those that replies lead to included.
void PlayUntilRequestsEnd();

}  // namespace kerb
