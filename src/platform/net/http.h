#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/time/sequence.h"

namespace kerb {

struct HttpTransfer;

/// Named values in order, for a form or a query.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
    std::string error;  ///< empty on success; any status but 2xx is an error
    std::string text;
    Bitmap image;  ///< of a GetImage() that succeeded

    bool IsOk() const { return error.empty(); }
};

/// A web request, under way on another thread from the moment it is made. It always ends: time, size and
/// redirects are limited, and only http and https are spoken. Dropping the handle does not call it off.
///
///     const HttpRequest request = HttpRequest::Get(address);
///     co_await request.Finished();
///     if (request.Reply().IsOk()) ...
class HttpRequest {
public:
    static HttpRequest Get(const std::string& address);
    /// Takes PNG and JPEG only, and of a size fit for a banner.
    static HttpRequest GetImage(const std::string& address);
    /// Posts a url-encoded form. It goes over https, or to this machine, and follows no redirect.
    static HttpRequest PostForm(const std::string& address, const HttpFields& form);

    Wait Finished() const;
    /// Once it has finished.
    const HttpReply& Reply() const;

    /// How many requests are under way.
    static int PendingCount();

private:
    explicit HttpRequest(std::shared_ptr<HttpTransfer> started) : transfer(std::move(started)) {}

    std::shared_ptr<HttpTransfer> transfer;
};

std::string PercentEncode(std::string_view text);
/// "a=1&b=two%20words".
std::string EncodeFields(const HttpFields& fields);

}  // namespace kerb
