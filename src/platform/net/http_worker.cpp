/*
 * Carries out web transfers on one background thread with libcurl's multi interface.
 * StartTransfer() refuses a forbidden address at once and queues the rest with a worker made on
 * first use. The thread gives each arrival a handle, drives them all together and completes them
 * one by one. The queue is guarded by a mutex, and the flags and the pending count are atomic; the
 * running handles belong to the thread until it has been joined. Setting isFinished hands the
 * reply over to the caller.
 */
#include "platform/net/http_worker.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace kerb {
namespace {

using Kind = HttpTransfer::Kind;
using TransferPtr = std::shared_ptr<HttpTransfer>;

constexpr long kMostSeconds = 15;
constexpr long kMostRedirects = 3;
constexpr size_t kMostTextBytes = 64 << 10;
constexpr size_t kMostImageBytes = 4 << 20;
constexpr int64_t kMostImagePixels = 2048 * 2048;
constexpr int kLongestImageSide = 4096;
// The longest sleep between rounds; a new transfer or quitting cuts it short.
constexpr int kIdleMs = 1000;

std::atomic<int> pendingCount = 0;

struct Destination {
    std::string scheme;  ///< empty for what is not an address
    std::string host;

    bool IsThisMachine() const {
        in_addr number{};
        // The top byte alone decides, since the whole 127 block is loopback. Other names are not
        // looked up, so one that merely leads here does not count.
        if (inet_pton(AF_INET, host.c_str(), &number) == 1)
            return ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
        return host == "localhost" || host == "[::1]";
    }
};

Destination DestinationOf(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // libcurl reads up to the first null byte, so with one inside, only part of the address would
    // be judged.
    const bool isWhole = address.find('\0') == std::string::npos;
    if (!isWhole || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};

    const auto piece = [&](CURLUPart which) {
        char* text = nullptr;
        // Leaves the pointer null when the piece is absent, which gives an empty string. The text
        // belongs to libcurl, hence the copy and curl_free().
        curl_url_get(url.get(), which, &text, 0);
        std::string copy = text ? text : "";
        curl_free(text);
        return copy;
    };
    return {piece(CURLUPART_SCHEME), piece(CURLUPART_HOST)};
}

/// Why the transfer may not be made; empty when it may.
std::string Objection(const HttpTransfer& transfer) {
    const Destination to = DestinationOf(transfer.address);
    if (to.scheme.empty()) return "No server to connect to";
    if (to.scheme == "https") return {};
    if (to.scheme != "http") return "Only http and https addresses are allowed";
    return transfer.kind == Kind::Form && !to.IsThisMachine() ? "Forms are only sent over https" : "";
}

size_t Receive(char* bytes, size_t /*one*/, size_t count, void* target) {
    HttpTransfer& transfer = *static_cast<HttpTransfer*>(target);
    const size_t limit = transfer.kind == Kind::Image ? kMostImageBytes : kMostTextBytes;
    // Tested before appending, so the buffer never passes its limit. The error ends the transfer,
    // and ErrorOf() reports it as a reply that is too long.
    if (transfer.reply.text.size() + count > limit) return CURL_WRITEFUNC_ERROR;
    transfer.reply.text.append(bytes, count);
    return count;
}

/// Certificates and host names are verified by default.
CURL* NewHandle(HttpTransfer& transfer) {
    // The handle keeps plain pointers to the transfer and to its form, which libcurl does not
    // copy, so the transfer has to outlive it; `running` sees to that.
    CURL* handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, transfer.address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Objection() sees only the first address; this holds redirects to the same schemes.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A redirect could carry a form to an address that Objection() has not judged.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, transfer.kind == Kind::Form ? 0L : 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kMostSeconds);
    // Keeps libcurl from using signals for its time limits, which do not suit a program with
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Or quitting would wait for a name to be looked up.
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    if (transfer.kind == Kind::Form) curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer.form.c_str());
    // An empty string overrides a proxy set in the environment, so requests to this machine go
    // straight to it.
    if (DestinationOf(transfer.address).IsThisMachine()) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    return handle;
}

std::string ErrorOf(CURL* handle, CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return "The reply is too long";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // Whole division keeps the first digit: 204 gives 2 and passes, 302 gives 3 and is an error,
    // as when a form is answered with a redirect.
    return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
}

void DecodeImage(HttpReply& reply) {
    // Takes the raw bytes out of the reply, so `text` ends up empty for pictures.
    std::optional<Bitmap> image = DecodeBitmap(std::exchange(reply.text, {}), kMostImagePixels);
    // The pixel limit does not catch long, thin pictures: 8192 by 16 is only 131072 pixels, yet
    // too long on one side.
    if (image && std::max(image->width, image->height) <= kLongestImageSide) {
        reply.image = std::move(*image);
    } else {
        reply.error = "The reply is not a PNG or JPEG picture of a usable size";
    }
}

/// The network thread. Name look-ups, handshakes and decoding would each cost the game a frame or more.
class HttpWorker {
public:
    HttpWorker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        // Started last, because Work() uses the multi handle at once.
        thread = std::thread([this] { Work(); });
    }
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    /// Drops whatever is under way.
    ~HttpWorker() {
        // Set before the wake-up, or the thread could wake, see no reason to stop and sleep again.
        isStopping = true;
        curl_multi_wakeup(multi);
        // After this no other thread touches the handles. They are released before the multi
        // handle that they are attached to.
        thread.join();
        while (!running.empty()) Release(running.begin()->first);
        curl_multi_cleanup(multi);
    }

    void Add(TransferPtr transfer) {
        const std::scoped_lock lock(mutex);
        arrivals.push_back(std::move(transfer));
        // Unlike most calls on a multi handle, this one may come from another thread.
        curl_multi_wakeup(multi);
    }

private:
    void Work() {
        while (!isStopping) {
            BeginArrivals();
            int count = 0;
            curl_multi_perform(multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
                // Removing a handle invalidates its message, so Finish() is given the values and
                // not the message.
                if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(multi, nullptr, 0, kIdleMs, nullptr);
        }
    }

    void BeginArrivals() {
        const std::scoped_lock lock(mutex);
        for (TransferPtr& transfer : std::exchange(arrivals, {})) {
            // Made before the pointer is moved into the map; the transfer itself stays where it
            // is, so the handle's pointers hold.
            CURL* handle = NewHandle(*transfer);
            running.emplace(handle, std::move(transfer));
            curl_multi_add_handle(multi, handle);
        }
    }

    void Finish(CURL* handle, CURLcode result) {
        // A copy, since Release() erases the map's own pointer, which may be the last one if the
        // request was dropped.
        const TransferPtr transfer = running.at(handle);
        transfer->reply.error = ErrorOf(handle, result);
        Release(handle);
        if (transfer->kind == Kind::Image && transfer->reply.IsOk()) DecodeImage(transfer->reply);
        // Set only after decoding, because the caller may read the reply as soon as it sees this.
        transfer->isFinished = true;
        --pendingCount;
    }

    void Release(CURL* handle) {
        // libcurl wants a handle detached before it is cleaned up. The map entry goes last, as it
        // keeps alive what the handle points to.
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
        running.erase(handle);
    }

    CURLM* multi = nullptr;
    std::map<CURL*, TransferPtr> running;
    std::mutex mutex;
    std::vector<TransferPtr> arrivals;  ///< guarded by the mutex
    std::atomic<bool> isStopping = false;
    std::thread thread;
};

}  // namespace

void StartTransfer(const TransferPtr& transfer) {
    transfer->reply.error = Objection(*transfer);
    if (!transfer->reply.IsOk()) {
        // A refused transfer is finished before the call returns and never counts as pending.
        transfer->isFinished = true;
        return;
    }
    static HttpWorker worker;
    // Counted before it is queued, or a quick worker could bring the count below zero.
    ++pendingCount;
    worker.Add(transfer);
}

int PendingTransferCount() { return pendingCount; }

}  // namespace kerb
