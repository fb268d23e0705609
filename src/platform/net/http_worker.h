#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/net/http.h"

namespace kerb {

/// One request and its reply. The worker owns the reply until it sets `isFinished`, and the game from then
/// on.
struct HttpTransfer {
    enum class Kind { Text, Image, Form };

    Kind kind = Kind::Text;
    std::string address;
    std::string form;
    HttpReply reply;
    std::atomic<bool> isFinished = false;
};

/// Carries the transfer out on the network thread, or fails it at once when its address is not allowed.
void StartTransfer(const std::shared_ptr<HttpTransfer>& transfer);
int PendingTransferCount();

}  // namespace kerb
