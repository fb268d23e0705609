/*
 * Starts web requests and hands out their results. A request and the network thread share one
 * transfer: Start() fills it in and passes it on, and from then on the caller may only wait for
 * isFinished before reading the reply. Form fields are encoded before the transfer starts.
 */
#include "platform/net/http.h"

#include <fmt/core.h>

#include "platform/net/http_worker.h"

namespace kerb {
namespace {

std::shared_ptr<HttpTransfer> Start(HttpTransfer::Kind kind, const std::string& address,
                                    std::string form = {}) {
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->kind = kind;
    transfer->address = address;
    transfer->form = std::move(form);
    // Comes last, because the network thread may read the fields from here on.
    StartTransfer(transfer);
    return transfer;
}

bool NeedsNoEscape(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

HttpRequest HttpRequest::Get(const std::string& address) {
    return HttpRequest(Start(HttpTransfer::Kind::Text, address));
}

HttpRequest HttpRequest::GetImage(const std::string& address) {
    return HttpRequest(Start(HttpTransfer::Kind::Image, address));
}

HttpRequest HttpRequest::PostForm(const std::string& address, const HttpFields& form) {
    return HttpRequest(Start(HttpTransfer::Kind::Form, address, EncodeFields(form)));
}

Wait HttpRequest::Finished() const {
    // Holds the transfer itself, so the wait stays valid after the request is gone.
    return Until([awaited = transfer] { return awaited->isFinished.load(); });
}

const HttpReply& HttpRequest::Reply() const {
    // Until then the network thread may still be writing the reply.
    if (!transfer->isFinished) RaiseFault("a reply was read before its request had finished");
    return transfer->reply;
}

int HttpRequest::PendingCount() { return PendingTransferCount(); }

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The cast matters for bytes above 127, which a signed char would print as negative
        // numbers: "é" in UTF-8 becomes %C3%A9.
        encoded +=
            NeedsNoEscape(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string EncodeFields(const HttpFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) encoded += '&';
        // Encoding each part by itself keeps an '&' or '=' inside it from being read as a
        // separator.
        encoded += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return encoded;
}

}  // namespace kerb
