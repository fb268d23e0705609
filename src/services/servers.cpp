/*
 * Joins paths to the configured server addresses, cuts replies into pieces, and checks the names
 * found in them before they become part of an address.
 */
#include "services/servers.h"

#include <algorithm>

#include "platform/device/application.h"

namespace kerb {
namespace {

std::string Address(std::string_view server, std::string_view path) {
    // Paths here begin with a slash, so one at the server's end would double it: "host/" and "/a"
    // give "host/a".
    if (server.ends_with('/')) server.remove_suffix(1);
    return std::string(server).append(path);
}

bool IsMadeOfLettersDigitsAnd(std::string_view text, std::string_view others) {
    // The check for empty text is needed because all_of holds for no characters at all.
    return !text.empty() && std::ranges::all_of(text, [others](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               others.find(c) != std::string_view::npos;
    });
}

}  // namespace

std::string AnalyticsAddress(std::string_view path) {
    return Address(Application::configuration.analyticsUrl, path);
}

std::string PromotionAddress(std::string_view path) {
    return Address(Application::configuration.promotionUrl, path);
}

std::vector<std::string> SplitReply(std::string_view reply) {
    // Starting with one piece makes "" give one empty piece, and "a**b" give "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char c : reply) {
        if (c == '*') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string_view WithoutLineEnd(std::string_view reply) {
    // If there is nothing but line ends, the search gives npos, and adding 1 wraps it to 0: the
    // result is empty.
    return reply.substr(0, reply.find_last_not_of("\r\n") + 1);
}

bool IsPackageIdentifier(std::string_view text) { return IsMadeOfLettersDigitsAnd(text, "._"); }

bool IsPlainFileName(std::string_view text) {
    return IsMadeOfLettersDigitsAnd(text, "._-@ ") && !text.starts_with('.');
}

std::string StorePageOf(std::string_view packageIdentifier) {
    return std::string("market://details?id=").append(packageIdentifier);
}

}  // namespace kerb
